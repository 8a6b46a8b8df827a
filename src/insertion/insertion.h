#pragma once
// One walk of a game text into the host's game tree, one entry at a time.
// The host's current position is the walk's cursor in the tree: the walk
// keeps no tree of its own and asks the host afresh before every proposal.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "insertion/choices.h"
#include "insertion/comment_buffer.h"
#include "insertion/decision_view.h"
#include "insertion/host_tree.h"
#include "insertion/placed_moves.h"
#include "insertion/side_lines.h"
#include "insertion/step_notes.h"
#include "insertion/text_clock.h"
#include "insertion/text_structure.h"
#include "reader/thod.h"
#include "settings/window_place.h"

class TInsertion {
 public:
  // gameText ends with its appended NUL. The policy is read at every comment,
  // so a change made while the walk runs applies from the next entry on.
  TInsertion(const THostApi& api, TDecisionView& view, const TCommentPolicy& policy, std::string gameText,
             TProposals proposals = TProposals::Brackets);

  TInsertion(const TInsertion&) = delete;
  TInsertion& operator=(const TInsertion&) = delete;

  // Shows entry 0 and proposes a choice for it. An empty list closes the view
  // at once.
  void Start();
  // True once every entry has been handled (the view has been asked to close).
  bool Finished() const { return !HasEntry(current_); }

  // Selects the entry's text and works out which choices apply to it.
  void ShowEntry(int32_t index);
  // Proposes a choice for the current entry at the host's current position;
  // the host stands where it stood before.
  void Propose();
  // Checks the current entry at the host's current position and, when the host
  // accepts it, adds it there and moves into it. A rejected move beeps once
  // and changes nothing in the host.
  bool InsertCurrentMove();
  // Carries out a choice for the current entry (anything but 0..4 skips). When
  // it succeeds the walk advances, handling comments by the comment policy; a
  // rejected move leaves the host, the entry and the selected choice as they were.
  void Perform(int32_t choice);

  // What a player would pick for the entry shown.
  using TChooser = std::function<int32_t(const TInsertion&)>;
  static int32_t AcceptProposal(const TInsertion& walk) { return walk.SelectedChoice(); }
  // Carries a started walk on to its end without a player: every entry shown
  // gets `choose`'s choice, and an entry whose choice the host rejects is skipped. Answers the
  // indices of the rejected entries.
  std::vector<int32_t> RunToEnd(const TChooser& choose = AcceptProposal);

  const std::string& GameText() const { return gameText_; }
  const thody& Entries() const { return entries_; }
  int32_t CurrentIndex() const { return current_; }
  bool ChoiceEnabled(int32_t choice) const;
  // The proposed or currently picked choice; may name a disabled one.
  int8_t SelectedChoice() const { return selected_; }
  void SelectChoice(int8_t choice) { selected_ = choice; }
  // Runs of moves proposed to be skipped because the text's numbers fit
  // nowhere in the game, and where the walk got back in step.
  const std::vector<TLostRun>& LostRuns() const { return stepNotes_.Runs(); }

 private:
  bool HasEntry(int32_t index) const { return index >= 0 && size_t(index) < entries_.size(); }
  thod& CurrentEntry() { return entries_[size_t(current_)]; }
  // Other text, or a move or result the text wrote inside a brace comment.
  bool IsCommentText(int32_t index) const;
  // In bracket mode, a comment entry of nothing but the text's parentheses and blanks.
  bool IsStructureOnly(int32_t index) const;
  bool IsCommandsOnly(int32_t index) const;
  void AppendCommentText(const thod& entry, TCommentBuffer& buffer) const;
  // The text's brackets for the current move and where the move they go on
  // from went; false where they give no hint (no bracket mode, inside
  // braces, or that move is not in the host).
  bool BracketHint(TBracketStep& step, TPlacedMove& anchor) const;

  TChoice ProposeFor(const thod& entry, bool& outOfStep) const;
  TChoice ProposeByNumbers(const thod& entry) const;
  bool ProposeByBrackets(TChoice& choice) const;
  TChoice ProposeInSideLine(const thod& entry) const;
  bool BracketsSayNothing() const;
  bool ProseLineEnds(const TClockTick& tick) const;
  bool FindPlace(const TClockTick& tick, TChoice& choice) const;
  bool Fits(int32_t choice, int64_t ply, bool anyTie) const;
  bool BeyondTheLine(int64_t ply) const;
  int64_t HostPly() const;
  void EnableOnly(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3);

  bool ResolveAsWritten(thod& entry, uint8_t piece, uint8_t& promotion) const;
  bool ResolveOnOneRank(thod& entry, uint8_t piece, uint8_t& promotion) const;
  bool ResolveAlternative(thod& entry, uint8_t side, uint8_t& promotion) const;
  bool ResolveEntry(thod& entry, uint8_t side, uint8_t& promotion) const;
  bool HostAccepts(int64_t hostPly) const;
  bool CompleteCurrentMove(const THostPlace& here, uint8_t& promotion, int64_t& hostPly);

  bool CarryOut(int32_t choice);
  bool PlaceMove(int32_t choice);
  void GoToPlaceOf(int32_t choice, TWayBack& back) const;
  void GoToNewBranch(TWayBack& back) const;
  void GoToExitAndContinue(TWayBack& back) const;
  void GoToExitAndBranch(TWayBack& back) const;
  void GoBack(TWayBack& back) const;
  void RecordPlace(const THostPlace& before);
  void NoteProseLine(int32_t choice);
  void AddComment();
  // The joined comment goes to the host once per run of entries the walk
  // handles on its own: before it stops, moves or finishes.
  void SendComment();
  void Advance();

  THostTree host_;
  TDecisionView& view_;
  const TCommentPolicy& policy_;
  std::string gameText_;
  thody entries_;
  int32_t current_ = 0;
  uint8_t enabled_[ChoiceCount] = {};
  int8_t selected_ = chContinue;
  const TTextStructure structure_;
  // In bracket mode, where each move the host took went; the brackets name
  // moves, the host knows places.
  TPlacedMoves placed_;
  TCommentBuffer comments_;
  bool commentUnsent_ = false;
  // While RunToEnd runs no one sees the stops, so only moves and the end send.
  bool runningToEnd_ = false;
  // In bracket mode: the move numbers the text gives, and how they are tied
  // to the host's (the offset set by the last move placed).
  const TTextClock clock_;
  // The move went in, or had a place the player passed over: the moves after
  // it may count on from it.
  std::vector<bool> hadPlace_;
  int64_t tie_ = 0;
  bool tied_ = false;
  // The side line last opened by a move no bracket opened, while it lasts.
  int32_t proseLine_ = 0;
  bool inProseLine_ = false;
  TStepNotes stepNotes_;
  // The move as the host completed it where the last proposal checked it, so
  // that accepting the proposal does not ask again. Dropped whenever an entry
  // is shown: the player may have changed the game meanwhile.
  struct TCheckedMove {
    int32_t Entry = -1;
    THostPlace Place;
    int64_t HostPly = 0;
    thod Completed;
    uint8_t Promotion = 0;
  };
  mutable TCheckedMove checked_;
  // While out of step: the furthest the text's numbers reached among the moves lost.
  int64_t lostReach_ = 0;
};
