#include "hostsim/core/move_match.h"

#include "hostsim/core/movegen.h"

namespace hostsim {
namespace {

bool Fits(const Position& p, const Move& m, const MoveQuery& q) {
  if (p.At(m.From) != q.Piece || m.To != q.ToSquare) return false;
  if (q.FromFile >= 0 && FileOf(m.From) != q.FromFile) return false;
  if (q.FromRank >= 0 && RankOf(m.From) != q.FromRank) return false;
  // Without a stated piece the four promotions on one square count as one move, the queen's.
  uint8_t wanted = q.Promotion;
  if (!wanted && (m.Flags & mfPromotion)) wanted = MakePiece(p.SideToMove(), ptQueen);
  return m.Promotion == wanted;
}

}  // namespace

MatchResult MatchMove(const Position& p, const MoveQuery& q) {
  MatchResult result;
  if (!IsPiece(q.Piece) || ColourOf(q.Piece) != p.SideToMove() || !OnBoard(q.ToSquare)) return result;
  int found = 0;
  for (const Move& m : LegalMoves(p)) {
    if (!Fits(p, m, q)) continue;
    result.Found = m;
    ++found;
  }
  result.Outcome = found == 0 ? MatchOutcome::NoMatch : found == 1 ? MatchOutcome::Found : MatchOutcome::Ambiguous;
  return result;
}

}  // namespace hostsim
