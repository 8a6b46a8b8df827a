#include "insertion/recolour.h"

namespace {

constexpr uint8_t FileE = 5, FileC = 3, FileG = 7;

// Called for a king of the colour to move.
void SettleCastlingRanks(thod& entry, uint8_t rank) {
  const bool castling = entry.Side == sdNone && entry.FromFile == FileE &&
                        (entry.ToFile == FileC || entry.ToFile == FileG);
  if (!castling) return;
  entry.FromRank = rank;
  entry.ToRank = rank;
}

}  // namespace

void RecolourToBlack(uint8_t& code, thod& entry) {
  if (code >= pcWhitePawn && code <= pcWhiteKing) code = uint8_t(code + 6);
  if (code == pcBlackKing) SettleCastlingRanks(entry, 8);
}

void RecolourToWhite(uint8_t& code, thod& entry) {
  if (code >= pcBlackPawn && code <= pcBlackKing) code = uint8_t(code - 6);
  if (code == pcWhiteKing) SettleCastlingRanks(entry, 1);
}

void RecolourToSide(uint8_t& code, thod& entry, uint8_t side) {
  if (side == sdBlack)
    RecolourToBlack(code, entry);
  else
    RecolourToWhite(code, entry);
}
