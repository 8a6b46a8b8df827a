#include "hostsim/core/sim_game.h"

#include <memory>

#include "hostsim/core/fen.h"
#include "hostsim/core/pgn_reader.h"
#include "hostsim/core/pgn_writer.h"
#include "hostsim/core/sim_game_state.h"

namespace hostsim {
namespace {

std::unique_ptr<GameTree>& Game() {
  static std::unique_ptr<GameTree> game = std::make_unique<GameTree>();
  return game;
}

uint64_t& Generation() {
  static uint64_t generation = 1;  // 0 is no game at all
  return generation;
}

void Replace(std::unique_ptr<GameTree> tree) {
  Game() = std::move(tree);
  ++Generation();
  ClearRefreshLog();
}

}  // namespace

GameTree& SimGame() { return *Game(); }

uint64_t SimGameGeneration() { return Generation(); }

void ResetSimGame() { Replace(std::make_unique<GameTree>()); }

bool ResetSimGameFromFen(const std::string& fen) {
  Position start;
  if (!ParseFen(fen, start)) return false;
  Replace(std::make_unique<GameTree>(start));
  return true;
}

bool LoadSimGamePgn(const std::string& pgn, std::string* error) {
  std::unique_ptr<GameTree> tree = ReadPgn(pgn, error);
  if (!tree) return false;
  Replace(std::move(tree));
  return true;
}

std::string SimGamePgn() { return WritePgn(SimGame()); }

}  // namespace hostsim
