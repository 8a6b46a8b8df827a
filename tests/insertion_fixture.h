#pragma once
// The insertion engine's test fixture: a walk over the stand-in host's real
// game tree, with a window that records what it is asked to do.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host_snapshot.h"
#include "hostsim/core/host_entries.h"
#include "hostsim/core/sim_game.h"
#include "insertion/insertion.h"

namespace insertion_test {

// Eleven moves that leave 12.Nf3, 12.Bc4, 12.d4 and then ...Nf6 and 13.d3 legal.
inline const std::string Opening =
    "1. e4 e5 2. Nc3 Nc6 3. a3 a6 4. b3 b6 5. Bb2 Bb7 6. Qg4 Qg5 7. O-O-O O-O-O "
    "8. Kb1 Kb8 9. h3 h6 10. g3 g6 11. a4 a5";
constexpr int32_t OpeningPlies = 22;

class TRecordingView final : public TDecisionView {
 public:
  void SelectText(int32_t start, int32_t end) override { Selections.emplace_back(start, end); }
  void RepaintChoices() override { ++Repaints; }
  void Beep() override { ++Beeps; }
  void Close() override { ++Closes; }

  std::vector<std::pair<int32_t, int32_t>> Selections;
  int Repaints = 0;
  int Beeps = 0;
  int Closes = 0;
};

inline intptr_t HOSTCALL LookupNothing(int32_t) { return 0; }
inline intptr_t HOSTCALL LookupWithoutAddMove(int32_t id) { return id == idHostAddMove ? 0 : CoreLookup(id); }

// Where the host stands: a main-line ply (-1: where loading left it, the end),
// then optionally a side line entered there and a ply in it.
struct TWhere {
  int32_t MainPly = -1;
  int32_t SideLine = 0;
  int32_t SidePly = 0;
  // A side line entered from there, and a ply in it.
  int32_t NestedLine = 0;
  int32_t NestedPly = 0;
};

using TSnapshot = THostSnapshot;

inline TSnapshot Snapshot() { return HostSnapshot(); }

inline std::string Enabled(const TInsertion& walk) {
  std::string s;
  for (int32_t choice = 0; choice < ChoiceCount; ++choice) s += walk.ChoiceEnabled(choice) ? '1' : '0';
  return s;
}

// Every table row carries a Name for the test's name.
struct TCaseName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.Name;
  }
};
inline constexpr TCaseName CaseName;

class InsertionTest : public testing::Test {
 protected:
  void SetUp() override { Bind(CoreLookup); }
  void TearDown() override { hostsim::SetHostManners({}); }

  // A fresh host game and window, the host's entries as `lookup` gives them,
  // with the manners given.
  void Bind(THostLookup lookup, const hostsim::THostManners& manners = {}) {
    BindHostApi(api_, lookup);
    view_ = TRecordingView{};
    hostsim::ResetSimGame();
    hostsim::SetHostManners(manners);
  }

  void LoadTree(const std::string& pgn, TWhere where = {}) {
    std::string error;
    ASSERT_TRUE(hostsim::LoadSimGamePgn(pgn, &error)) << error << " in " << pgn;
    hostsim::GameTree& game = hostsim::SimGame();
    if (where.MainPly >= 0) {
      ASSERT_TRUE(game.GoToPly(where.MainPly));
    }
    if (where.SideLine == 0) return;
    ASSERT_TRUE(game.StepForward(where.SideLine));
    ASSERT_TRUE(game.GoToPly(where.SidePly));
    if (where.NestedLine == 0) return;
    ASSERT_TRUE(game.StepForward(where.NestedLine));
    ASSERT_TRUE(game.GoToPly(where.NestedPly));
  }

  void ReadText(const std::string& text, TProposals proposals = TProposals::Brackets) {
    walk_ = std::make_unique<TInsertion>(api_, view_, policy_, text + '\0', proposals);
  }

  const thody& Moves() const { return walk_->Entries(); }

  THostApi api_;
  TCommentPolicy policy_ = cpAsk;
  TRecordingView view_;
  std::unique_ptr<TInsertion> walk_;
};

}  // namespace insertion_test
