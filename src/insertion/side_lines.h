#pragma once
// Leaving side lines in the host's tree, one or several at a time, with the
// way back recorded so that a move the host rejects puts everything back.

#include <cstdint>
#include <vector>

#include "insertion/host_tree.h"

// One side line left: where the player stood in it, where it branches off in
// its parent line, and its place among the alternatives there.
struct TLeftLine {
  int32_t Ply = 0;
  int32_t BranchPly = 0;
  int32_t Index = 0;
};

struct TWayOut {
  std::vector<TLeftLine> Left;
  // The climb ended by entering a side line beside the last one left.
  bool EnteredAlternative = false;
};

// From the current side line to its branching position in the parent line
// (on the main line: to the start of the game).
void StepOutOfSideLine(const THostTree& host, TWayOut& way);
// Back to where the way out began.
void StepBackAlong(const THostTree& host, TWayOut& way);
// Leaves side lines until the host stands in `line`, or in a side line
// beside one left on the way that is `line`. False, with the host where it
// stood and `way` empty, when `line` is not up there.
bool ClimbToLine(const THostTree& host, int32_t line, TWayOut& way);
// Leaves side lines until the host stands at `place`; false as above.
bool ClimbToPlace(const THostTree& host, const THostPlace& place, TWayOut& way);

// The way back from where a choice took the host to place a move.
struct TWayBack {
  enum TKind : uint8_t { Stay, ToPly, Forward, Along };
  TKind Kind = Stay;
  // ToPly: the ply to go back to.
  int32_t Ply = 0;
  // Along: the side lines left.
  TWayOut Way;
};
