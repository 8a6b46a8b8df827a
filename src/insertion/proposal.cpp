// Showing an entry and proposing a choice for it.

#include "insertion/insertion.h"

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

bool FitsNext(const thod& entry, TNextMove next) {
  return entry.MoveNo == next.Number && entry.Side == next.Side;
}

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

TChoice TInsertion::ProposeFor(const thod& entry) const {
  if (entry.Kind != rkMove || structure_.InBraces(size_t(current_))) return chComment;
  TChoice choice;
  return ProposeByBrackets(choice) ? choice : ProposeByNumbers(entry);
}

void TInsertion::EnableOnly(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3) {
  const uint8_t enabled[ChoiceCount] = {c0, c1, c2, c3, 1, 1};
  for (int i = 0; i < ChoiceCount; ++i) enabled_[i] = enabled[i];
}

void TInsertion::ShowEntry(int32_t index) {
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
  if (!Finished()) selected_ = ProposeFor(CurrentEntry());
}
