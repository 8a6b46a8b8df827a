#pragma once
// One entry of a game text as the reader cut it, and the list of entries.

#include <cstdint>
#include <string>
#include <vector>

#include "host/chess_codes.h"

enum TRecordKind : uint8_t { rkMove = 0, rkComment = 1, rkResult = 2 };

// Text leads so that the byte fields pack behind it: a 64-bit entry fills one cache line,
// which keeps reading a long text bound by the text rather than by the list.
struct thod {
  std::string Text;          // comment: the whole range; move/result: the range less trailing blanks
  uint8_t Kind = rkMove;     // TRecordKind
  uint8_t FromFile = 0;      // 1..8 = a..h, 0 = not written
  uint8_t FromRank = 0;      // 1..8, 0 = not written
  uint8_t ToFile = 0;
  uint8_t ToRank = 0;
  uint8_t Piece = pcNone;    // TPieceCode
  int32_t MoveNo = 0;        // 0 = no number written
  uint8_t Side = sdNone;     // TSide
  uint8_t Capture = 0;
  uint8_t Mate = 0;
  uint8_t Check = 0;
  uint8_t EqualMark = 0;     // an "=" not followed by a promotion piece
  uint8_t Promotion = pcNone;
  uint8_t Nag = 0;           // 1 "!", 2 "?", 3 "!!", 4 "??", 5 "!?", 6 "?!"
  uint8_t AltPiece = pcNone; // non-zero: or this piece, the first letter being its letter, not a file
  int32_t StartPos = 0;      // 1-based position in GameText of the first character
  int32_t EndPos = 0;        // 1-based position of the first character after the entry
};

static_assert(sizeof(thod) <= sizeof(std::string) + 32, "entry fields no longer pack");

// Every field 0 and Text empty, in place: assigning a fresh entry costs a store-forwarding
// stall on every token of a long text.
inline void ClearEntry(thod& m) {
  m.Text.clear();
  m.Kind = rkMove;
  m.FromFile = m.FromRank = m.ToFile = m.ToRank = m.Piece = pcNone;
  m.MoveNo = 0;
  m.Side = sdNone;
  m.Capture = m.Mate = m.Check = m.EqualMark = m.Promotion = m.Nag = m.AltPiece = 0;
  m.StartPos = m.EndPos = 0;
}

using thody = std::vector<thod>;
