// Any text walked into the stand-in host with any choices a player could make:
// the walk must keep its order, leave the host where it stood when it refuses a
// move or proposes one, keep the host's tree a legal game, and come to its end.
//
// Input: byte 0 sets the start (policy, proposal mode, a game with side lines
// to start in), byte 1 is the number of choice bytes that follow, the rest is
// the game text as the clipboard gives it (up to its first NUL).

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "decisionwnd/decision_layout.h"
#include "host_snapshot.h"
#include "hostsim/core/host_entries.h"
#include "hostsim/core/pgn_reader.h"
#include "hostsim/core/pgn_writer.h"
#include "hostsim/core/sim_game.h"
#include "insertion/insertion.h"
#include "insertion/text_clock.h"

namespace {

[[noreturn]] void Broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// A game the player may have open, with side lines to leave and enter.
const char StartGame[] =
    "1. e4 e5 2. Nf3 (2. Bc4 Nf6 (2... Bc5 3. Qh5) 3. d3) 2... Nc6 3. Bb5 (3. Bc4 Bc5 4. c3) 3... a6 *";

class TCountingView final : public TDecisionView {
 public:
  void SelectText(int32_t start, int32_t end) override { LastSelection = {start, end}; }
  void RepaintChoices() override {}
  void Beep() override { ++Beeps; }
  void Close() override { ++Closes; }

  std::pair<int32_t, int32_t> LastSelection{-1, -1};
  int Beeps = 0;
  int Closes = 0;
};

// The host's game, written and read back, is a legal game that writes the same.
void CheckLegalTree() {
  const std::string pgn = hostsim::SimGamePgn();
  std::string error;
  const std::unique_ptr<hostsim::GameTree> replayed = hostsim::ReadPgn(pgn, &error);
  if (!replayed) Broken("the host's game does not replay", error + " in " + pgn);
  if (hostsim::WritePgn(*replayed) != pgn) Broken("the host's game replays differently", pgn);
}

void CheckHostStayed(const THostSnapshot& before, const char* what) {
  const THostSnapshot now = HostSnapshot();
  if (!(now == before)) Broken(what, before.Describe() + " / " + now.Describe());
}

// What one choice byte does: a row of the strip accepted, the arrows moving
// the selection, Enter, the policy changed, the window activated again, or the
// player moving about the host's notation.
enum TAct { actChoice, actUp, actDown, actEnter, actPolicy, actActivate, actMoveHost };
constexpr int ActCount = actMoveHost + 1;

class TWalkRun {
 public:
  TWalkRun(uint8_t setup, std::string text)
      : policy_(TCommentPolicy(setup % 3)),
        walk_(CoreEntries(), view_, policy_, std::move(text), (setup & 4) ? TProposals::Numbers : TProposals::Brackets),
        structure_((setup & 4) ? TTextStructure() : TTextStructure(walk_.GameText(), walk_.Entries())),
        clock_((setup & 4) ? TTextClock() : TTextClock(walk_.GameText(), walk_.Entries(), structure_)) {}

  void Start() {
    walk_.Start();
    if (!walk_.Finished()) CheckShown();
  }

  void Act(uint8_t byte) {
    if (walk_.Finished()) return;
    switch (TAct(byte % ActCount)) {
      case actChoice: Perform((byte / ActCount) % ChoiceCount); break;
      case actUp: Step(-1); break;
      case actDown: Step(+1); break;
      case actEnter: Perform(walk_.SelectedChoice()); break;
      case actPolicy: policy_ = TCommentPolicy((byte / ActCount) % 3); break;
      case actActivate: Activate(); break;
      case actMoveHost: MoveHost(byte / ActCount); break;
    }
  }

  // Enter on every proposal, a refused move skipped, as a patient player would.
  void Finish() {
    const size_t bound = 2 * walk_.Entries().size() + 2;
    for (size_t i = 0; i < bound && !walk_.Finished(); ++i) {
      const int32_t entry = walk_.CurrentIndex();
      Perform(walk_.SelectedChoice());
      if (walk_.CurrentIndex() == entry && !walk_.Finished()) Perform(chSkip);
    }
    if (!walk_.Finished()) Broken("the walk does not finish", std::to_string(walk_.CurrentIndex()));
    if (view_.Closes != 1) Broken("the finished walk closed its window", std::to_string(view_.Closes) + " times");
  }

 private:
  void Perform(int32_t choice) {
    const THostSnapshot before = HostSnapshot();
    const int32_t entry = walk_.CurrentIndex();
    const int beeps = view_.Beeps;
    walk_.SelectChoice(int8_t(choice));
    walk_.Perform(choice);
    CheckLegalTree();
    if (walk_.Finished()) return;
    const int32_t now = walk_.CurrentIndex();
    if (now < entry) Broken("the walk went back", std::to_string(entry) + " to " + std::to_string(now));
    if (now == entry) {
      if (choice >= chComment) Broken("a comment or skip did not advance", std::to_string(entry));
      CheckHostStayed(before, "a refused move moved the host");
      if (view_.Beeps != beeps + 1) Broken("a refused move did not beep once", std::to_string(entry));
      if (walk_.SelectedChoice() != choice) Broken("a refused move lost its choice", std::to_string(entry));
      return;
    }
    CheckPassedOver(entry, now);
    CheckShown();
  }

  // Entries the walk handled without showing them are comment text: other
  // text, or a move or result written inside braces or outside the game.
  void CheckPassedOver(int32_t from, int32_t to) const {
    for (int32_t i = from + 1; i < to; ++i)
      if (walk_.Entries()[size_t(i)].Kind != rkComment && !structure_.InBraces(size_t(i)) &&
          !clock_.OutsideGame(size_t(i)))
        Broken("a move or result of the game was handled without the player", std::to_string(i));
  }

  // The entry the walk stops at is the one selected in the view.
  void CheckShown() const {
    const thod& entry = walk_.Entries()[size_t(walk_.CurrentIndex())];
    if (view_.LastSelection != std::make_pair(entry.StartPos - 1, entry.EndPos - 1))
      Broken("the entry shown is not the one selected", std::to_string(walk_.CurrentIndex()));
  }

  void Step(int step) {
    bool enabled[ChoiceCount];
    for (int32_t choice = 0; choice < ChoiceCount; ++choice) enabled[choice] = walk_.ChoiceEnabled(choice);
    walk_.SelectChoice(StepChoice(walk_.SelectedChoice(), step, enabled));
  }

  void Activate() {
    const THostSnapshot before = HostSnapshot();
    walk_.ShowEntry(walk_.CurrentIndex());
    walk_.Propose();
    CheckHostStayed(before, "a proposal moved the host");
    CheckShown();
  }

  // Back, forward into a continuation, or to a ply of the current line.
  void MoveHost(uint8_t how) {
    hostsim::GameTree& game = hostsim::SimGame();
    switch (how % 3) {
      case 0: game.StepBack(); break;
      case 1: game.StepForward(how / 3 % 3); break;
      case 2: game.GoToPly(how / 3 % (game.LastPly() + 1)); break;
    }
  }

  TCountingView view_;
  TCommentPolicy policy_;
  TInsertion walk_;
  const TTextStructure structure_;
  const TTextClock clock_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t setup = data[0];
  const size_t choices = std::min<size_t>(data[1], size - 2);
  const uint8_t* choice = data + 2;
  // The clipboard's text ends at its first NUL.
  std::string text(reinterpret_cast<const char*>(choice + choices), size - 2 - choices);
  text.resize(std::min(text.size(), text.find('\0')));
  text += '\0';

  hostsim::ResetSimGame();
  if ((setup & 8) && !hostsim::LoadSimGamePgn(StartGame)) Broken("the start game does not load", StartGame);
  TWalkRun run(setup, std::move(text));
  run.Start();
  for (size_t i = 0; i < choices; ++i) run.Act(choice[i]);
  run.Finish();
  return 0;
}
