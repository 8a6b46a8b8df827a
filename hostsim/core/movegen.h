#pragma once
// Move generation: all legal moves (checked by counting, perft), or only
// those of one piece, with a legality test per move for callers that need
// just a few.

#include <cstdint>

#include "hostsim/core/board.h"

namespace hostsim {

// With at most 16 pieces a side (the FEN reader refuses more), none of which
// has more than 27 moves, a side never has 512 pseudo-legal moves.
template <int Capacity>
struct BasicMoveList {
  Move Moves[Capacity];
  int Size = 0;
  void Add(const Move& m) { Moves[Size++] = m; }
  const Move* begin() const { return Moves; }
  const Move* end() const { return Moves + Size; }
};

using MoveList = BasicMoveList<512>;
// A queen on an open board has 27 moves, a pawn at most 12, a king 10.
using PieceMoveList = BasicMoveList<32>;

MoveList LegalMoves(const Position& p);

// Pseudo-legal moves of the piece on `from` (castling with the king's).
void PieceMoves(const Position& p, int from, PieceMoveList& out);
// Whether the pseudo-legal move keeps the mover's king out of check; p is as
// it was afterwards.
bool IsLegal(Position& p, const Move& m);
bool HasLegalMove(const Position& p);

// Number of move sequences of that length from the position.
uint64_t Perft(const Position& p, int depth);

}  // namespace hostsim
