#pragma once
// Where the text's moves went in the host, for the moves its brackets come
// back to, and for the last move placed, which the next one continues. Kept
// sparse: a long game keeps a few of its moves, not every entry.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "insertion/host_tree.h"

// The position a move was added at, and the position after it.
struct TPlacedMove {
  THostPlace Before;
  THostPlace After;
};

class TPlacedMoves {
 public:
  // `keep`: a later bracket may come back to this entry.
  void Record(int32_t index, const TPlacedMove& place, bool keep) {
    last_ = {index, place};
    if (!keep) return;
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), index, ByIndex);
    if (at != kept_.end() && at->first == index)
      at->second = place;
    else
      kept_.insert(at, {index, place});
  }

  // Null when the entry's move was not placed, or not kept.
  const TPlacedMove* Find(int32_t index) const {
    if (last_.first == index) return &last_.second;
    const auto at = std::lower_bound(kept_.begin(), kept_.end(), index, ByIndex);
    return at != kept_.end() && at->first == index ? &at->second : nullptr;
  }

 private:
  using TEntry = std::pair<int32_t, TPlacedMove>;
  static bool ByIndex(const TEntry& e, int32_t index) { return e.first < index; }

  std::vector<TEntry> kept_;
  TEntry last_{-1, {}};
};
