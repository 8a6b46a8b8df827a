#pragma once
// Reads one game of PGN into a game tree: tags (only FEN is used), movetext
// with move numbers, side lines, {comments} (kept with their braces, as the
// host holds them; a line break in one is a space), ";" comments, NAGs and
// annotation marks; stops at the result. Meant for setting up tests, so it refuses what it cannot place.

#include <memory>
#include <string>

#include "hostsim/core/game_tree.h"

namespace hostsim {

// Null, with error saying where, on an illegal or malformed move, an
// unbalanced parenthesis, an unterminated comment or a bad FEN tag. The tree
// stands at the end of its main line.
std::unique_ptr<GameTree> ReadPgn(const std::string& text, std::string* error = nullptr);

}  // namespace hostsim
