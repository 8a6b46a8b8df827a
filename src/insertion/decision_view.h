#pragma once
// What the walk needs of the window it runs in. The decision window
// implements it; tools and tests supply their own.

#include <cstdint>

class TDecisionView {
 public:
  // Zero-based character range of the game text, end excluded; scrolled into view.
  virtual void SelectText(int32_t start, int32_t end) = 0;
  virtual void RepaintChoices() = 0;
  // The only signal of a rejected move.
  virtual void Beep() = 0;
  // The walk is over. The window may destroy the walk from here: the walk
  // touches nothing of itself after asking.
  virtual void Close() = 0;

 protected:
  ~TDecisionView() = default;
};

// For walks without a window: shows nothing, closes nothing.
class TNoView final : public TDecisionView {
 public:
  void SelectText(int32_t, int32_t) override {}
  void RepaintChoices() override {}
  void Beep() override {}
  void Close() override {}
};
