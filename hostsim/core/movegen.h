#pragma once
// Legal move generation and its check by counting (perft).

#include <cstdint>

#include "hostsim/core/board.h"

namespace hostsim {

// No position has more than 218 legal moves; pseudo-legal ones stay below 256.
struct MoveList {
  Move Moves[256];
  int Size = 0;
  void Add(const Move& m) { Moves[Size++] = m; }
  const Move* begin() const { return Moves; }
  const Move* end() const { return Moves + Size; }
};

MoveList LegalMoves(const Position& p);

// Number of move sequences of that length from the position.
uint64_t Perft(const Position& p, int depth);

}  // namespace hostsim
