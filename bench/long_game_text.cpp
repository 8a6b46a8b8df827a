// Writes a long legal game text for comparing the tools with other PGN
// readers: long_game_text ENTRIES [plain|annotated]. A plain game is moves
// with their numbers only, played with as little capturing as the position
// allows, so that a full board stays to be checked; an annotated one has side
// lines, comments and marks.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "random_annotated_game.h"

int main(int argc, char** argv) {
  const long entries = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  const bool plain = argc < 3 || std::strcmp(argv[2], "plain") == 0;
  if (entries <= 0 || (!plain && std::strcmp(argv[2], "annotated") != 0)) {
    std::fputs("usage: long_game_text ENTRIES [plain|annotated]\n", stderr);
    return 2;
  }
  const TGameShape shape = plain ? TGameShape{0, 0, 0, true} : TGameShape{};
  const TRandomGame game = RandomAnnotatedGame(size_t(entries), 1, shape);
  std::printf("[Event \"long game\"]\n[Result \"*\"]\n\n%s *\n", game.Text.c_str());
  return 0;
}
