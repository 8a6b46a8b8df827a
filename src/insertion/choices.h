#pragma once
// The six choices offered for every entry, in the order of the choice strip.

#include <cstdint>

enum TChoice : int8_t {
  chContinue = 0,
  chNewBranch = 1,
  chExitAndContinue = 2,
  chExitAndBranch = 3,
  chComment = 4,
  chSkip = 5,
};

constexpr int ChoiceCount = 6;
