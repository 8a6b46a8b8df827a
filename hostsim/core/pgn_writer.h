#pragma once
// The game tree as PGN movetext: the opening comment, then the main line with
// each side line in parentheses after the move it replaces; comments are
// written as the host holds them, NAGs as $n; "*" ends the text.

#include <string>
#include <vector>

#include "hostsim/core/game_tree.h"

namespace hostsim {

// Where a move's SAN stands in the movetext, and the node it leads to.
struct TMoveSpan {
  size_t Offset;
  size_t Length;
  const Node* At;
};

// spans, when given, receives every move in the order written.
std::string WritePgnMovetext(const GameTree& tree, std::vector<TMoveSpan>* spans = nullptr);

// Movetext preceded by SetUp and FEN tags when the game does not start from
// the initial position.
std::string WritePgn(const GameTree& tree);

}  // namespace hostsim
