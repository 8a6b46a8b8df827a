#pragma once
// The main window's board: the current position, White at the bottom, the
// last move's squares marked.

#include <windows.h>

#include "hostsim/core/game_tree.h"

constexpr int BoardSquareSize = 44;

// Paints the board with its top-left corner (square a8) at `origin`, file
// letters below and rank numbers to the left.
void PaintBoard(HDC dc, POINT origin, const hostsim::Node& at, const hostsim::Position& board);

// Where a square's middle is painted; file and rank 0..7.
POINT SquareCentre(POINT origin, int file, int rank);

// Colours a test can read back.
constexpr COLORREF LightSquareColor = RGB(240, 217, 181);
constexpr COLORREF DarkSquareColor = RGB(181, 136, 99);
constexpr COLORREF LastMoveLightColor = RGB(246, 236, 120);
constexpr COLORREF LastMoveDarkColor = RGB(214, 196, 70);
constexpr COLORREF WhitePieceColor = RGB(255, 255, 255);
constexpr COLORREF BlackPieceColor = RGB(20, 20, 20);
