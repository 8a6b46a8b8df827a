#pragma once
// Finding the legal move that a partial description names: the piece, the
// destination and whatever part of the origin and promotion is known. Both
// the host's move check and SAN input go through here.

#include <cstdint>

#include "hostsim/core/board.h"
#include "hostsim/core/movegen.h"

namespace hostsim {

struct MoveQuery {
  uint8_t Piece = 0;  // with its colour
  int ToSquare = 0;
  int FromFile = -1;  // 0..7, -1 unknown
  int FromRank = -1;
  uint8_t Promotion = 0;  // piece code; 0: none given, a promotion then takes a queen
};

enum class MatchOutcome { Found, NoMatch, Ambiguous };

struct MatchResult {
  MatchOutcome Outcome = MatchOutcome::NoMatch;
  Move Found;
};

MatchResult MatchMove(const Position& p, const MoveQuery& q);

// Every legal move that fits the query; only the query's piece is generated
// and only moves that fit are tested for check.
PieceMoveList FittingMoves(const Position& p, const MoveQuery& q);

}  // namespace hostsim
