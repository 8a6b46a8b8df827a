#pragma once
// The six choices offered for every entry, in the order of the choice strip,
// and what the engine keeps about them between two entries.

#include <cstdint>
#include <string>

enum TChoice : int8_t {
  chContinue = 0,
  chNewBranch = 1,
  chExitAndContinue = 2,
  chExitAndBranch = 3,
  chComment = 4,
  chSkip = 5,
};

constexpr int ChoiceCount = 6;

// UTF-16 captions; on Windows they are the wide strings the strip draws.
extern const char16_t* const ChoiceCaptions[ChoiceCount];

// 1: the choice can be picked with the mouse or the arrow keys for the entry shown.
extern uint8_t ChoiceEnabled[ChoiceCount];
// The proposed or currently picked choice; may name a disabled one.
extern int8_t SelectedChoice;
// Raw texts of the comments accepted since the last inserted move, joined.
extern std::string CommentBuffer;
// The side line a choice is leaving, to find the way back into it.
extern int32_t SavedLine;
