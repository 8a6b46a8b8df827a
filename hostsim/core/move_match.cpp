#include "hostsim/core/move_match.h"

#include <initializer_list>

namespace hostsim {
namespace {

// Calls visit with each square from which a piece of this kind could go to
// `to` on this board, once each: the first piece met looking back along each
// line, the squares a step away. A quick "no" only; the piece's generated
// moves decide.
template <typename Visit>
void ForEachOrigin(const Position& p, uint8_t piece, int to, Visit visit) {
  auto at = [&](int from) {
    if (OnBoard(from) && p.At(from) == piece) visit(from);
  };
  auto lines = [&](const int(&steps)[4]) {
    for (int step : steps) {
      int from = to - step;
      while (OnBoard(from) && p.At(from) == 0) from -= step;
      at(from);
    }
  };
  int back = ColourOf(piece) == cWhite ? -16 : 16;
  switch (TypeOf(piece)) {
    case ptPawn:
      for (int d : {back, 2 * back, back - 1, back + 1}) at(to + d);
      break;
    case ptKnight:
      for (int step : KnightSteps) at(to - step);
      break;
    case ptKing:
      for (int step : KingSteps) at(to - step);
      at(to - 2);  // castling
      at(to + 2);
      break;
    case ptBishop: lines(DiagonalSteps); break;
    case ptRook: lines(StraightSteps); break;
    case ptQueen:
      lines(DiagonalSteps);
      lines(StraightSteps);
      break;
    default: break;
  }
}

// The pseudo-legal moves from an origin ForEachOrigin gave. A knight, bishop,
// rook or queen it found has its way to `to` clear, so one move is all there
// is; pawns and kings, with their special moves, are left to the generator.
void CandidateMoves(const Position& p, int from, int to, PieceMoveList& out) {
  PieceType type = TypeOf(p.At(from));
  if (type == ptPawn || type == ptKing) {
    PieceMoves(p, from, out);
    return;
  }
  uint8_t target = p.At(to);
  if (!target)
    out.Add(Move{uint8_t(from), uint8_t(to), 0, 0});
  else if (ColourOf(target) != p.SideToMove())
    out.Add(Move{uint8_t(from), uint8_t(to), 0, mfCapture});
}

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
  ForEachOrigin(p, q.Piece, q.ToSquare, [&](int from) {
    if ((q.FromFile >= 0 && FileOf(from) != q.FromFile) || (q.FromRank >= 0 && RankOf(from) != q.FromRank)) return;
    PieceMoveList moves;
    CandidateMoves(p, from, q.ToSquare, moves);
    for (const Move& m : moves)
      if (Fits(p, m, q) && IsLegal(work, m)) fitting.Add(m);
  });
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
