#pragma once
// Long annotated games from random legal play, for walking through the engine:
// side lines every few moves, comments and annotation marks, written with move
// numbers the way a PGN writer writes them, so that accepting every proposal
// rebuilds the tree.

#include <cstddef>
#include <cstdint>
#include <string>

struct TRandomGame {
  std::string Text;  // game text as typed: marks as "!" and "?"
  std::string Pgn;   // the same game as the stand-in host writes it back: marks as $n
};

// About `entries` reader entries (moves, comments, brackets); deterministic for a seed.
TRandomGame RandomAnnotatedGame(size_t entries, uint32_t seed = 1);
