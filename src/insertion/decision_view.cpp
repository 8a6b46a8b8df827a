#include "insertion/decision_view.h"

namespace {

class TNoView final : public TDecisionView {
 public:
  void SelectText(int32_t, int32_t) override {}
  void RepaintChoices() override {}
  void Beep() override {}
};

TNoView NoView;
TDecisionView* CurrentView = &NoView;

}  // namespace

void SetDecisionView(TDecisionView* view) { CurrentView = view ? view : &NoView; }

TDecisionView* DecisionView() { return CurrentView; }
