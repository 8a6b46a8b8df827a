// Where the text's clock lets a move go: the places the six choices lead to,
// checked against the move's number and the host's answer there, and the
// side lines the text opens in prose.

#include <iterator>

#include "insertion/insertion.h"

int64_t TInsertion::HostPly() const { return PlyOf(host_.MoveNumber(), host_.SideToMove() == sdBlack); }

// The move goes where `choice` takes it, at the number the text's clock
// names there, and the host takes it. Before anything is placed the text's
// numbering is the host's unless `anyTie`. A move the text names in passing
// goes on with no line but a side line.
bool TInsertion::Fits(int32_t choice, const TClockTick& tick, bool anyTie) const {
  TWayBack back;
  GoToPlaceOf(choice, back);
  const int64_t hostPly = HostPly();
  const bool continues = choice == chContinue || choice == chExitAndContinue;
  const bool fits = (anyTie || hostPly - tick.Ply == (tied_ ? tie_ : 0)) &&
                    !(continues && (OpensAlternative() || (tick.Mention && !host_.InSideLine()))) &&
                    HostAccepts(hostPly);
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
      if (Fits(c, tick, anyTie)) {
        choice = c;
        return true;
      }
    }
  }
  return false;
}

// «20. Bxc6 (20... Kf7 21. Ba8) 1-0»: a bracket beside a move holds an
// alternative to it, or what the author expects next, never the game itself.
bool TInsertion::OpensAlternative() const {
  if (!structure_.BracketMode()) return false;
  const TBracketStep& step = structure_.Step(size_t(current_));
  return step.Opens > 0 && step.Anchor >= 0;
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
