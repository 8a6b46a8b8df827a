// Showing an entry and proposing a choice for it.

#include "insertion/choices.h"
#include "insertion/current_entry.h"
#include "insertion/decision_view.h"
#include "insertion/engine.h"
#include "insertion/host_tree.h"

namespace {

// Number and side of the next move at the host's current position.
struct TNextMove {
  int32_t Number;
  uint8_t Side;
};

TNextMove AskNextMove() { return {host::MoveNumber(), host::SideToMove()}; }

// The entry has the number and side of the move that led to the position.
// Widened: a written move number may be the largest int32.
bool RepeatsLastMove(const thod& entry, TNextMove next) {
  return (entry.MoveNo == next.Number && next.Side == sdBlack && entry.Side == sdWhite) ||
         (int64_t(entry.MoveNo) + 1 == next.Number && next.Side == sdWhite && entry.Side == sdBlack);
}

bool FitsNext(const thod& entry, TNextMove next) {
  return entry.MoveNo == next.Number && entry.Side == next.Side;
}

// Inside a side line: compares the entry with the line's first move, from the
// position after it, and comes back.
TChoice ProposeInSideLine(const thod& entry) {
  const int32_t ply = host::CurrentPly();
  host::GoToPly(1);
  const TNextMove afterFirst = AskNextMove();
  TChoice choice = chContinue;
  if (RepeatsLastMove(entry, afterFirst))
    choice = chExitAndBranch;
  else if (ply != 1 && FitsNext(entry, afterFirst))
    choice = chExitAndContinue;
  host::GoToPly(ply);
  return choice;
}

TChoice ProposeFor(const thod& entry) {
  if (entry.Kind != rkMove) return chComment;
  const TNextMove next = AskNextMove();
  if (entry.MoveNo == 0) return entry.Side != sdNone && entry.Side != next.Side ? chNewBranch : chContinue;
  if (RepeatsLastMove(entry, next)) return chNewBranch;
  if (!host::InSideLine()) return chContinue;
  return ProposeInSideLine(entry);
}

void EnableOnly(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3) {
  const uint8_t enabled[ChoiceCount] = {c0, c1, c2, c3, 1, 1};
  for (int i = 0; i < ChoiceCount; ++i) ChoiceEnabled[i] = enabled[i];
}

}  // namespace

void ShowCurrentEntry(int32_t index) {
  if (!HasEntry(index)) return;
  const thod& entry = Moves[size_t(index)];
  DecisionView()->SelectText(entry.StartPos - 1, entry.EndPos - 1);
  if (entry.Kind != rkMove) {
    EnableOnly(0, 0, 0, 0);
    return;
  }
  const uint8_t newBranch = host::InSideLine() || host::CurrentPly() > 0;
  const uint8_t inSideLine = host::InSideLine();
  EnableOnly(1, newBranch, inSideLine, inSideLine);
}

void SuggestChoice() {
  if (HasCurrentEntry()) SelectedChoice = ProposeFor(CurrentEntry());
}
