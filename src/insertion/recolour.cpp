#include "insertion/recolour.h"

namespace {

// Called for a king of the colour to move.
void SettleCastlingRanks(thod& entry, uint8_t rank) {
  const bool castling =
      entry.Side == sdNone && entry.FromFile == FileE && (entry.ToFile == FileC || entry.ToFile == FileG);
  if (!castling) return;
  entry.FromRank = rank;
  entry.ToRank = rank;
}

}  // namespace

void RecolourToBlack(uint8_t& code, thod& entry) {
  if (IsWhitePiece(code)) code = uint8_t(code + BlackCodeOffset);
  if (code == pcBlackKing) SettleCastlingRanks(entry, LastRank);
}

void RecolourToWhite(uint8_t& code, thod& entry) {
  if (IsBlackPiece(code)) code = uint8_t(code - BlackCodeOffset);
  if (code == pcWhiteKing) SettleCastlingRanks(entry, FirstRank);
}

void RecolourToSide(uint8_t& code, thod& entry, uint8_t side) {
  if (side == sdBlack)
    RecolourToBlack(code, entry);
  else
    RecolourToWhite(code, entry);
}
