#pragma once
// What survives between runs of the host: where the decision window stands and
// how comment entries are handled.

#include <cstdint>

constexpr int32_t NotPlaced = 0x7FFFFFFF;
// The decision window is never smaller, whether read from the file or dragged.
constexpr int32_t MinWindowSize = 300;

struct TWindowPlace {
  int32_t Left = NotPlaced;  // NotPlaced: never placed since load, nothing to save
  int32_t Top = 0;
  int32_t Width = 400;
  int32_t Height = 400;
};

enum TCommentPolicy : uint8_t { cpAsk = 0, cpAdd = 1, cpSkip = 2 };
