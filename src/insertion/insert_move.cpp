// Putting the current move into the host's tree.

#include "insertion/insertion.h"
#include "insertion/recolour.h"

// A pawn capture written without its rank ("ed"): of the captures from that
// file to that file, the one legal move; with none or two there is no move.
bool TInsertion::ResolveOnOneRank(thod& entry, uint8_t piece, uint8_t& promotion) const {
  int found = 0;
  thod move = entry;
  uint8_t movePromotion = promotion;
  for (uint8_t rank = FirstRank; rank <= LastRank; ++rank) {
    thod trial = entry;
    uint8_t trialPromotion = promotion;
    if (!host_.Resolve(piece, trialPromotion, trial.FromFile, trial.FromRank, trial.ToFile, rank)) continue;
    ++found;
    move = trial;
    move.ToRank = rank;
    movePromotion = trialPromotion;
  }
  if (found != 1) return false;
  entry = move;
  promotion = movePromotion;
  return true;
}

// The host fills in the origin; it is put back when the host says no, so a
// second reading starts from what the text said.
bool TInsertion::ResolveAsWritten(thod& entry, uint8_t piece, uint8_t& promotion) const {
  if (entry.ToRank == 0) return ResolveOnOneRank(entry, piece, promotion);
  const uint8_t fromFile = entry.FromFile, fromRank = entry.FromRank, promotionAsRead = promotion;
  if (host_.Resolve(piece, promotion, entry.FromFile, entry.FromRank, entry.ToFile, entry.ToRank)) return true;
  entry.FromFile = fromFile;
  entry.FromRank = fromRank;
  promotion = promotionAsRead;
  return false;
}

// A letter the text may mean two ways ("с" the c-file or the bishop, "K" the
// knight or the king): the reading the host rejected went first, the other
// is tried after it.
bool TInsertion::ResolveAlternative(thod& entry, uint8_t side, uint8_t& promotion) const {
  if (!entry.AltPiece) return false;
  const uint8_t fromFile = entry.FromFile;
  uint8_t piece = entry.AltPiece;
  RecolourToSide(piece, entry, side);
  entry.FromFile = entry.AltFromFile;
  if (ResolveAsWritten(entry, piece, promotion)) return true;
  entry.FromFile = fromFile;
  return false;
}

bool TInsertion::ResolveEntry(thod& entry, uint8_t side, uint8_t& promotion) const {
  uint8_t piece = entry.Piece;
  promotion = entry.Promotion;
  RecolourToSide(piece, entry, side);
  RecolourToSide(promotion, entry, side);
  return ResolveAsWritten(entry, piece, promotion) || ResolveAlternative(entry, side, promotion);
}

// Asks without adding: the entry is left as the text gave it.
bool TInsertion::HostAccepts(int64_t hostPly) const {
  if (!host_.CanInsertMoves()) return false;
  TCheckedMove checked{current_, host_.Place(), hostPly, entries_[size_t(current_)], 0};
  const uint8_t side = hostPly % 2 ? sdBlack : sdWhite;
  if (!ResolveEntry(checked.Completed, side, checked.Promotion)) return false;
  checked_ = checked;
  return true;
}

// The host's answer where the proposal was checked, or asked afresh.
bool TInsertion::CompleteCurrentMove(const THostPlace& here, uint8_t& promotion, int64_t& hostPly) {
  if (checked_.Entry == current_ && checked_.Place == here) {
    CurrentEntry() = checked_.Completed;
    promotion = checked_.Promotion;
    hostPly = checked_.HostPly;
    return true;
  }
  hostPly = clock_.Ticks() ? HostPly() : 0;
  return ResolveEntry(CurrentEntry(), host_.SideToMove(), promotion);
}

bool TInsertion::InsertCurrentMove() {
  if (Finished() || CurrentEntry().Kind != rkMove || !host_.CanInsertMoves()) {
    view_.Beep();
    return false;
  }
  const THostPlace before = host_.Place();
  uint8_t promotion;
  int64_t hostPly;
  if (!CompleteCurrentMove(before, promotion, hostPly)) {
    view_.Beep();
    return false;
  }
  checked_.Entry = -1;
  thod& entry = CurrentEntry();
  SendComment();
  comments_.Clear();
  if (const TClockTick* tick = clock_.Tick(size_t(current_))) {
    tie_ = hostPly - tick->Ply;
    tied_ = true;
    hadPlace_[size_t(current_)] = true;
  }
  host_.AddAndEnter(entry.FromFile, entry.FromRank, entry.ToFile, entry.ToRank, promotion, entry.Nag);
  RecordPlace(before);
  host_.RefreshViews(RefreshAfterMove);
  return true;
}

void TInsertion::RecordPlace(const THostPlace& before) {
  if (!structure_.BracketMode()) return;
  placed_.Record(current_, TPlacedMove{before, host_.Place()}, structure_.ComeBackTo(size_t(current_)));
}
