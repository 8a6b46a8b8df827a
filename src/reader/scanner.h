#pragma once
// Lexical rules of the game text that are not about the move itself. Every rule that reads
// takes the reading position by reference and leaves it after what it consumed.

#include <cstdint>
#include <string>

#include "reader/game_text.h"
#include "reader/thod.h"

// Inline: the reader steps over blanks after nearly every token.
inline void SkipBlanks(const std::string& GameText, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  while (pos <= len && reader_chars::IsBlank(CharAt(GameText, pos))) ++pos;
}

// Gathers a run of other text into the comment entry at Moves[CurMove], or extends the
// comment entry before it (then CurMove steps back by one). Consumes at least one character.
void ReadOtherText(const std::string& GameText, thody& Moves, int32_t& CurMove, int32_t& pos);

// The dots after a move number: one dot is White, three (or the ellipsis byte) Black.
bool ReadMoveDots(const std::string& GameText, thod& entry, int32_t& pos);

// A move number with its dots; leaves pos at the first character of the move.
bool ReadMoveNumber(const std::string& GameText, thod& entry, int32_t& pos);

// "0-1", "1-0" or "1/2-1/2" at pos, with any dash; makes the entry an rkResult entry.
bool ReadResult(const std::string& GameText, thod& entry, int32_t& pos);

// A result's text as PGN writes it: its dash, whichever it was, a hyphen.
std::string StandardResult(std::string text);

// PGN's numeric marks after a move ("e4 $1 $14"), pos at the first "$": "$1".."$6" give the
// move its mark when it has none, the others go with it; pos is left after the last one read
// and the blanks after it.
void ReadNumericMarks(const std::string& GameText, thod& entry, int32_t& pos);
