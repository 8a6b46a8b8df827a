// Showing an entry and proposing a choice for it.

#include "insertion/insertion.h"

#include <algorithm>

namespace {

// Number and side of the next move at the host's current position.
struct TNextMove {
  int32_t Number;
  uint8_t Side;
};

TNextMove AskNextMove(const THostTree& host) { return {host.MoveNumber(), host.SideToMove()}; }

// The entry has the number and side of the move that led to the position.
// Widened: a written move number may be the largest int32.
bool RepeatsLastMove(const thod& entry, TNextMove next) {
  return (entry.MoveNo == next.Number && next.Side == sdBlack && entry.Side == sdWhite) ||
         (int64_t(entry.MoveNo) + 1 == next.Number && next.Side == sdWhite && entry.Side == sdBlack);
}

bool FitsNext(const thod& entry, TNextMove next) { return entry.MoveNo == next.Number && entry.Side == next.Side; }

}  // namespace

// Inside a side line: compares the entry with the line's first move, from the
// position after it, and comes back.
TChoice TInsertion::ProposeInSideLine(const thod& entry) const {
  const int32_t ply = host_.CurrentPly();
  host_.GoToPly(1);
  const TNextMove afterFirst = AskNextMove(host_);
  TChoice choice = chContinue;
  if (RepeatsLastMove(entry, afterFirst))
    choice = chExitAndBranch;
  else if (ply != 1 && FitsNext(entry, afterFirst))
    choice = chExitAndContinue;
  host_.GoToPly(ply);
  return choice;
}

TChoice TInsertion::ProposeByNumbers(const thod& entry) const {
  const TNextMove next = AskNextMove(host_);
  if (entry.MoveNo == 0) return entry.Side != sdNone && entry.Side != next.Side ? chNewBranch : chContinue;
  if (RepeatsLastMove(entry, next)) return chNewBranch;
  if (!host_.InSideLine()) return chContinue;
  return ProposeInSideLine(entry);
}

bool TInsertion::BracketHint(TBracketStep& step, TPlacedMove& anchor) const {
  if (!structure_.BracketMode() || structure_.InBraces(size_t(current_))) return false;
  step = structure_.Step(size_t(current_));
  const TPlacedMove* placed = step.Anchor < 0 ? nullptr : placed_.Find(step.Anchor);
  if (!placed) return false;
  anchor = *placed;
  return true;
}

// "(" opens an alternative to the move before it; ")" goes back to the line
// the alternative left; with no bracket the line the host stands in goes on.
// Where a bracket's move is not where the host is (the player skipped or went
// elsewhere), the numbers decide instead.
bool TInsertion::ProposeByBrackets(TChoice& choice) const {
  TBracketStep step;
  TPlacedMove anchor;
  if (!BracketHint(step, anchor)) return false;
  if (step.Closes == 0 && step.Opens == 0) {
    choice = chContinue;
    return true;
  }
  if (step.Closes == 0) {
    if (host_.Place() != anchor.After) return false;
    // Beside a side line's first move is beside the line itself.
    choice = host_.InSideLine() && host_.CurrentPly() == 1 ? chExitAndBranch : chNewBranch;
    return true;
  }
  if (!host_.InSideLine()) return false;
  if (step.Opens > 0)
    choice = chExitAndBranch;
  else
    choice = host_.CurrentLineId() == anchor.After.Line ? chContinue : chExitAndContinue;
  return true;
}

// With the text's clock a move goes only where its number names, and only
// where the host takes it. A move counted on from one that had no place has
// none either; once out of step, a move the text numbers before the moves it
// lost looks back at them: commentary, or a side line of a game not there.
TChoice TInsertion::ProposeFor(const thod& entry, bool& outOfStep) const {
  if (entry.Kind != rkMove || IsCommentText(current_)) return chComment;
  TChoice choice;
  if (!ProposeByBrackets(choice)) choice = ProposeByNumbers(entry);
  const TClockTick* tick = clock_.Tick(size_t(current_));
  if (!tick) return choice;
  if (ProseLineEnds(*tick)) choice = chExitAndContinue;
  const bool countedOnLost = !tick->Numbered && tick->Previous >= 0 && !hadPlace_[size_t(tick->Previous)];
  outOfStep = countedOnLost || (tick->Ply < lostReach_ && !tick->OwnLine) || !FindPlace(*tick, choice);
  return outOfStep ? chSkip : choice;
}

void TInsertion::EnableOnly(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3) {
  const uint8_t enabled[ChoiceCount] = {c0, c1, c2, c3, 1, 1};
  for (int i = 0; i < ChoiceCount; ++i) enabled_[i] = enabled[i];
}

void TInsertion::ShowEntry(int32_t index) {
  checked_.Entry = -1;
  if (!HasEntry(index)) return;
  const thod& entry = entries_[size_t(index)];
  view_.SelectText(entry.StartPos - 1, entry.EndPos - 1);
  if (entry.Kind != rkMove) {
    EnableOnly(0, 0, 0, 0);
    return;
  }
  const uint8_t inSideLine = host_.InSideLine();
  const uint8_t newBranch = inSideLine || host_.CurrentPly() > 0;
  EnableOnly(1, newBranch, inSideLine, inSideLine);
}

void TInsertion::Propose() {
  if (Finished()) return;
  const TClockTick* tick = clock_.Tick(size_t(current_));
  // Moves lost in a side line the text now closes say nothing about the line it goes back to.
  if (tick && structure_.BracketMode() && structure_.Step(size_t(current_)).Closes > 0) lostReach_ = 0;
  bool outOfStep = false;
  selected_ = ProposeFor(CurrentEntry(), outOfStep);
  if (selected_ == chComment || !tick) return;
  const TStep step = outOfStep ? TStep::Lost : tick->Recounted ? TStep::Recounted : TStep::InStep;
  lostReach_ = outOfStep ? std::max<int64_t>(lostReach_, tick->Ply) : 0;
  if (!outOfStep) hadPlace_[size_t(current_)] = true;
  stepNotes_.Note(current_, step, tick->Numbered);
}
