#pragma once
// Places a player reaches by pointing into the notation: a move's own
// position, a ply of the main line, a move of the k-th side line as written.

#include <cstdint>
#include <string>
#include <vector>

#include "hostsim/core/game_tree.h"
#include "hostsim/core/pgn_writer.h"

namespace hostsim {

Place PlaceOf(const Node& node);

// Ply 0 is the initial position; false beyond the main line's end.
bool MainLinePlace(const GameTree& tree, int32_t ply, Place& place);

// Side line k (1 = the first to appear in the notation), its n-th move (n >= 1).
bool SideLinePlace(const std::vector<TMoveSpan>& spans, int32_t k, int32_t n, Place& place);

// The notation cut into the pieces a view lays out: each move on its own
// (with its node), the other text word by word.
struct TNotationPiece {
  std::string Text;
  bool SpaceBefore;
  const Node* At;  // null for text that is not a move
};
std::vector<TNotationPiece> NotationPieces(const std::string& text, const std::vector<TMoveSpan>& spans);

}  // namespace hostsim
