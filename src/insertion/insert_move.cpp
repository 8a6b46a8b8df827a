// Putting the current move into the host's tree.

#include "insertion/choices.h"
#include "insertion/current_entry.h"
#include "insertion/decision_view.h"
#include "insertion/engine.h"
#include "insertion/host_tree.h"
#include "insertion/recolour.h"

namespace {

// The host fills in the origin; it is put back when the host says no, so a
// second reading starts from what the text said.
bool Resolve(thod& entry, uint8_t piece, uint8_t& promotion) {
  const uint8_t fromFile = entry.FromFile, fromRank = entry.FromRank, promotionAsRead = promotion;
  const uint8_t status =
      HostApi.HostResolveMove(piece, &promotion, &entry.FromFile, &entry.FromRank, entry.ToFile, entry.ToRank);
  if (status <= HostLastAcceptedStatus) return true;
  entry.FromFile = fromFile;
  entry.FromRank = fromRank;
  promotion = promotionAsRead;
  return false;
}

// A lowercase Cyrillic "с" is the c-file and the bishop alike: the pawn went
// first, and the bishop, its letter no longer a file, is tried after it.
bool ResolveAlternative(thod& entry, uint8_t side, uint8_t& promotion) {
  if (!entry.AltPiece) return false;
  const uint8_t fromFile = entry.FromFile;
  uint8_t piece = entry.AltPiece;
  RecolourToSide(piece, entry, side);
  entry.FromFile = 0;
  if (Resolve(entry, piece, promotion)) return true;
  entry.FromFile = fromFile;
  return false;
}

}  // namespace

bool InsertCurrentMove() {
  if (!HasCurrentEntry() || CurrentEntry().Kind != rkMove || !host::CanInsertMoves()) {
    DecisionView()->Beep();
    return false;
  }
  thod& entry = CurrentEntry();
  const uint8_t side = host::SideToMove();
  uint8_t piece = entry.Piece, promotion = entry.Promotion;
  RecolourToSide(piece, entry, side);
  RecolourToSide(promotion, entry, side);
  if (!Resolve(entry, piece, promotion) && !ResolveAlternative(entry, side, promotion)) {
    DecisionView()->Beep();
    return false;
  }
  CommentBuffer.clear();
  const uint8_t continuation =
      HostApi.HostAddMove(entry.FromFile, entry.FromRank, entry.ToFile, entry.ToRank, promotion, 1, entry.Nag);
  HostApi.HostStepForward(continuation);
  host::RefreshViews(1, 1, 1);
  return true;
}
