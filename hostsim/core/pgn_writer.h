#pragma once
// The game tree as PGN movetext: the opening comment, then the main line with
// each side line in parentheses after the move it replaces; comments are
// written as the host holds them, NAGs as $n; "*" ends the text.

#include <string>

#include "hostsim/core/game_tree.h"

namespace hostsim {

std::string WritePgnMovetext(const GameTree& tree);

// Movetext preceded by SetUp and FEN tags when the game does not start from
// the initial position.
std::string WritePgn(const GameTree& tree);

}  // namespace hostsim
