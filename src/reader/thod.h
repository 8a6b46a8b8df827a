#pragma once
// One entry of a game text as the reader cut it, and the list of entries.

#include <cstdint>
#include <vector>

#include "host/chess_codes.h"

enum TRecordKind : uint8_t { rkMove = 0, rkComment = 1, rkResult = 2 };

// An entry keeps no text of its own: its range in the game text gives it (EntryText), so a
// long text costs a small record per entry and no string.
struct thod {
  uint8_t Kind = rkMove;  // TRecordKind
  uint8_t FromFile = 0;   // 1..8 = a..h, 0 = not written
  uint8_t FromRank = 0;   // 1..8, 0 = not written
  uint8_t ToFile = 0;
  uint8_t ToRank = 0;
  uint8_t Piece = pcNone;   // TPieceCode
  uint8_t AltFromFile = 0;  // the alternative reading's from-file (see AltPiece)
  int32_t MoveNo = 0;       // 0 = no number written
  uint8_t Side = sdNone;    // TSide
  uint8_t Capture = 0;
  uint8_t Mate = 0;
  uint8_t Check = 0;
  uint8_t EqualMark = 0;  // an "=" not followed by a promotion piece
  uint8_t Promotion = pcNone;
  uint8_t Nag = 0;            // 1 "!", 2 "?", 3 "!!", 4 "??", 5 "!?", 6 "?!"
  uint8_t AltPiece = pcNone;  // non-zero: or this piece from AltFromFile, for the host to decide
  int32_t StartPos = 0;       // 1-based position in GameText of the first character
  int32_t EndPos = 0;         // 1-based position of the first character after the entry
};

static_assert(sizeof(thod) == 28, "entry fields no longer pack");

using thody = std::vector<thod>;
