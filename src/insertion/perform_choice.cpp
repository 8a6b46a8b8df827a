// Carrying out the player's choice for the current entry.

#include "insertion/insertion.h"
#include "reader/wrap_comment.h"

bool TInsertion::ContinueGame() {
  const int32_t ply = host_.CurrentPly();
  host_.GoToPly(host_.LastPly());
  if (InsertCurrentMove()) return true;
  host_.GoToPly(ply);
  return false;
}

// Steps out of the current side line to where it branches off in its parent
// line, remembering the line; answers the ply it left.
int32_t TInsertion::LeaveSideLine() {
  const int32_t ply = host_.CurrentPly();
  savedLine_ = host_.CurrentLineId();
  host_.GoToPly(0);
  host_.StepBack();
  return ply;
}

bool TInsertion::ExitAndContinue() {
  const int32_t ply = LeaveSideLine();
  const int32_t branchPly = host_.CurrentPly();
  host_.StepForward(0);
  const int32_t line = host_.IndexOfLine(savedLine_);
  host_.GoToPly(host_.LastPly());
  if (InsertCurrentMove()) return true;
  host_.GoToPly(branchPly);
  host_.StepForward(line + 1);
  host_.GoToPly(ply);
  return false;
}

bool TInsertion::NewBranch() {
  if (host_.InSideLine()) {
    if (host_.CurrentPly() == 1) return ExitAndContinue();
  } else if (host_.CurrentPly() <= 0) {
    // At the start of the game there is no move to branch beside; stepping
    // back and forward again would leave the player one move further on.
    return InsertCurrentMove();
  }
  host_.StepBack();
  if (InsertCurrentMove()) return true;
  host_.StepForward(0);
  return false;
}

bool TInsertion::ExitAndBranch() {
  const int32_t ply = LeaveSideLine();
  if (InsertCurrentMove()) return true;
  host_.StepForward(0);
  const int32_t line = host_.IndexOfLine(savedLine_);
  host_.StepBack();
  host_.StepForward(line + 1);
  host_.GoToPly(ply);
  return false;
}

// Every accepted comment since the last move, normalised as one. Text with
// nothing worth keeping (a lone bracket) leaves the move's comment alone
// rather than erasing one the game already had.
void TInsertion::AddComment() {
  const thod& entry = CurrentEntry();
  if (entry.StartPos >= 1 && entry.EndPos > entry.StartPos && size_t(entry.EndPos - 1) <= gameText_.size())
    commentBuffer_.append(gameText_, size_t(entry.StartPos - 1), size_t(entry.EndPos - entry.StartPos));
  std::string comment = commentBuffer_;
  WrapComment(comment);
  if (comment.empty()) return;
  host_.SetComment(comment.c_str());
  host_.RefreshViews(0, 1, 1);
}

bool TInsertion::CarryOut(int32_t choice) {
  switch (choice) {
    case chContinue: return ContinueGame();
    case chNewBranch: return NewBranch();
    case chExitAndContinue: return ExitAndContinue();
    case chExitAndBranch: return ExitAndBranch();
    case chComment: AddComment(); return true;
    default: return true;
  }
}
