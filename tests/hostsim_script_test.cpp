// The stand-in host's script steps and the notation places they reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "hostsim/core/notation_places.h"
#include "hostsim/core/pgn_reader.h"
#include "hostsim/core/script_steps.h"

namespace hostsim {
namespace {

TEST(ScriptSteps, EveryKindParsesWithItsArguments) {
  std::vector<TScriptStep> steps;
  std::string error;
  ASSERT_TRUE(
      ParseScript(" menu; key Enter ;enter-until-closed;click 10 20;drag 1 2 3 4;"
                  "wait Копирование партии;shot a b.bmp;shot-main m.png;goto 7;goto-side 2 3;"
                  "shot-screen s.png;menu-bar",
                  steps, error))
      << error;
  ASSERT_EQ(steps.size(), 12u);
  EXPECT_EQ(steps[0].Kind, TStepKind::Menu);
  EXPECT_EQ(steps[1].Kind, TStepKind::Key);
  EXPECT_EQ(steps[1].Text, "Enter");
  EXPECT_EQ(steps[2].Kind, TStepKind::EnterUntilClosed);
  EXPECT_EQ(steps[3].Numbers, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(steps[4].Numbers, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(steps[5].Text, "Копирование партии");
  EXPECT_EQ(steps[6].Text, "a b.bmp");
  EXPECT_EQ(steps[7].Kind, TStepKind::ShotMain);
  EXPECT_EQ(steps[8].Numbers, (std::vector<int32_t>{7}));
  EXPECT_EQ(steps[9].Kind, TStepKind::GoToSide);
  EXPECT_EQ(steps[9].Source, "goto-side 2 3");
  EXPECT_EQ(steps[10].Kind, TStepKind::ShotScreen);
  EXPECT_EQ(steps[10].Text, "s.png");
  EXPECT_EQ(steps[11].Kind, TStepKind::MenuBar);
}

TEST(ScriptSteps, AFaultyStepIsNamedWithTheFault) {
  struct Case {
    const char* Script;
    const char* Message;
  } cases[] = {
      {"menu;jump 3", "step \"jump 3\" is not a known step"},
      {"click 10", "step \"click 10\" has the wrong number of arguments"},
      {"click 10 x", "step \"click 10 x\" takes whole numbers only"},
      {"goto 1 2", "step \"goto 1 2\" has the wrong number of arguments"},
      {"wait ", "step \"wait\" needs an argument"},
      {"key F13", "step \"key F13\" names no key this script knows"},
      {"menu 1", "step \"menu 1\" has the wrong number of arguments"},
      {"menu-bar x", "step \"menu-bar x\" takes whole numbers only"},
  };
  for (const Case& c : cases) {
    std::vector<TScriptStep> steps;
    std::string error;
    EXPECT_FALSE(ParseScript(c.Script, steps, error)) << c.Script;
    EXPECT_EQ(error, c.Message);
  }
}

TEST(ScriptSteps, KeyNamesGiveWindowsKeyCodes) {
  const std::pair<const char*, int32_t> keys[] = {
      {"Enter", 13},  {"Escape", 27},   {"Space", 32}, {"Tab", 9},   {"Backspace", 8}, {"Delete", 46},
      {"Left", 37},   {"Up", 38},       {"Right", 39}, {"Down", 40}, {"Home", 36},     {"End", 35},
      {"PageUp", 33}, {"PageDown", 34}, {"q", 'Q'},    {"Q", 'Q'},   {"0", '0'},       {"9", '9'},
      {"F1", 112},    {"F5", 116},      {"F12", 123},  {"enter", 0}, {"F0", 0},        {"F13", 0},
      {"F01", 0},     {"F+1", 0},       {"f1", 0},     {"10", 0},    {"Ж", 0},         {"", 0}};
  for (const auto& [name, code] : keys) EXPECT_EQ(KeyCode(name), code) << name;
}

// Random input is carried on past what it cannot do: the faulty steps are
// named and left out, the good ones kept in order.
TEST(ScriptSteps, SkippingKeepsTheGoodStepsAndNamesTheFaultyOnes) {
  std::vector<TScriptStep> steps;
  std::string error;
  std::vector<std::string> skipped;
  ASSERT_TRUE(ParseScript("menu; key F13; click 1; key 7; fly; drag 1 2 3 4", steps, error, &skipped));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].Kind, TStepKind::Menu);
  EXPECT_EQ(steps[1].Text, "7");
  EXPECT_EQ(steps[2].Kind, TStepKind::Drag);
  EXPECT_EQ(skipped, (std::vector<std::string>{"step \"key F13\" names no key this script knows",
                                               "step \"click 1\" has the wrong number of arguments",
                                               "step \"fly\" is not a known step"}));
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(ParseScript("menu; key F13", steps, error));
}

class NotationPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    tree_ = ReadPgn("1. e4 e5 (1... c5 2. Nf3 (2. c3 d5) d6) 2. Nf3 (2. f4 exf4) Nc6 *", &error);
    ASSERT_TRUE(tree_) << error;
    text_ = WritePgnMovetext(*tree_, &spans_);
  }
  std::string SanAt(const Place& p) const { return p.InLine->Nodes[size_t(p.Index)]->San; }

  std::unique_ptr<GameTree> tree_;
  std::string text_;
  std::vector<TMoveSpan> spans_;
};

TEST_F(NotationPlaces, SpansPointAtEachMovesTextAndNode) {
  ASSERT_EQ(spans_.size(), 11u);
  for (const TMoveSpan& span : spans_) EXPECT_EQ(text_.substr(span.Offset, span.Length), span.At->San);
  EXPECT_EQ(text_.substr(spans_[2].Offset, 2), "c5");
  EXPECT_EQ(SanAt(PlaceOf(*spans_[2].At)), "c5");
}

TEST_F(NotationPlaces, MainLinePliesAndSideLinesInNotationOrder) {
  Place p{};
  ASSERT_TRUE(MainLinePlace(*tree_, 3, p));
  EXPECT_EQ(SanAt(p), "Nf3");
  EXPECT_FALSE(p.InLine->Id != 0);
  ASSERT_TRUE(MainLinePlace(*tree_, 0, p));
  EXPECT_EQ(p.Index, 0);
  EXPECT_FALSE(MainLinePlace(*tree_, 5, p));
  EXPECT_FALSE(MainLinePlace(*tree_, -1, p));

  struct Case {
    int32_t K, N;
    const char* San;
  } cases[] = {{1, 1, "c5"}, {1, 3, "d6"}, {2, 2, "d5"}, {3, 1, "f4"}, {3, 2, "exf4"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(SideLinePlace(spans_, c.K, c.N, p)) << c.K << " " << c.N;
    EXPECT_EQ(SanAt(p), c.San);
  }
  EXPECT_FALSE(SideLinePlace(spans_, 4, 1, p));
  EXPECT_FALSE(SideLinePlace(spans_, 1, 4, p));
  EXPECT_FALSE(SideLinePlace(spans_, 1, 0, p));
  EXPECT_FALSE(SideLinePlace(spans_, 0, 1, p));
}

TEST_F(NotationPlaces, PiecesKeepEveryMoveApartFromTheTextAroundIt) {
  std::vector<TNotationPiece> pieces = NotationPieces(text_, spans_);
  std::string joined;
  int moves = 0;
  for (const TNotationPiece& piece : pieces) {
    joined += (piece.SpaceBefore ? " " : "") + piece.Text;
    if (piece.At) {
      ++moves;
      EXPECT_EQ(piece.Text, piece.At->San);
    }
  }
  EXPECT_EQ(joined, text_) << "pieces and their spacing give the text back";
  EXPECT_EQ(moves, 11);
  // "(1..." is one piece, "c5" follows it spaced; ")" is glued after "d6"
  auto at = [&](const std::string& t) {
    return std::find_if(pieces.begin(), pieces.end(), [&](const TNotationPiece& p) { return p.Text == t; });
  };
  ASSERT_NE(at("(1..."), pieces.end());
  ASSERT_NE(at(")"), pieces.end());
  EXPECT_FALSE(at(")")->SpaceBefore);
  EXPECT_TRUE(at("c5")->SpaceBefore);
}

}  // namespace
}  // namespace hostsim
