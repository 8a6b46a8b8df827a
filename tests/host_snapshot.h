#pragma once
// Where the stand-in host's game stands and what it holds: what must not
// change when a proposal is made or a move is rejected.

#include <cstdint>
#include <ostream>
#include <string>

#include "hostsim/core/sim_game.h"

struct THostSnapshot {
  std::string Pgn;
  int32_t LineId;
  int32_t Ply;
  bool operator==(const THostSnapshot& o) const { return Pgn == o.Pgn && LineId == o.LineId && Ply == o.Ply; }
  std::string Describe() const { return "line " + std::to_string(LineId) + " ply " + std::to_string(Ply) + ": " + Pgn; }
};

inline std::ostream& operator<<(std::ostream& out, const THostSnapshot& s) { return out << s.Describe(); }

inline THostSnapshot HostSnapshot() {
  const hostsim::GameTree& game = hostsim::SimGame();
  return {hostsim::SimGamePgn(), game.CurrentLineId(), game.CurrentPly()};
}
