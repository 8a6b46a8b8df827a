#include "hostsim/core/move_match.h"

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

PieceMoveList FittingMoves(const Position& p, const MoveQuery& q) {
  PieceMoveList fitting;
  if (!IsPiece(q.Piece) || ColourOf(q.Piece) != p.SideToMove() || !OnBoard(q.ToSquare)) return fitting;
  Position work = p;
  for (int rank = 0; rank < 8; ++rank) {
    if (q.FromRank >= 0 && rank != q.FromRank) continue;
    for (int file = 0; file < 8; ++file) {
      if ((q.FromFile >= 0 && file != q.FromFile) || p.At(Square(file, rank)) != q.Piece) continue;
      PieceMoveList moves;
      PieceMoves(p, Square(file, rank), moves);
      for (const Move& m : moves)
        if (Fits(p, m, q) && IsLegal(work, m)) fitting.Add(m);
    }
  }
  return fitting;
}

MatchResult MatchMove(const Position& p, const MoveQuery& q) {
  const PieceMoveList fitting = FittingMoves(p, q);
  MatchResult result;
  if (fitting.Size > 0) result.Found = fitting.Moves[fitting.Size - 1];
  result.Outcome = fitting.Size == 0   ? MatchOutcome::NoMatch
                   : fitting.Size == 1 ? MatchOutcome::Found
                                       : MatchOutcome::Ambiguous;
  return result;
}

}  // namespace hostsim
