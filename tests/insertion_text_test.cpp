// What the text itself says to the walk: its brackets, its brace comments,
// and the comment buffer that joins what the player accepts.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "insertion/comment_buffer.h"
#include "insertion/text_structure.h"
#include "insertion_fixture.h"
#include "reader/read_game_text.h"
#include "reader/wrap_comment.h"

namespace {

using namespace insertion_test;

// --- The text's structure --------------------------------------------------

struct TStructureCase {
  const char* Name;
  const char* Text;
  bool BracketMode;
  // Per move entry outside braces, in order: closes, opens, anchor (a move
  // entry's index, or -1), as "c o a" separated by "|"; moves in braces: "{}".
  const char* Moves;
};

std::string Describe(const TTextStructure& structure, const thody& entries) {
  std::string s;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Kind != rkMove) continue;
    if (!s.empty()) s += '|';
    if (structure.InBraces(i)) {
      s += "{}";
      continue;
    }
    const TBracketStep& step = structure.Step(i);
    s += std::to_string(step.Closes) + ' ' + std::to_string(step.Opens) + ' ' + std::to_string(step.Anchor);
  }
  return s;
}

class StructureTest : public testing::TestWithParam<TStructureCase> {};

TEST_P(StructureTest, BracketsAndBraces) {
  const TStructureCase& c = GetParam();
  const std::string text = std::string(c.Text) + '\0';
  const thody entries = ReadGameText(text);
  const TTextStructure structure(text, entries);
  EXPECT_EQ(structure.BracketMode(), c.BracketMode);
  if (c.BracketMode) {
    EXPECT_EQ(Describe(structure, entries), c.Moves);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StructureTest,
    testing::Values(
        TStructureCase{"NoBrackets", "1. e4 e5 2. Nf3", false, ""},
        TStructureCase{"StrayClosing", "1. e4 e5 :) 2. Nf3", false, ""},
        TStructureCase{"Unpaired", "1. e4 (1. d4 2. Nf3", false, ""},
        TStructureCase{"OnlyInsideBraces", "1. e4 {(a) (b} e5", false, ""},
        // entries: 0 e4, 1 "(", 2 d4, 3 ") ", 4 e5
        TStructureCase{"OneSideLine", "1. e4 (1. d4) e5", true, "0 0 -1|0 1 0|1 0 0"},
        // entries: 0 e4, 1 "(", 2 d4, 3 d5, 4 "(", 5 c5, 6 ")) ", 7 e5
        TStructureCase{"TwoCloseAtOnce", "1. e4 (1. d4 d5 (1... c5)) e5", true, "0 0 -1|0 1 0|0 0 2|0 1 3|2 0 0"},
        // entries: 0 e4, 1 "(", 2 d4, 3 ") (", 4 c4, 5 ") ", 6 e5
        TStructureCase{"FurtherAlternative", "1. e4 (1. d4) (1. c4) e5", true, "0 0 -1|0 1 0|1 1 0|1 0 0"},
        TStructureCase{"EmptyPairCancels", "1. e4 () e5 (1... c5) 2. Nf3", true, "0 0 -1|0 0 0|0 1 2|1 0 2"},
        // A move in a brace comment is comment text; an unclosed "{" groups nothing.
        TStructureCase{"MoveInBraces", "1. e4 {1. d4 (good)} (1. c4) e5 { Nf3", true, "0 0 -1|{}|0 1 0|1 0 0|0 0 6"}),
    CaseName);

// --- Walks that follow the brackets -----------------------------------------

// The text's own tree: the stand-in host reading it as PGN.
std::string TextsTree(const std::string& text) {
  hostsim::ResetSimGame();
  std::string error;
  EXPECT_TRUE(hostsim::LoadSimGamePgn(text, &error)) << error << " in " << text;
  const std::string pgn = hostsim::SimGamePgn();
  hostsim::ResetSimGame();
  return pgn;
}

// The proposals of the moves shown, one digit each.
std::string WalkAcceptingProposals(TInsertion& walk) {
  std::string proposals;
  walk.Start();
  EXPECT_TRUE(walk.RunToEnd([&](const TInsertion& w) {
                    if (w.Entries()[size_t(w.CurrentIndex())].Kind == rkMove)
                      proposals += char('0' + w.SelectedChoice());
                    return w.SelectedChoice();
                  })
                  .empty());
  return proposals;
}

struct TWalkCase {
  const char* Name;
  std::string Text;       // after the Opening
  const char* Proposals;  // from 12. on
};

class BracketWalkTest : public InsertionTest, public testing::WithParamInterface<TWalkCase> {};

TEST_P(BracketWalkTest, EnterAloneRebuildsTheTextsTree) {
  const TWalkCase& c = GetParam();
  const std::string text = Opening + ' ' + c.Text;
  const std::string tree = TextsTree(text);
  policy_ = cpAdd;
  ReadText(text);
  const std::string proposals = WalkAcceptingProposals(*walk_);
  EXPECT_EQ(proposals.substr(size_t(OpeningPlies)), c.Proposals);
  EXPECT_EQ(hostsim::SimGamePgn(), tree);
  EXPECT_EQ(view_.Beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BracketWalkTest,
    testing::Values(
        TWalkCase{"OneMoveSideLine", "12. Nf3 (12. Bc4) 12... Nf6 13. d3", "0120"},
        TWalkCase{"TwoMoveSideLine", "12. Nf3 (12. Bc4 Nf6) 12... Nf6 13. d3", "01020"},
        TWalkCase{"NumberLeftOut", "12. Nf3 (12. Bc4 Nf6) Nf6 13. d3", "01020"},
        TWalkCase{"TwoCloseAtOnce", "12. Nf3 Nf6 13. d3 (13. d4 exd4 (13... Nxd4)) 13... d6 14. Nd5", "00010120"},
        TWalkCase{"ThreeCloseAtOnce",
                  "12. Nf3 Nf6 13. d3 (13. d4 exd4 (13... Nxd4 14. Nxd4 (14. Nxe5 d5))) 13... d6 14. Nd5",
                  "00010101020"},
        TWalkCase{"MoveInsideAComment", "12. Nf3 {12. Bc4 was better} 12... Nf6", "00"},
        TWalkCase{"FurtherAlternatives", "12. Nf3 (12. Bc4 Nf6) (12. d4) (12. Qf4) 12... Nf6", "010332"},
        // «(12. Bc4 (12. d4) ...)»: d4 goes beside Bc4, and the text goes on in Bc4's line.
        TWalkCase{"AlternativeToASideLinesFirstMove", "12. Nf3 (12. Bc4 (12. d4) 12... Nf6 13. d3) 12... Nf6",
                  "013202"},
        TWalkCase{"CloseIntoASideLineThenABranchOfIt",
                  "12. Nf3 (12. Bc4 Nf6 (12... d5 13. exd5 (13. Bxd5)) (12... d6) 13. d3) 12... Nf6", "010101322"}),
    CaseName);

TEST_F(InsertionTest, NumbersAloneGoWrongWhereTheBracketsDoNot) {
  const std::string text = Opening + " 12. Nf3 (12. Bc4 Nf6) 12... Nf6 13. d3";
  policy_ = cpAdd;
  ReadText(text, TProposals::Numbers);
  WalkAcceptingProposals(*walk_);
  EXPECT_EQ(hostsim::SimGamePgn(), Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) *\n");
}

// --- Closing side lines: one choice leaves all, a rejection leaves none -------

struct TCloseCase {
  const char* Name;
  std::string Text;  // after the Opening; its last move is one the host rejects
  int8_t Choice;     // the one the brackets name
};

class BracketCloseTest : public InsertionTest, public testing::WithParamInterface<TCloseCase> {};

TEST_P(BracketCloseTest, RejectedMovePutsTheHostBack) {
  const TCloseCase& c = GetParam();
  policy_ = cpAdd;
  ReadText(Opening + ' ' + c.Text);
  int32_t last = int32_t(Moves().size()) - 1;
  while (Moves()[size_t(last)].Kind != rkMove) --last;
  walk_->Start();
  while (walk_->CurrentIndex() < last && view_.Beeps == 0) walk_->Perform(walk_->SelectedChoice());
  ASSERT_EQ(view_.Beeps, 0);
  // The host takes the move nowhere, so the walk proposes to skip it; the
  // player insists on the brackets' choice.
  EXPECT_EQ(walk_->SelectedChoice(), chSkip);
  const TSnapshot before = Snapshot();
  walk_->Perform(c.Choice);
  EXPECT_EQ(view_.Beeps, 1);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(walk_->CurrentIndex(), last);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BracketCloseTest,
    testing::Values(
        TCloseCase{"TwoClose", "12. Nf3 Nf6 13. d3 (13. d4 exd4 (13... Nxd4)) 13... Ke5", chExitAndContinue},
        TCloseCase{"ThreeClose", "12. Nf3 Nf6 13. d3 (13. d4 exd4 (13... Nxd4 14. Nxd4 (14. Nxe5 d5))) 13... Ke5",
                   chExitAndContinue},
        TCloseCase{"TwoCloseThenAlternative", "12. Nf3 Nf6 13. d3 (13. d4 exd4 (13... Nxd4)) (13. Ke5)",
                   chExitAndBranch},
        TCloseCase{"BackIntoTheLineBeside", "12. Nf3 (12. Bc4 (12. d4) 12... Ke5)", chExitAndContinue},
        TCloseCase{"BesideASideLinesFirstMove", "12. Nf3 (12. Bc4 (12. Ke5))", chExitAndBranch}),
    CaseName);

// --- Lone brackets -------------------------------------------------------------

// Asking about every "(" and ")" would cost a keystroke each for nothing: in
// bracket mode they go by as Enter would take them; in numbers mode they wait.
TEST_F(InsertionTest, LoneBracketsAreTakenOnTheWayWhenTheyAreTheTextsStructure) {
  const std::string text = "1. e4 (1. d4 d5) 1... e5 {good} 2. Nf3 ( 2. f4 ) *";
  for (const TProposals proposals : {TProposals::Brackets, TProposals::Numbers}) {
    Bind(CoreLookup);
    ReadText(text, proposals);
    walk_->Start();
    std::vector<std::string> shown;
    walk_->RunToEnd([&](const TInsertion& w) {
      shown.push_back(EntryText(w.GameText(), w.Entries()[size_t(w.CurrentIndex())]));
      return w.SelectedChoice();
    });
    const bool brackets = proposals == TProposals::Brackets;
    const std::string last(") *\0", 4);  // the text's end, with its NUL, is comment text
    const std::vector<std::string> expected =
        brackets ? std::vector<std::string>{"1. e4", "1. d4", "d5", "1... e5", "{good} ", "2. Nf3", "2. f4", last}
                 : std::vector<std::string>{"1. e4",   "(",      "1. d4", "d5",    ") ", "1... e5",
                                            "{good} ", "2. Nf3", "( ",    "2. f4", last};
    EXPECT_EQ(shown, expected) << brackets;
    if (brackets) {
      EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 (1. d4 d5) 1... e5 {good} 2. Nf3 (2. f4) *\n");
    }
  }
}

// --- The player departs from the text ----------------------------------------

TEST_F(InsertionTest, SkippingAWholeSideLineLeavesTheRestToGoIn) {
  const std::string main = " 12. Nf3 Nf6 13. d3 d6";
  const std::string text = Opening + " 12. Nf3 (12. Bc4 Nf6 (12... d5 13. exd5) 13. d3) 12... Nf6 13. d3 d6";
  for (const char* skipped : {"12. Bc4", "12... d5"}) {
    Bind(CoreLookup);
    ReadText(text);
    const std::string& written = walk_->GameText();
    const size_t from = written.find(skipped);
    const size_t to = std::string(skipped) == "12. Bc4" ? written.rfind(')') : written.find(')', from);
    walk_->Start();
    const std::vector<int32_t> rejected = walk_->RunToEnd([&](const TInsertion& w) {
      const size_t at = size_t(w.Entries()[size_t(w.CurrentIndex())].StartPos - 1);
      return at >= from && at < to ? int32_t(chSkip) : w.SelectedChoice();
    });
    EXPECT_TRUE(rejected.empty()) << skipped;
    const std::string expected = std::string(skipped) == "12. Bc4"
                                     ? Opening + main + " *\n"
                                     : Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) 12... Nf6 13. d3 d6 *\n";
    EXPECT_EQ(hostsim::SimGamePgn(), expected) << skipped;
  }
}

// --- Moves written inside brace comments --------------------------------------

struct TBraceCase {
  const char* Name;
  uint8_t Policy;
  const char* Pgn;
  int32_t Stops;  // entries shown after the first
};

class BraceTest : public InsertionTest, public testing::WithParamInterface<TBraceCase> {};

TEST_P(BraceTest, AMoveInACommentIsCommentText) {
  const TBraceCase& c = GetParam();
  policy_ = TCommentPolicy(c.Policy);
  ReadText("1. e4 {1. d4 is as good, 1-0 in the end} e5");
  int32_t stops = 0;
  walk_->Start();
  walk_->RunToEnd([&](const TInsertion& w) {
    stops += w.CurrentIndex() > 0;
    const bool played = w.CurrentIndex() == 0 || w.CurrentIndex() == int32_t(w.Entries().size()) - 1;
    EXPECT_EQ(w.SelectedChoice(), played ? chContinue : chComment) << w.CurrentIndex();
    return w.SelectedChoice();
  });
  EXPECT_EQ(hostsim::SimGamePgn(), std::string(c.Pgn) + "\n");
  EXPECT_EQ(stops, c.Stops);
}

INSTANTIATE_TEST_SUITE_P(Policies, BraceTest,
                         testing::Values(TBraceCase{"Add", cpAdd, "1. e4 {1. d4 is as good, 1-0 in the end} e5 *", 1},
                                         TBraceCase{"Skip", cpSkip, "1. e4 e5 *", 1},
                                         TBraceCase{"Ask", cpAsk, "1. e4 {1. d4 is as good, 1-0 in the end} e5 *", 6}),
                         CaseName);

// --- Playing sites' downloads ---------------------------------------------------

class SiteDownloadTest : public InsertionTest, public testing::WithParamInterface<TBraceCase> {};

// Clock and evaluation commands after every move: the walk stops at no comment
// made of them alone, and the host's comments never hold them.
TEST_P(SiteDownloadTest, CommandsAreNoComments) {
  const TBraceCase& c = GetParam();
  policy_ = TCommentPolicy(c.Policy);
  ReadText(
      "1. e4 {[%clk 0:03:00]} 1... e5 {[%clk 0:02:59]} 2. Nf3 $1 {[%eval 0.2] good} {second} 2... Nc6 "
      "{[%clk 0:02:58][%eval 0.3]}");
  int32_t stops = 0;
  walk_->Start();
  walk_->RunToEnd([&](const TInsertion& w) {
    stops += w.CurrentIndex() > 0;
    return w.SelectedChoice();
  });
  EXPECT_EQ(hostsim::SimGamePgn(), std::string(c.Pgn) + "\n");
  EXPECT_EQ(stops, c.Stops);
}

INSTANTIATE_TEST_SUITE_P(Policies, SiteDownloadTest,
                         testing::Values(TBraceCase{"Add", cpAdd, "1. e4 e5 2. Nf3 $1 {good second} Nc6 *", 3},
                                         TBraceCase{"Skip", cpSkip, "1. e4 e5 2. Nf3 $1 Nc6 *", 3},
                                         TBraceCase{"Ask", cpAsk, "1. e4 e5 2. Nf3 $1 {good second} Nc6 *", 4}),
                         CaseName);

// --- The comment buffer --------------------------------------------------------

// The buffer gives the host exactly what cleaning the joined texts gives.
void ExpectSameAsWrapComment(const std::vector<std::string>& texts) {
  TCommentBuffer buffer;
  std::string joined;
  for (const std::string& text : texts) {
    buffer.Append(text);
    joined += text;
    std::string wrapped = joined;
    WrapComment(wrapped);
    EXPECT_EQ(buffer.WorthKeeping(), !wrapped.empty()) << joined;
    if (buffer.WorthKeeping()) {
      EXPECT_EQ(buffer.HostText(), wrapped) << joined;
    }
  }
}

TEST(CommentBufferTest, JoinsAndCleansAsWrapCommentDoes) {
  const std::vector<std::vector<std::string>> cases = {
      {"{good} ", "1-0 "},
      {"( {", "} ) ", "x"},
      {"{a} ", "{b}"},
      {"} a", " ] ) ", "} b }"},
      {"[ ", "(", " ) "},
      {"{\xC0\xE1\xE2} ", "\xC3!"},
      {"{[", "%clk 0:03:00", "]} {a [", "%eval 1] b}"},
      {"[", "Event]"},
  };
  for (const auto& texts : cases) ExpectSameAsWrapComment(texts);

  std::mt19937 random(12);
  const std::string alphabet = " \t\n(){}[]%a1.!\xC0";
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> texts(size_t(1 + random() % 4));
    for (std::string& text : texts)
      for (size_t n = random() % 6; n > 0; --n) text += alphabet[random() % alphabet.size()];
    ExpectSameAsWrapComment(texts);
  }
}

TEST(CommentBufferTest, ClearStartsAfresh) {
  TCommentBuffer buffer;
  buffer.Append("{a} (");
  buffer.Clear();
  EXPECT_FALSE(buffer.WorthKeeping());
  buffer.Append(") b");
  EXPECT_STREQ(buffer.HostText(), "{) b}");
  buffer.Append("[%clk 0:03:00");
  buffer.Clear();
  buffer.Append("c]");
  EXPECT_FALSE(buffer.SawCommand());
  EXPECT_STREQ(buffer.HostText(), "{c}");
}

}  // namespace
