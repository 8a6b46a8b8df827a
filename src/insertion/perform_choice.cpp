// Carrying out the player's choice for the current entry.

#include <string_view>

#include "insertion/insertion.h"
#include "insertion/side_lines.h"

// Where the text closes several side lines at once, all of them are left
// for the line it goes back to; otherwise the one the host stands in.
void TInsertion::GoToExitAndContinue(TWayBack& back) const {
  TBracketStep step;
  TPlacedMove anchor;
  back.Kind = TWayBack::Along;
  if (!BracketHint(step, anchor) || step.Closes == 0 || step.Opens > 0 ||
      !ClimbToLine(host_, anchor.After.Line, back.Way))
    StepOutOfSideLine(host_, back.Way);
  host_.GoToPly(host_.LastPly());
}

// A further alternative goes beside the move the text's "(" names, however
// many side lines the text closed before it.
void TInsertion::GoToExitAndBranch(TWayBack& back) const {
  TBracketStep step;
  TPlacedMove anchor;
  back.Kind = TWayBack::Along;
  if (!BracketHint(step, anchor) || step.Opens == 0 || !ClimbToPlace(host_, anchor.Before, back.Way))
    StepOutOfSideLine(host_, back.Way);
}

void TInsertion::GoToNewBranch(TWayBack& back) const {
  if (host_.InSideLine()) {
    if (host_.CurrentPly() == 1) return GoToExitAndContinue(back);
    // Where a side line starts, a step back leaves the line for its branching
    // position; a step forward would not come back, so the way out is recorded.
    if (host_.CurrentPly() == 0) {
      back.Kind = TWayBack::Along;
      return StepOutOfSideLine(host_, back.Way);
    }
  } else if (host_.CurrentPly() <= 0) {
    // At the start of the game there is no move to branch beside; stepping
    // back and forward again would leave the player one move further on.
    return;
  }
  host_.StepBack();
  back.Kind = TWayBack::Forward;
}

void TInsertion::GoToPlaceOf(int32_t choice, TWayBack& back) const {
  switch (choice) {
    case chContinue: {
      const int32_t ply = host_.CurrentPly(), last = host_.LastPly();
      if (ply == last) return;
      back = {TWayBack::ToPly, ply, {}};
      host_.GoToPly(last);
      return;
    }
    case chNewBranch: return GoToNewBranch(back);
    case chExitAndContinue: return GoToExitAndContinue(back);
    default: return GoToExitAndBranch(back);
  }
}

void TInsertion::GoBack(TWayBack& back) const {
  switch (back.Kind) {
    case TWayBack::Stay: return;
    case TWayBack::ToPly: return host_.GoToPly(back.Ply);
    case TWayBack::Forward: return host_.StepForward(0);
    case TWayBack::Along: return StepBackAlong(host_, back.Way);
  }
}

bool TInsertion::PlaceMove(int32_t choice) {
  // The comment belongs to the move the host stands after: it goes before a
  // choice leaves that move to look for its place, or with the move accepted.
  if (choice != chContinue || host_.CurrentPly() != host_.LastPly()) SendComment();
  TWayBack back;
  GoToPlaceOf(choice, back);
  if (InsertCurrentMove()) return true;
  GoBack(back);
  return false;
}

// Every accepted comment since the last move, normalised as one. Text with
// nothing worth keeping (a lone bracket) leaves the move's comment alone
// rather than erasing one the game already had.
void TInsertion::AddComment() {
  AppendCommentText(CurrentEntry(), comments_);
  commentUnsent_ = commentUnsent_ || comments_.WorthKeeping();
}

void TInsertion::SendComment() {
  if (!commentUnsent_) return;
  commentUnsent_ = false;
  host_.SetComment(comments_.HostText());
  host_.RefreshViews(RefreshAfterComment);
}

bool TInsertion::CarryOut(int32_t choice) {
  switch (choice) {
    case chContinue:
    case chNewBranch:
    case chExitAndContinue:
    case chExitAndBranch: return PlaceMove(choice);
    case chComment: AddComment(); return true;
    default: return true;
  }
}
