#pragma once
// The main window's notation: the game's PGN text wrapped into a box, the
// current move highlighted; a click on a move goes there.

#include <windows.h>

#include <string>
#include <vector>

#include "hostsim/core/game_tree.h"

struct TNotationMove {
  RECT Box;
  std::wstring Text;
  const hostsim::Node* At;
};

// Lays out and paints the notation into `box`; the moves as painted are kept
// for NotationMoves and NotationMoveAt.
void PaintNotation(HDC dc, const RECT& box);

const std::vector<TNotationMove>& NotationMoves();

// The move painted under the point, null when none is.
const hostsim::Node* NotationMoveAt(POINT p);
