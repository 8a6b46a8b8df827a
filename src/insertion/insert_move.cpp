// Putting the current move into the host's tree.

#include "insertion/insertion.h"
#include "insertion/recolour.h"

// The host fills in the origin; it is put back when the host says no, so a
// second reading starts from what the text said.
bool TInsertion::ResolveAsWritten(thod& entry, uint8_t piece, uint8_t& promotion) const {
  const uint8_t fromFile = entry.FromFile, fromRank = entry.FromRank, promotionAsRead = promotion;
  if (host_.Resolve(piece, promotion, entry.FromFile, entry.FromRank, entry.ToFile, entry.ToRank)) return true;
  entry.FromFile = fromFile;
  entry.FromRank = fromRank;
  promotion = promotionAsRead;
  return false;
}

// A lowercase Cyrillic "с" is the c-file and the bishop alike: the pawn went
// first, and the bishop, its letter no longer a file, is tried after it.
bool TInsertion::ResolveAlternative(thod& entry, uint8_t side, uint8_t& promotion) const {
  if (!entry.AltPiece) return false;
  const uint8_t fromFile = entry.FromFile;
  uint8_t piece = entry.AltPiece;
  RecolourToSide(piece, entry, side);
  entry.FromFile = 0;
  if (ResolveAsWritten(entry, piece, promotion)) return true;
  entry.FromFile = fromFile;
  return false;
}

bool TInsertion::InsertCurrentMove() {
  if (Finished() || CurrentEntry().Kind != rkMove || !host_.CanInsertMoves()) {
    view_.Beep();
    return false;
  }
  thod& entry = CurrentEntry();
  const uint8_t side = host_.SideToMove();
  uint8_t piece = entry.Piece, promotion = entry.Promotion;
  RecolourToSide(piece, entry, side);
  RecolourToSide(promotion, entry, side);
  if (!ResolveAsWritten(entry, piece, promotion) && !ResolveAlternative(entry, side, promotion)) {
    view_.Beep();
    return false;
  }
  SendComment();
  comments_.Clear();
  const THostPlace before = structure_.BracketMode() ? host_.Place() : THostPlace{};
  host_.AddAndEnter(entry.FromFile, entry.FromRank, entry.ToFile, entry.ToRank, promotion, entry.Nag);
  RecordPlace(before);
  host_.RefreshViews(1, 1, 1);
  return true;
}

void TInsertion::RecordPlace(const THostPlace& before) {
  if (!structure_.BracketMode()) return;
  placed_.Record(current_, TPlacedMove{before, host_.Place()}, structure_.ComeBackTo(size_t(current_)));
}
