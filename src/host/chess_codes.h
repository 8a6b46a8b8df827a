#pragma once
// Chess codes the host and the plug-in exchange: the reader writes them, the
// engine hands them over, the host answers in them.

#include <cstdint>

// White 1..6, Black 7..12 in the same order, 0 = none.
enum TPieceCode : uint8_t {
  pcNone = 0,
  pcWhitePawn = 1,
  pcWhiteKnight,
  pcWhiteBishop,
  pcWhiteRook,
  pcWhiteQueen,
  pcWhiteKing,
  pcBlackPawn = 7,
  pcBlackKnight,
  pcBlackBishop,
  pcBlackRook,
  pcBlackQueen,
  pcBlackKing,
};

// Distance from a White piece's code to the Black one's.
constexpr uint8_t BlackCodeOffset = pcBlackPawn - pcWhitePawn;

enum TSide : uint8_t { sdNone = 0, sdWhite = 1, sdBlack = 2 };

// Files a..h and ranks are 1..8; 0 = not written.
constexpr uint8_t FileA = 1, FileB = 2, FileC = 3, FileD = 4, FileE = 5, FileF = 6, FileG = 7, FileH = 8;
constexpr uint8_t FirstRank = 1, LastRank = 8;

constexpr bool IsWhitePiece(uint8_t piece) { return piece >= pcWhitePawn && piece <= pcWhiteKing; }
constexpr bool IsBlackPiece(uint8_t piece) { return piece >= pcBlackPawn && piece <= pcBlackKing; }

// The code of a White piece given in the colour of `side` (White unless sdBlack).
constexpr uint8_t PieceOfSide(uint8_t whiteCode, uint8_t side) {
  return side == sdBlack ? uint8_t(whiteCode + BlackCodeOffset) : whiteCode;
}

constexpr bool IsPawn(uint8_t piece) { return piece == pcWhitePawn || piece == pcBlackPawn; }
