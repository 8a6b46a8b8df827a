#include "hostsim/core/movegen.h"

#include <cstddef>
#include <initializer_list>

namespace hostsim {
namespace {

void AddPawnMove(PieceMoveList& out, Colour us, int from, int to, uint8_t flags) {
  int lastRank = us == cWhite ? 7 : 0;
  if (RankOf(to) != lastRank) {
    out.Add(Move{uint8_t(from), uint8_t(to), 0, flags});
    return;
  }
  for (PieceType t : {ptQueen, ptRook, ptBishop, ptKnight})
    out.Add(Move{uint8_t(from), uint8_t(to), MakePiece(us, t), uint8_t(flags | mfPromotion)});
}

void GeneratePawnMoves(const Position& p, int from, PieceMoveList& out) {
  Colour us = p.SideToMove();
  int forward = us == cWhite ? 16 : -16;
  int startRank = us == cWhite ? 1 : 6;
  int one = from + forward;
  if (OnBoard(one) && p.At(one) == 0) {
    AddPawnMove(out, us, from, one, 0);
    int two = one + forward;
    if (RankOf(from) == startRank && p.At(two) == 0) out.Add(Move{uint8_t(from), uint8_t(two), 0, mfDoublePush});
  }
  for (int side : {-1, 1}) {
    int to = one + side;
    if (!OnBoard(to)) continue;
    uint8_t target = p.At(to);
    if (target && ColourOf(target) != us)
      AddPawnMove(out, us, from, to, mfCapture);
    else if (to == p.EpSquare())
      out.Add(Move{uint8_t(from), uint8_t(to), 0, uint8_t(mfCapture | mfEnPassant)});
  }
}

template <std::size_t N>
void GenerateSteps(const Position& p, int from, const int (&steps)[N], bool slides, PieceMoveList& out) {
  Colour us = p.SideToMove();
  for (int step : steps) {
    for (int to = from + step; OnBoard(to); to += step) {
      uint8_t target = p.At(to);
      if (target == 0) {
        out.Add(Move{uint8_t(from), uint8_t(to), 0, 0});
      } else {
        if (ColourOf(target) != us) out.Add(Move{uint8_t(from), uint8_t(to), 0, mfCapture});
        break;
      }
      if (!slides) break;
    }
  }
}

// The rights say whether king and rook have moved; the squares between must be
// empty and the king may not start in or pass through check. Landing in check
// is caught by the legality test like any other move.
void GenerateCastling(const Position& p, PieceMoveList& out) {
  Colour us = p.SideToMove();
  int rank = us == cWhite ? 0 : 7;
  int king = Square(4, rank);
  if (p.At(king) != MakePiece(us, ptKing)) return;
  uint8_t rook = MakePiece(us, ptRook);
  Colour them = Opponent(us);
  uint8_t kingSide = us == cWhite ? crWhiteKing : crBlackKing;
  uint8_t queenSide = us == cWhite ? crWhiteQueen : crBlackQueen;
  if (!(p.Castling() & (kingSide | queenSide)) || p.IsAttacked(king, them)) return;
  if ((p.Castling() & kingSide) && p.At(king + 3) == rook && !p.At(king + 1) && !p.At(king + 2) &&
      !p.IsAttacked(king + 1, them))
    out.Add(Move{uint8_t(king), uint8_t(king + 2), 0, mfCastling});
  if ((p.Castling() & queenSide) && p.At(king - 4) == rook && !p.At(king - 1) && !p.At(king - 2) && !p.At(king - 3) &&
      !p.IsAttacked(king - 1, them))
    out.Add(Move{uint8_t(king), uint8_t(king - 2), 0, mfCastling});
}

// Calls visit with each legal move until it returns true; whether one did.
template <typename Visit>
bool FindLegal(Position& p, Visit visit) {
  for (int rank = 0; rank < 8; ++rank) {
    for (int file = 0; file < 8; ++file) {
      PieceMoveList pseudo;
      PieceMoves(p, Square(file, rank), pseudo);
      for (const Move& m : pseudo)
        if (IsLegal(p, m) && visit(m)) return true;
    }
  }
  return false;
}

void GenerateLegal(Position& p, MoveList& out) {
  FindLegal(p, [&out](const Move& m) { return out.Add(m), false; });
}

uint64_t PerftFrom(Position& p, int depth) {
  MoveList moves;
  GenerateLegal(p, moves);
  if (depth == 1) return uint64_t(moves.Size);
  uint64_t total = 0;
  for (const Move& m : moves) {
    Undo undo;
    p.Make(m, undo);
    total += PerftFrom(p, depth - 1);
    p.Unmake(m, undo);
  }
  return total;
}

}  // namespace

void PieceMoves(const Position& p, int from, PieceMoveList& out) {
  uint8_t piece = p.At(from);
  if (!piece || ColourOf(piece) != p.SideToMove()) return;
  switch (TypeOf(piece)) {
    case ptPawn: GeneratePawnMoves(p, from, out); break;
    case ptKnight: GenerateSteps(p, from, KnightSteps, false, out); break;
    case ptBishop: GenerateSteps(p, from, DiagonalSteps, true, out); break;
    case ptRook: GenerateSteps(p, from, StraightSteps, true, out); break;
    case ptQueen:
      GenerateSteps(p, from, DiagonalSteps, true, out);
      GenerateSteps(p, from, StraightSteps, true, out);
      break;
    case ptKing:
      GenerateSteps(p, from, KingSteps, false, out);
      GenerateCastling(p, out);
      break;
    default: break;
  }
}

bool IsLegal(Position& p, const Move& m) {
  Colour us = p.SideToMove();
  Undo undo;
  p.Make(m, undo);
  bool safe = !p.IsAttacked(p.KingSquare(us), Opponent(us));
  p.Unmake(m, undo);
  return safe;
}

bool HasLegalMove(const Position& p) {
  Position work = p;
  return FindLegal(work, [](const Move&) { return true; });
}

MoveList LegalMoves(const Position& p) {
  Position work = p;
  MoveList out;
  GenerateLegal(work, out);
  return out;
}

uint64_t Perft(const Position& p, int depth) {
  if (depth <= 0) return 1;
  Position work = p;
  return PerftFrom(work, depth);
}

}  // namespace hostsim
