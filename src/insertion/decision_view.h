#pragma once
// What the engine needs of the decision window. The window implements it;
// tools and tests supply their own. Without a view nothing is shown.

#include <cstdint>

class TDecisionView {
 public:
  // Zero-based character range of the game text, end excluded; scrolled into view.
  virtual void SelectText(int32_t start, int32_t end) = 0;
  virtual void RepaintChoices() = 0;
  // The only signal of a rejected move.
  virtual void Beep() = 0;

 protected:
  ~TDecisionView() = default;
};

// Null detaches the view.
void SetDecisionView(TDecisionView* view);
TDecisionView* DecisionView();
