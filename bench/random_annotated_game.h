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

// Every how many plies a side line, a comment and an annotation mark come (0:
// never), and whether moves that capture are played only when nothing else is.
struct TGameShape {
  int SideLineEvery = 4;
  int CommentEvery = 5;
  int MarkEvery = 7;
  bool KeepMaterial = false;
};

// About `entries` reader entries (moves, comments, brackets); deterministic for a seed.
TRandomGame RandomAnnotatedGame(size_t entries, uint32_t seed = 1, const TGameShape& shape = {});
