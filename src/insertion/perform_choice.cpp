// Carrying out the player's choice for the current entry.

#include <string_view>

#include "insertion/insertion.h"
#include "insertion/side_lines.h"

bool TInsertion::ContinueGame() {
  const int32_t ply = host_.CurrentPly();
  if (ply != host_.LastPly()) {
    SendComment();
    host_.GoToPly(host_.LastPly());
  }
  if (InsertCurrentMove()) return true;
  host_.GoToPly(ply);
  return false;
}

// Where the text closes several side lines at once, all of them are left
// for the line it goes back to; otherwise the one the host stands in.
bool TInsertion::ExitAndContinue() {
  TBracketStep step;
  TPlacedMove anchor;
  TWayOut way;
  if (!BracketHint(step, anchor) || step.Closes == 0 || step.Opens > 0 ||
      !ClimbToLine(host_, anchor.After.Line, way))
    StepOutOfSideLine(host_, way);
  host_.GoToPly(host_.LastPly());
  if (InsertCurrentMove()) return true;
  StepBackAlong(host_, way);
  return false;
}

bool TInsertion::NewBranch() {
  if (host_.InSideLine()) {
    if (host_.CurrentPly() == 1) return ExitAndContinue();
    if (host_.CurrentPly() == 0) return BranchWhereSideLineStarts();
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

// Where a side line starts, a step back leaves the line for its branching
// position; a step forward would not come back, so the way out is recorded.
bool TInsertion::BranchWhereSideLineStarts() {
  TWayOut way;
  StepOutOfSideLine(host_, way);
  if (InsertCurrentMove()) return true;
  StepBackAlong(host_, way);
  return false;
}

// A further alternative goes beside the move the text's "(" names, however
// many side lines the text closed before it.
bool TInsertion::ExitAndBranch() {
  TBracketStep step;
  TPlacedMove anchor;
  TWayOut way;
  if (!BracketHint(step, anchor) || step.Opens == 0 || !ClimbToPlace(host_, anchor.Before, way))
    StepOutOfSideLine(host_, way);
  if (InsertCurrentMove()) return true;
  StepBackAlong(host_, way);
  return false;
}

// Every accepted comment since the last move, normalised as one. Text with
// nothing worth keeping (a lone bracket) leaves the move's comment alone
// rather than erasing one the game already had.
void TInsertion::AddComment() {
  const thod& entry = CurrentEntry();
  if (entry.StartPos >= 1 && entry.EndPos > entry.StartPos && size_t(entry.EndPos - 1) <= gameText_.size()) {
    const std::string_view text(gameText_);
    structure_.ForEachCommentPiece(size_t(entry.StartPos - 1), size_t(entry.EndPos - 1),
                                   [&](size_t from, size_t to) { comments_.Append(text.substr(from, to - from)); });
  }
  commentUnsent_ = commentUnsent_ || comments_.WorthKeeping();
}

void TInsertion::SendComment() {
  if (!commentUnsent_) return;
  commentUnsent_ = false;
  host_.SetComment(comments_.HostText());
  host_.RefreshViews(0, 1, 1);
}

bool TInsertion::CarryOut(int32_t choice) {
  // The comment belongs to the move the host stands after: it goes before a
  // choice leaves that move to look for its place, or with the move accepted.
  if (choice == chNewBranch || choice == chExitAndContinue || choice == chExitAndBranch) SendComment();
  switch (choice) {
    case chContinue: return ContinueGame();
    case chNewBranch: return NewBranch();
    case chExitAndContinue: return ExitAndContinue();
    case chExitAndBranch: return ExitAndBranch();
    case chComment: AddComment(); return true;
    default: return true;
  }
}
