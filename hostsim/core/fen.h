#pragma once
// Forsyth-Edwards notation in and out.

#include <string>

#include "hostsim/core/board.h"

namespace hostsim {

// Accepts the four placement fields with or without the two counters. Refuses
// anything that is not a sound position: one king a side, no pawn on the first
// or last rank, no more pieces than promotions could give, the side not to
// move not in check. Castling rights without
// king and rook at home, and an en-passant square no pawn could have passed,
// are dropped.
bool ParseFen(const std::string& fen, Position& out);
std::string ToFen(const Position& p);

}  // namespace hostsim
