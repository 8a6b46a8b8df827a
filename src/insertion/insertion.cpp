// The walk's life: start, advancing over entries, and walking to the end.

#include "insertion/insertion.h"

#include <utility>

#include "reader/read_game_text.h"

TInsertion::TInsertion(const THostApi& api, TDecisionView& view, const TCommentPolicy& policy,
                       std::string gameText, TProposals proposals)
    : host_(api),
      view_(view),
      policy_(policy),
      gameText_(std::move(gameText)),
      entries_(ReadGameText(gameText_)),
      structure_(proposals == TProposals::Brackets ? TTextStructure(gameText_, entries_) : TTextStructure()) {
  if (structure_.BracketMode()) placed_.resize(entries_.size());
}

void TInsertion::Start() {
  comments_.Clear();
  current_ = 0;
  if (Finished()) {
    view_.Close();
    return;
  }
  ShowEntry(current_);
  Propose();
}

bool TInsertion::ChoiceEnabled(int32_t choice) const {
  return choice >= 0 && choice < ChoiceCount && enabled_[choice] != 0;
}

bool TInsertion::IsCommentText(int32_t index) const {
  return entries_[size_t(index)].Kind == rkComment || structure_.InBraces(size_t(index));
}

void TInsertion::Perform(int32_t choice) {
  if (!Finished() && CarryOut(choice)) Advance();
}

// Comment entries the policy settles are handled on the way without being shown.
void TInsertion::Advance() {
  for (;;) {
    ++current_;
    if (Finished()) {
      view_.Close();
      return;
    }
    const TCommentPolicy policy = policy_;
    if (!IsCommentText(current_) || (policy != cpAdd && policy != cpSkip)) break;
    if (policy == cpAdd) AddComment();
  }
  ShowEntry(current_);
  Propose();
  view_.RepaintChoices();
}

std::vector<int32_t> TInsertion::RunToEnd(const TChooser& choose) {
  std::vector<int32_t> rejected;
  while (!Finished()) {
    const int32_t entry = current_;
    Perform(choose(*this));
    if (current_ != entry) continue;
    rejected.push_back(entry);
    Perform(chSkip);
  }
  return rejected;
}
