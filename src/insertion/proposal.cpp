// Showing an entry and proposing a choice for it.

#include "insertion/insertion.h"

#include <algorithm>
#include <iterator>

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

int64_t TInsertion::HostPly() const { return PlyOf(host_.MoveNumber(), host_.SideToMove() == sdBlack); }

// The move goes where `choice` takes it, at the number the text's clock
// names there, and the host takes it. Before anything is placed the text's
// numbering is the host's unless `anyTie`.
bool TInsertion::Fits(int32_t choice, int64_t ply, bool anyTie) const {
  TWayBack back;
  GoToPlaceOf(choice, back);
  const int64_t hostPly = HostPly();
  const bool fits = (anyTie || hostPly - ply == (tied_ ? tie_ : 0)) && HostAccepts(hostPly);
  GoBack(back);
  return fits;
}

// The text starts later than the line the host stands in goes: a fragment.
bool TInsertion::BeyondTheLine(int64_t ply) const {
  const int32_t at = host_.CurrentPly();
  host_.GoToPly(host_.LastPly());
  const bool beyond = ply > HostPly();
  host_.GoToPly(at);
  return beyond;
}

// What the text says first, then the other choices; a fragment that starts
// beyond the host's line may tie its numbers to wherever the host takes its
// first move. Any other text keeps the host's numbers until a move is placed.
bool TInsertion::FindPlace(const TClockTick& tick, TChoice& choice) const {
  const TChoice said = choice;
  const bool mayTie = !tied_ && current_ == clock_.FirstMove() && BeyondTheLine(tick.Ply);
  for (const bool anyTie : {false, true}) {
    if (anyTie && !mayTie) break;
    const TChoice order[] = {said, chContinue, chNewBranch, chExitAndContinue, chExitAndBranch};
    for (size_t k = 0; k < std::size(order); ++k) {
      const TChoice c = order[k];
      if (k > 0 && c == said) continue;
      if ((c == chExitAndContinue || c == chExitAndBranch) && !host_.InSideLine()) continue;
      if (Fits(c, tick.Ply, anyTie)) {
        choice = c;
        return true;
      }
    }
  }
  return false;
}

bool TInsertion::BracketsSayNothing() const {
  if (!structure_.BracketMode()) return true;
  const TBracketStep& step = structure_.Step(size_t(current_));
  return step.Opens == 0 && step.Closes == 0;
}

// A side line the text opened by its numbers alone ends at the words after
// its moves; a numbered move then goes back to the line it left, unless the
// text writes that line's move with this number later («11. c5 and the game
// continued 11... Bc7 ... 11... Nxc3»).
bool TInsertion::ProseLineEnds(const TClockTick& tick) const {
  return inProseLine_ && tick.Numbered && tick.AfterWords && !tick.WrittenAgain && BracketsSayNothing() &&
         host_.InSideLine() && host_.CurrentLineId() == proseLine_;
}

void TInsertion::NoteProseLine(int32_t choice) {
  if (!clock_.Tick(size_t(current_))) return;
  if (choice == chNewBranch || choice == chExitAndBranch) {
    inProseLine_ = BracketsSayNothing() && host_.InSideLine();
    proseLine_ = host_.CurrentLineId();
  }
}

// With the text's clock a move goes only where its number names, and only
// where the host takes it; a move counted on from one that did not go in
// has no place either.
TChoice TInsertion::ProposeFor(const thod& entry, bool& outOfStep) const {
  if (entry.Kind != rkMove || IsCommentText(current_)) return chComment;
  TChoice choice;
  if (!ProposeByBrackets(choice)) choice = ProposeByNumbers(entry);
  const TClockTick* tick = clock_.Tick(size_t(current_));
  if (!tick) return choice;
  if (ProseLineEnds(*tick)) choice = chExitAndContinue;
  // Once out of step, a move the text numbers before the moves it lost looks
  // back at them: commentary, or a side line of a game that is not there.
  const bool countedOnLost = !tick->Numbered && tick->Previous >= 0 && !tookMove_[size_t(tick->Previous)];
  outOfStep = countedOnLost || tick->Ply < lostReach_ ||
              !FindPlace(*tick, choice);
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
  stepNotes_.Note(current_, step, tick->Numbered);
}
