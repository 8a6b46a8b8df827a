#pragma once
// Standard algebraic notation: written for legal moves, read by matching what
// the text gives against the legal moves.

#include <string>

#include "hostsim/core/board.h"

namespace hostsim {

// The move must be legal in the position. Ends in "+" or "#" when it checks.
std::string ToSan(const Position& before, const Move& m);

enum class SanOutcome { Found, Malformed, NoSuchMove, Ambiguous };

struct SanResult {
  SanOutcome Outcome = SanOutcome::Malformed;
  Move Found;
  uint8_t Nag = 0;  // from a trailing "!", "?", "!!", "??", "!?" or "?!"
};

// Accepts "O-O"/"0-0" castling, piece letters KQRBN (P optional), origin file
// and/or rank, "x", ":" or "-" between, "=Q" or "Q" promotion (a queen when
// none is given), trailing "+", "#" and annotation marks.
SanResult ParseSan(const Position& p, const std::string& text);

}  // namespace hostsim
