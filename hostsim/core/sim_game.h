#pragma once
// The one game the stand-in host's entries act on (they take no context), and
// what tests and tools do with it as a whole.

#include <cstdint>
#include <string>

#include "hostsim/core/game_tree.h"

namespace hostsim {

GameTree& SimGame();

// Raised each time the game is replaced as a whole: a new game may take the
// old one's address, so what was drawn from a game is matched by this.
uint64_t SimGameGeneration();

// An empty game from the initial position, or from a FEN (false, and the game
// unchanged, when the FEN is not a sound position). Both clear the refresh log.
void ResetSimGame();
bool ResetSimGameFromFen(const std::string& fen);

// Replaces the game by the one PGN text holds (side lines, comments, NAGs; a
// FEN tag sets the start) and stands at the end of its main line. On a fault
// the game is unchanged and error says where.
bool LoadSimGamePgn(const std::string& pgn, std::string* error = nullptr);

// The whole game as PGN: FEN tags when it does not start from the initial
// position, then the movetext ending in "*".
std::string SimGamePgn();

}  // namespace hostsim
