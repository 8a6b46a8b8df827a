// Carrying out the user's choice, advancing, and the start of the walk.

#include "insertion/choices.h"
#include "insertion/current_entry.h"
#include "insertion/decision_view.h"
#include "insertion/engine.h"
#include "insertion/host_tree.h"
#include "reader/wrap_comment.h"

namespace {

bool ContinueGame() {
  const int32_t ply = host::CurrentPly();
  host::GoToPly(host::LastPly());
  if (InsertCurrentMove()) return true;
  host::GoToPly(ply);
  return false;
}

// Steps out of the current side line to where it branches off in its parent
// line, remembering the line; answers the ply it left.
int32_t LeaveSideLine() {
  const int32_t ply = host::CurrentPly();
  SavedLine = host::CurrentLineId();
  host::GoToPly(0);
  host::StepBack();
  return ply;
}

bool ExitAndContinue() {
  const int32_t ply = LeaveSideLine();
  const int32_t branchPly = host::CurrentPly();
  host::StepForward(0);
  const int32_t line = host::IndexOfLine(SavedLine);
  host::GoToPly(host::LastPly());
  if (InsertCurrentMove()) return true;
  host::GoToPly(branchPly);
  host::StepForward(line + 1);
  host::GoToPly(ply);
  return false;
}

bool NewBranch() {
  if (host::InSideLine()) {
    if (host::CurrentPly() == 1) return ExitAndContinue();
  } else if (host::CurrentPly() <= 0) {
    // At the start of the game there is no move to branch beside; stepping
    // back and forward again would leave the user one move further on.
    return InsertCurrentMove();
  }
  host::StepBack();
  if (InsertCurrentMove()) return true;
  host::StepForward(0);
  return false;
}

bool ExitAndBranch() {
  const int32_t ply = LeaveSideLine();
  if (InsertCurrentMove()) return true;
  host::StepForward(0);
  const int32_t line = host::IndexOfLine(SavedLine);
  host::StepBack();
  host::StepForward(line + 1);
  host::GoToPly(ply);
  return false;
}

// Every accepted comment since the last move, normalised as one. Text with
// nothing worth keeping (a lone bracket) leaves the move's comment alone
// rather than erasing one the game already had.
void AddComment() {
  const thod& entry = CurrentEntry();
  if (entry.StartPos >= 1 && entry.EndPos > entry.StartPos && size_t(entry.EndPos - 1) <= GameText.size())
    CommentBuffer.append(GameText, size_t(entry.StartPos - 1), size_t(entry.EndPos - entry.StartPos));
  std::string comment = CommentBuffer;
  WrapComment(comment);
  if (comment.empty()) return;
  host::SetComment(comment.c_str());
  host::RefreshViews(0, 1, 1);
}

bool CarryOut(int32_t choice) {
  switch (choice) {
    case chContinue: return ContinueGame();
    case chNewBranch: return NewBranch();
    case chExitAndContinue: return ExitAndContinue();
    case chExitAndBranch: return ExitAndBranch();
    case chComment: AddComment(); return true;
    default: return true;
  }
}

// Comment entries the policy settles are handled on the way without being shown.
void Advance() {
  for (;;) {
    ++CurMove;
    if (!HasCurrentEntry()) {
      host::CloseDecisionWindow();
      return;
    }
    if (CurrentEntry().Kind != rkComment || (CommentPolicy != cpAdd && CommentPolicy != cpSkip)) break;
    if (CommentPolicy == cpAdd) AddComment();
  }
  ShowCurrentEntry(CurMove);
  SuggestChoice();
  DecisionView()->RepaintChoices();
}

}  // namespace

void StartInsertion() {
  CommentBuffer.clear();
  CurMove = 0;
  if (!HasCurrentEntry()) {
    host::CloseDecisionWindow();
    return;
  }
  ShowCurrentEntry(CurMove);
  SuggestChoice();
}

bool InsertionFinished() { return !HasCurrentEntry(); }

void PerformChoice(int32_t choice) {
  if (HasCurrentEntry() && CarryOut(choice)) Advance();
}
