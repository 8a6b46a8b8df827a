// The insertion engine against the stand-in host's real game tree.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostsim/core/fen.h"
#include "insertion/recolour.h"
#include "insertion_fixture.h"

namespace {

using namespace insertion_test;

// --- Proposals -------------------------------------------------------------

struct TProposalCase {
  const char* Name;
  std::string Tree;
  TWhere Where;
  const char* Entry;
  int8_t Proposal;
  const char* Enabled;
  // The proposal where the text's numbers are checked against the places
  // each choice leads to; -1: the same.
  int8_t ByClock = -1;
};

class ProposalTest : public InsertionTest, public testing::WithParamInterface<TProposalCase> {};

TEST_P(ProposalTest, ProposesAndLeavesTheHostWhereItStood) {
  const TProposalCase& c = GetParam();
  for (const TProposals proposals : {TProposals::Numbers, TProposals::Brackets}) {
    Bind(CoreLookup);
    LoadTree(c.Tree, c.Where);
    ReadText(c.Entry, proposals);
    ASSERT_EQ(Moves().size(), 1u);
    const TSnapshot before = Snapshot();
    walk_->Start();
    const bool byClock = proposals == TProposals::Brackets && c.ByClock >= 0;
    EXPECT_EQ(walk_->SelectedChoice(), byClock ? c.ByClock : c.Proposal) << int(proposals);
    EXPECT_EQ(Enabled(*walk_), c.Enabled);
    EXPECT_EQ(Snapshot(), before);
  }
}

const std::string MainAfterWhite12 = Opening + " 12. Nf3 *";
const std::string MainAfterBlack12 = Opening + " 12. Nf3 Nf6 *";
const std::string SideLineBc4 = Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) *";
const TWhere InBc4After13d3{OpeningPlies, 1, 3};
const TWhere RightAfterBc4{OpeningPlies, 1, 1};
// Where a side line starts: its branching position, the host still in the line.
const TWhere WhereBc4Starts{OpeningPlies, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProposalTest,
    testing::Values(TProposalCase{"NoNumberNoSide", MainAfterWhite12, {}, "Nf6", chContinue, "110011"},
                    TProposalCase{"White12AgainAfterWhite12", MainAfterWhite12, {}, "12. Nf3", chNewBranch, "110011"},
                    TProposalCase{"Black12AfterWhite12", MainAfterWhite12, {}, "12... Nf6", chContinue, "110011"},
                    TProposalCase{"Black12AgainAfterBlack12", MainAfterBlack12, {}, "12... Nf6", chNewBranch, "110011"},
                    TProposalCase{"White13AfterBlack12", MainAfterBlack12, {}, "13. d3", chContinue, "110011"},
                    TProposalCase{"AlternativeToSideLinesFirstMove", SideLineBc4, InBc4After13d3, "12. d4",
                                  chExitAndBranch, "111111"},
                    TProposalCase{"ParentLineContinues", SideLineBc4, InBc4After13d3, "12... Nf6", chExitAndContinue,
                                  "111111"},
                    // The side line goes on past 12... Nf6: its end is 13... and "Новая ветка" here
                    // leaves it, so the clock finds 12... in the line left and 12. beside the side line.
                    TProposalCase{"ReplyToSideLinesFirstMove", SideLineBc4, RightAfterBc4, "12... Nf6", chContinue,
                                  "111111", chNewBranch},
                    TProposalCase{"AlternativeRightAfterFirstMove", SideLineBc4, RightAfterBc4, "12. d4", chNewBranch,
                                  "111111", chExitAndBranch},
                    // Naming a disabled choice: nothing stands before the start of the game.
                    TProposalCase{"StatedSideDiffersAtStart", "*", {}, "e1=Q", chNewBranch, "100011"},
                    TProposalCase{"LargestMoveNumber", MainAfterWhite12, {}, "2147483647... Nf6", chContinue, "110011"},
                    TProposalCase{"Result", MainAfterWhite12, {}, "1-0", chComment, "000011"},
                    TProposalCase{"OtherText", MainAfterWhite12, {}, "{good}", chComment, "000011"}),
    CaseName);

// --- Carrying out the choices ---------------------------------------------

struct TChoiceCase {
  const char* Name;
  std::string Tree;
  TWhere Where;
  const char* Entry;
  int8_t Choice;
  std::string Pgn;
};

class ChoiceTest : public InsertionTest, public testing::WithParamInterface<TChoiceCase> {};

TEST_P(ChoiceTest, BuildsTheTree) {
  const TChoiceCase& c = GetParam();
  LoadTree(c.Tree, c.Where);
  ReadText(c.Entry);
  walk_->Start();
  walk_->Perform(c.Choice);
  EXPECT_EQ(hostsim::SimGamePgn(), c.Pgn + "\n");
  EXPECT_EQ(view_.Beeps, 0);
  EXPECT_TRUE(walk_->Finished());
  EXPECT_EQ(view_.Closes, 1);
}

INSTANTIATE_TEST_SUITE_P(
    SixChoices, ChoiceTest,
    testing::Values(
        TChoiceCase{"Continue", MainAfterWhite12, {}, "12... Nf6", chContinue, Opening + " 12. Nf3 Nf6 *"},
        TChoiceCase{"ContinueAtTheEndOfTheLine",
                    MainAfterBlack12,
                    {OpeningPlies, 0, 0},
                    "13. d3",
                    chContinue,
                    Opening + " 12. Nf3 Nf6 13. d3 *"},
        TChoiceCase{"NewBranch", MainAfterWhite12, {}, "12. Bc4", chNewBranch, Opening + " 12. Nf3 (12. Bc4) *"},
        TChoiceCase{"NewBranchInsideSideLine", SideLineBc4, InBc4After13d3, "13. d4", chNewBranch,
                    Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3 (13. d4)) *"},
        TChoiceCase{"NewBranchAfterSideLinesFirstMoveLeavesIt", Opening + " 12. Nf3 (12. Bc4) *", RightAfterBc4,
                    "12... Nf6", chNewBranch, Opening + " 12. Nf3 (12. Bc4) 12... Nf6 *"},
        TChoiceCase{"NewBranchWhereASideLineStarts", SideLineBc4, WhereBc4Starts, "12. d4", chNewBranch,
                    Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) (12. d4) *"},
        TChoiceCase{"ExitAndContinue", SideLineBc4, InBc4After13d3, "12... Nf6", chExitAndContinue,
                    Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) 12... Nf6 *"},
        TChoiceCase{"ExitAndBranch", SideLineBc4, InBc4After13d3, "12. d4", chExitAndBranch,
                    Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) (12. d4) *"},
        TChoiceCase{"ExistingMoveIsFoundNotDoubled", SideLineBc4, InBc4After13d3, "12. Bc4", chExitAndBranch,
                    SideLineBc4},
        TChoiceCase{"Comment", MainAfterWhite12, {}, "{good}", chComment, Opening + " 12. Nf3 {good} *"},
        TChoiceCase{
            "MoveTakenAsComment", MainAfterWhite12, {}, "12... Nf6", chComment, Opening + " 12. Nf3 {12... Nf6} *"},
        TChoiceCase{"Skip", MainAfterWhite12, {}, "12... Nf6", chSkip, MainAfterWhite12},
        TChoiceCase{"AboveFiveSkips", MainAfterWhite12, {}, "12... Nf6", 9, MainAfterWhite12},
        TChoiceCase{"CastlingWithBlackToMove",
                    "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. d3 *",
                    {},
                    "O-O",
                    chContinue,
                    "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. d3 O-O *"},
        TChoiceCase{"LongCastlingWithBlackToMove",
                    Opening.substr(0, Opening.find(" 7.")) + " 7. d3 *",
                    {},
                    "O-O-O",
                    chContinue,
                    Opening.substr(0, Opening.find(" 7.")) + " 7. d3 O-O-O *"},
        TChoiceCase{"CastlingWithWhiteToMove",
                    "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 *",
                    {},
                    "O-O",
                    chContinue,
                    "1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. O-O *"}),
    CaseName);

// --- Promotions ------------------------------------------------------------

// White's b-pawn reaches b7 and Black's a-pawn a3; both promote by taking a
// rook in the corner.
const std::string WhiteToPromote = "1. a4 b5 2. axb5 a5 3. b6 a4 4. b7 a3 *";
const std::string BlackToPromote = "1. a4 b5 2. axb5 a5 3. b6 a4 4. b7 a3 5. bxa8=Q axb2 6. Qxb8 *";

struct TPromotionCase {
  const char* Name;
  bool White;
  const char* Entry;    // Windows-1251
  const char* Written;  // the promotion as the host's PGN writes it
  char Piece;           // on the promotion square afterwards, as FEN writes it
};

class PromotionTest : public InsertionTest, public testing::WithParamInterface<TPromotionCase> {};

// The square of the corner the pawn took, read off the host's board.
char PieceOnCorner(bool white) {
  const std::string fen = hostsim::ToFen(hostsim::SimGame().CurrentBoard());
  return white ? fen.front() : fen[fen.rfind('/') + 1];
}

TEST_P(PromotionTest, AcceptedIntoTheTreeAsThePieceWritten) {
  const TPromotionCase& c = GetParam();
  const std::string tree = c.White ? WhiteToPromote : BlackToPromote;
  LoadTree(tree);
  ReadText(c.Entry);
  walk_->Start();
  walk_->Perform(chContinue);
  EXPECT_EQ(view_.Beeps, 0);
  const std::string move = c.White ? " 5. bxa8" : " bxa1";
  EXPECT_EQ(hostsim::SimGamePgn(), tree.substr(0, tree.size() - 2) + move + c.Written + " *\n");
  EXPECT_EQ(PieceOnCorner(c.White), c.Piece);
}

INSTANTIATE_TEST_SUITE_P(
    WrittenForms, PromotionTest,
    testing::Values(TPromotionCase{"WhiteEqualsQ", true, "5. bxa8=Q", "=Q", 'Q'},
                    TPromotionCase{"WhiteQ", true, "5. bxa8Q", "=Q", 'Q'},
                    TPromotionCase{"WhiteBracketQ", true, "5. bxa8(Q)", "=Q", 'Q'},
                    TPromotionCase{"WhiteLowerQ", true, "5. bxa8=q", "=Q", 'Q'},
                    TPromotionCase{"WhiteEqualsRussianQueen", true, "5. bxa8=\xD4", "=Q", 'Q'},
                    TPromotionCase{"WhiteRussianQueen", true, "5. bxa8\xD4", "=Q", 'Q'},
                    TPromotionCase{"WhiteBracketRussianQueen", true, "5. bxa8(\xD4)", "=Q", 'Q'},
                    TPromotionCase{"WhiteFigurineQueen", true, "5. bxa8=\xA3", "=Q", 'Q'},
                    // Typed on a Russian keyboard: a Cyrillic "х" and "а" where the Latin ones belong.
                    TPromotionCase{"WhiteCyrillicLayout", true,
                                   "5. b\xF5\xE0"
                                   "8=\xD4",
                                   "=Q", 'Q'},
                    TPromotionCase{"WhiteCyrillicLayoutBracket", true,
                                   "5. b\xF5\xE0"
                                   "8(\xD4)",
                                   "=Q", 'Q'},
                    TPromotionCase{"WhiteWithoutNumber", true, "bxa8=Q", "=Q", 'Q'},
                    TPromotionCase{"WhiteKnight", true, "5. bxa8=N", "=N", 'N'},
                    TPromotionCase{"WhiteRussianKnight", true, "5. bxa8\xCA", "=N", 'N'},
                    TPromotionCase{"WhiteRook", true, "5. bxa8=R", "=R", 'R'},
                    TPromotionCase{"WhiteRussianBishop", true, "5. bxa8=\xD1", "=B", 'B'},
                    TPromotionCase{"BlackEqualsQ", false, "6... bxa1=Q", "=Q", 'q'},
                    TPromotionCase{"BlackQ", false, "6... bxa1Q", "=Q", 'q'},
                    TPromotionCase{"BlackBracketQ", false, "6... bxa1(Q)", "=Q", 'q'},
                    TPromotionCase{"BlackEqualsRussianQueen", false, "6... bxa1=\xD4", "=Q", 'q'},
                    TPromotionCase{"BlackRussianQueen", false, "6... bxa1\xD4", "=Q", 'q'},
                    TPromotionCase{"BlackBracketRussianQueen", false, "6... bxa1(\xD4)", "=Q", 'q'},
                    TPromotionCase{"BlackFigurineQueen", false, "6... bxa1\xA3", "=Q", 'q'},
                    TPromotionCase{"BlackCyrillicLayout", false,
                                   "6... b\xF5\xE0"
                                   "1=\xD4",
                                   "=Q", 'q'},
                    TPromotionCase{"BlackCyrillicLayoutBracket", false,
                                   "6... b\xF5\xE0"
                                   "1(\xD4)",
                                   "=Q", 'q'},
                    // The rank settles the side: the reader gives Black's codes, the walk keeps them.
                    TPromotionCase{"BlackWithoutNumber", false, "bxa1=Q", "=Q", 'q'},
                    // A number that says White: the walk recolours both codes for the side to move.
                    TPromotionCase{"BlackUnderAWhiteNumber", false, "6. bxa1=Q", "=Q", 'q'},
                    TPromotionCase{"BlackKnight", false, "6... bxa1=N", "=N", 'n'},
                    TPromotionCase{"BlackRussianKnight", false, "6... bxa1\xCA", "=N", 'n'},
                    TPromotionCase{"BlackRussianRook", false, "6... bxa1=\xCB", "=R", 'r'}),
    CaseName);

TEST_F(InsertionTest, CastlingWithoutNumberGoesToTheHostAsBlackKingE8G8) {
  LoadTree("1. e4 e5 2. Nf3 Nf6 3. Bc4 Bc5 4. d3 *");
  ReadText("O-O");
  ASSERT_EQ(Moves()[0].Side, sdNone);
  walk_->Start();
  walk_->Perform(chContinue);
  EXPECT_EQ(Moves()[0].FromFile, 5);
  EXPECT_EQ(Moves()[0].FromRank, 8);
  EXPECT_EQ(Moves()[0].ToFile, 7);
  EXPECT_EQ(Moves()[0].ToRank, 8);
  EXPECT_EQ(hostsim::SimGame().CurrentRecord().Piece, pcBlackKing);
}

TEST(RecolourTest, ConvertsCodesAndSettlesOnlyUnsidedCastlingRanks) {
  // Ranks start at 1 for RecolourToBlack and at 8 for RecolourToWhite.
  struct TCase {
    uint8_t Code, Side, ToFile, Black, BlackRank, White, WhiteRank;
  } cases[] = {
      {pcWhiteKnight, sdNone, 7, pcBlackKnight, 1, pcWhiteKnight, 8},
      {pcBlackQueen, sdNone, 7, pcBlackQueen, 1, pcWhiteQueen, 8},
      {pcNone, sdNone, 7, pcNone, 1, pcNone, 8},
      {13, sdNone, 7, 13, 1, 13, 8},
      {pcWhiteKing, sdNone, 7, pcBlackKing, 8, pcWhiteKing, 1},
      {pcBlackKing, sdNone, 3, pcBlackKing, 8, pcWhiteKing, 1},
      {pcWhiteKing, sdWhite, 7, pcBlackKing, 1, pcWhiteKing, 8},  // a stated side is not second-guessed
      {pcWhiteKing, sdNone, 6, pcBlackKing, 1, pcWhiteKing, 8},   // Kf1 is no castling
  };
  for (const TCase& c : cases) {
    thod entry;
    entry.Side = c.Side;
    entry.FromFile = 5;
    entry.ToFile = c.ToFile;
    uint8_t code = c.Code;
    entry.FromRank = entry.ToRank = 1;
    RecolourToBlack(code, entry);
    EXPECT_EQ(code, c.Black) << int(c.Code);
    EXPECT_EQ(entry.FromRank, c.BlackRank) << int(c.Code);
    EXPECT_EQ(entry.ToRank, c.BlackRank) << int(c.Code);
    code = c.Code;
    entry.FromRank = entry.ToRank = 8;
    RecolourToWhite(code, entry);
    EXPECT_EQ(code, c.White) << int(c.Code);
    EXPECT_EQ(entry.FromRank, c.WhiteRank) << int(c.Code);
    EXPECT_EQ(entry.ToRank, c.WhiteRank) << int(c.Code);
  }
}

TEST_F(InsertionTest, MoveAndCommentRefreshTheViewsDifferently) {
  ReadText("1. e4 {good}");
  walk_->Start();
  walk_->Perform(chContinue);
  EXPECT_EQ(hostsim::RefreshLog().Calls, 1);
  EXPECT_EQ(std::vector<uint8_t>(hostsim::RefreshLog().Last, hostsim::RefreshLog().Last + 3),
            (std::vector<uint8_t>{1, 1, 1}));
  walk_->Perform(chComment);
  EXPECT_EQ(hostsim::RefreshLog().Calls, 2);
  EXPECT_EQ(std::vector<uint8_t>(hostsim::RefreshLog().Last, hostsim::RefreshLog().Last + 3),
            (std::vector<uint8_t>{0, 1, 1}));
}

// --- Rejected moves --------------------------------------------------------

struct TRejectCase {
  const char* Name;
  std::string Tree;
  TWhere Where;
  const char* Entry;
  int8_t Choice;
};

class RejectTest : public InsertionTest, public testing::WithParamInterface<TRejectCase> {};

// Also with a host that writes its guesses into the move on rejecting it: the
// entry keeps what the text said.
TEST_P(RejectTest, PutsEverythingBackAndBeepsOnce) {
  const TRejectCase& c = GetParam();
  for (bool rude : {false, true}) {
    SCOPED_TRACE(rude ? "a host that writes on rejection" : "a polite host");
    Bind(CoreLookup, {rude, false});
    LoadTree(c.Tree, c.Where);
    ReadText(std::string(c.Entry) + " 13. d3");
    const thod asRead = Moves()[0];
    walk_->Start();
    walk_->SelectChoice(c.Choice);
    const TSnapshot before = Snapshot();
    const int repaints = view_.Repaints;
    const int refreshes = hostsim::RefreshLog().Calls;
    walk_->Perform(c.Choice);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(walk_->CurrentIndex(), 0);
    EXPECT_EQ(walk_->SelectedChoice(), c.Choice);
    EXPECT_EQ(view_.Beeps, 1);
    EXPECT_EQ(view_.Repaints, repaints);
    EXPECT_EQ(hostsim::RefreshLog().Calls, refreshes);
    EXPECT_EQ(view_.Closes, 0);
    EXPECT_EQ(Moves()[0].FromFile, asRead.FromFile);
    EXPECT_EQ(Moves()[0].FromRank, asRead.FromRank);
    EXPECT_EQ(Moves()[0].Promotion, asRead.Promotion);
  }
}

const std::string TwoSideLines = Opening + " 12. Nf3 (12. d4) (12. Bc4 Nf6 13. d3) *";
// 12.Bc4's line holds 12...d5 13.exd5 beside its 12...Nf6.
const std::string NestedSideLine = Opening + " 12. Nf3 (12. Bc4 Nf6 (12... d5 13. exd5) 13. d3) *";
const TWhere InBc4AfterNf6{OpeningPlies, 1, 2};
const TWhere InD5AfterD5{OpeningPlies, 1, 1, 1, 1};
const TWhere WhereD5Starts{OpeningPlies, 1, 1, 1, 0};

INSTANTIATE_TEST_SUITE_P(
    RestorePaths, RejectTest,
    testing::Values(
        TRejectCase{"ContinueFromInsideTheLine", MainAfterBlack12, {OpeningPlies, 0, 0}, "13. Ke5", chContinue},
        TRejectCase{"ContinueInSideLine", SideLineBc4, RightAfterBc4, "12... Ke5", chContinue},
        TRejectCase{"NewBranch", MainAfterWhite12, {}, "12. Ke5", chNewBranch},
        TRejectCase{"NewBranchInSideLine", SideLineBc4, InBc4After13d3, "13. Ke5", chNewBranch},
        TRejectCase{"NewBranchAtStartOfGame", MainAfterWhite12, {0, 0, 0}, "e1=Q", chNewBranch},
        TRejectCase{"NewBranchAfterFirstMoveOfSideLine", SideLineBc4, RightAfterBc4, "12... Ke5", chNewBranch},
        TRejectCase{"NewBranchWhereASideLineStarts", SideLineBc4, WhereBc4Starts, "11... Ke5", chNewBranch},
        TRejectCase{"NewBranchWhereANestedLineStarts", NestedSideLine, WhereD5Starts, "12. Ke5", chNewBranch},
        TRejectCase{"ExitAndContinue", SideLineBc4, InBc4After13d3, "12... Ke5", chExitAndContinue},
        TRejectCase{
            "ExitAndContinueFromSecondSideLine", TwoSideLines, {OpeningPlies, 2, 3}, "12... Ke5", chExitAndContinue},
        TRejectCase{"ExitAndBranch", SideLineBc4, InBc4After13d3, "12. Ke5", chExitAndBranch},
        TRejectCase{"ExitAndBranchFromSecondSideLine", TwoSideLines, {OpeningPlies, 2, 3}, "12. Ke5", chExitAndBranch},
        TRejectCase{"ExitAndContinueFromSidePly2", SideLineBc4, InBc4AfterNf6, "12... Ke5", chExitAndContinue},
        TRejectCase{"ExitAndBranchFromSidePly2", SideLineBc4, InBc4AfterNf6, "12. Ke5", chExitAndBranch},
        TRejectCase{"ExitAndContinueFromNestedLine", NestedSideLine, InD5AfterD5, "13... Ke5", chExitAndContinue},
        TRejectCase{"ExitAndBranchFromNestedLine", NestedSideLine, InD5AfterD5, "12... Ke5", chExitAndBranch},
        TRejectCase{"ExitAndBranchOnTheMainLine", MainAfterBlack12, {}, "12. Ke5", chExitAndBranch},
        TRejectCase{"MoveChoiceOnAResult", MainAfterWhite12, {}, "1-0", chContinue}),
    CaseName);

// --- The bishop that may be the c-file -------------------------------------

struct TReadingCase {
  const char* Name;
  const char* Text;  // Windows-1251
  std::string Tree;
  std::string Pgn;  // empty: rejected
};

class HostResolvedReadingTest : public InsertionTest, public testing::WithParamInterface<TReadingCase> {};

// Texts the host's position settles: «схd4» typed with the Cyrillic layout is
// c3xd4 or, when the host rejects the pawn, a bishop capture, «Схd4» the
// bishop alone; «exd» is the one pawn capture from the e-file to the d-file.
// The other reading starts from what the text said, also after a host that
// wrote its guesses into the move on rejecting the first.
TEST_P(HostResolvedReadingTest, PlaysTheReadingTheHostAccepts) {
  const TReadingCase& c = GetParam();
  for (bool rude : {false, true}) {
    SCOPED_TRACE(rude ? "a host that writes on rejection" : "a polite host");
    Bind(CoreLookup, {rude, false});
    LoadTree(c.Tree);
    ReadText(c.Text);
    ASSERT_EQ(Moves().size(), 1u);
    ASSERT_EQ(Moves()[0].Kind, rkMove);
    const thod asRead = Moves()[0];
    const TSnapshot before = Snapshot();
    walk_->Start();
    walk_->Perform(chContinue);
    if (c.Pgn.empty()) {
      EXPECT_EQ(Snapshot(), before);
      EXPECT_EQ(view_.Beeps, 1);
      EXPECT_EQ(walk_->CurrentIndex(), 0);
      EXPECT_EQ(Moves()[0].FromFile, asRead.FromFile);
      EXPECT_EQ(Moves()[0].FromRank, asRead.FromRank);
    } else {
      EXPECT_EQ(hostsim::SimGamePgn(), c.Pgn + "\n");
      EXPECT_EQ(view_.Beeps, 0);
    }
  }
}

constexpr char LowerCxd4[] =
    "\xF1\xF5"
    "d4",
               UpperCxd4[] =
                   "\xD1\xF5"
                   "d4";

INSTANTIATE_TEST_SUITE_P(
    CyrillicC, HostResolvedReadingTest,
    testing::Values(TReadingCase{"OnlyThePawn", LowerCxd4, "1. c3 d5 2. Nf3 d4 *", "1. c3 d5 2. Nf3 d4 3. cxd4 *"},
                    TReadingCase{"OnlyTheBishop", LowerCxd4, "1. b3 d5 2. Bb2 d4 *", "1. b3 d5 2. Bb2 d4 3. Bxd4 *"},
                    TReadingCase{"BothPreferThePawn", LowerCxd4, "1. d3 d5 2. Be3 e5 3. c3 d4 *",
                                 "1. d3 d5 2. Be3 e5 3. c3 d4 4. cxd4 *"},
                    TReadingCase{"BlackPawn", LowerCxd4, "1. d4 c5 2. Nf3 *", "1. d4 c5 2. Nf3 cxd4 *"},
                    TReadingCase{"Neither", LowerCxd4, "1. e4 d5 *", ""},
                    TReadingCase{"UppercaseIsNoPawn", UpperCxd4, "1. c3 d5 2. Nf3 d4 *", ""},
                    TReadingCase{"UppercaseBishop", UpperCxd4, "1. d3 d5 2. Be3 e5 3. c3 d4 *",
                                 "1. d3 d5 2. Be3 e5 3. c3 d4 4. Bxd4 *"}),
    CaseName);

// Two e-pawns that can both take on the d-file: no one move.
const std::string TwoCapturesToD = "1. d4 e5 2. dxe5 d5 3. e4 Qd6 *";

INSTANTIATE_TEST_SUITE_P(ShortPawnCaptures, HostResolvedReadingTest,
                         testing::Values(TReadingCase{"White", "exd", "1. e4 d5 *", "1. e4 d5 2. exd5 *"},
                                         TReadingCase{"Black", "d:e", "1. e4 d5 2. d4 *", "1. e4 d5 2. d4 dxe4 *"},
                                         TReadingCase{"Numbered", "4. ed", "1. d4 e5 2. dxe5 d5 3. e4 Qd7 *",
                                                      "1. d4 e5 2. dxe5 d5 3. e4 Qd7 4. exd5 *"},
                                         TReadingCase{"TwoCaptures", "4. ed", TwoCapturesToD, ""},
                                         TReadingCase{"NoCapture", "d:e", "1. e4 e5 *", ""}),
                         CaseName);

// --- Latin letters for the Russian ones -------------------------------------

class LookAlikeTest : public InsertionTest, public testing::WithParamInterface<TReadingCase> {};

// A Russian text typed with Latin "C", "K" and "Kp", every proposal accepted:
// the bishop, knight and king it means, or the other reading of the letter
// where the host's position rejects the first.
TEST_P(LookAlikeTest, GivesTheAuthorsGame) {
  const TReadingCase& c = GetParam();
  LoadTree(c.Tree);
  ReadText(c.Text);
  walk_->Start();
  EXPECT_EQ(walk_->RunToEnd(), std::vector<int32_t>{});
  EXPECT_EQ(hostsim::SimGamePgn(), c.Pgn + "\n");
  EXPECT_EQ(view_.Beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, LookAlikeTest,
                         testing::Values(TReadingCase{"BishopKnightKing", "1. e4 e5 2. Cc4 Kf6 3. Kpe2", "*",
                                                      "1. e4 e5 2. Bc4 Nf6 3. Ke2 *"},
                                         TReadingCase{"KingWhereNoKnightGoes",
                                                      "1. e4 e5 2. \xCA"
                                                      "f3 \xCA"
                                                      "c6 3. Ke2",
                                                      "*", "1. e4 e5 2. Nf3 Nc6 3. Ke2 *"},
                                         TReadingCase{"CFileWhereNoBishopGoes",
                                                      "1. d4 d5 2. \xCA"
                                                      "f3 \xCA"
                                                      "f6 3. Cc4",
                                                      "*", "1. d4 d5 2. Nf3 Nf6 3. c4 *"},
                                         TReadingCase{"BishopCapture", "1. e4 e5 2. Cc4 d6 3. C:f7+ Kp:f7", "*",
                                                      "1. e4 e5 2. Bc4 d6 3. Bxf7+ Kxf7 *"}),
                         CaseName);

// --- Comments and the walk -------------------------------------------------

struct TPolicyCase {
  const char* Name;
  uint8_t Policy;
  int32_t EntryAfterThreeMoves;
  const char* Pgn;
};

class PolicyTest : public InsertionTest, public testing::WithParamInterface<TPolicyCase> {};

TEST_P(PolicyTest, CommentsFollowThePolicyResultsNever) {
  const TPolicyCase& c = GetParam();
  policy_ = TCommentPolicy(c.Policy);
  ReadText("1.e4 e5 2.Nf3 {good} Nc6 1-0");
  ASSERT_EQ(Moves().size(), 6u);
  walk_->Start();
  for (int i = 0; i < 3; ++i) walk_->Perform(chContinue);
  EXPECT_EQ(walk_->CurrentIndex(), c.EntryAfterThreeMoves);
  EXPECT_EQ(walk_->SelectedChoice(), walk_->CurrentIndex() == 3 ? chComment : chContinue);
  for (int guard = 0; walk_->CurrentIndex() < 5 && guard < 5; ++guard) walk_->Perform(walk_->SelectedChoice());
  // The result waits for the user whatever the policy.
  EXPECT_EQ(walk_->SelectedChoice(), chComment);
  EXPECT_EQ(Enabled(*walk_), "000011");
  EXPECT_EQ(view_.Closes, 0);
  walk_->Perform(walk_->SelectedChoice());
  EXPECT_EQ(view_.Closes, 1);
  EXPECT_EQ(hostsim::SimGamePgn(), std::string(c.Pgn) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Policies, PolicyTest,
                         testing::Values(TPolicyCase{"Add", cpAdd, 4, "1. e4 e5 2. Nf3 {good} Nc6 {1-0} *"},
                                         TPolicyCase{"Skip", cpSkip, 4, "1. e4 e5 2. Nf3 Nc6 {1-0} *"},
                                         TPolicyCase{"Ask", cpAsk, 3, "1. e4 e5 2. Nf3 {good} Nc6 {1-0} *"},
                                         TPolicyCase{"UnknownValueAsks", 7, 3, "1. e4 e5 2. Nf3 {good} Nc6 {1-0} *"}),
                         CaseName);

TEST_F(InsertionTest, FirstEntryCommentAlwaysWaits) {
  for (TCommentPolicy policy : {cpAsk, cpAdd, cpSkip}) {
    Bind(CoreLookup);
    policy_ = policy;
    ReadText("{intro} 1. e4");
    walk_->Start();
    EXPECT_EQ(walk_->CurrentIndex(), 0) << int(policy);
    EXPECT_EQ(walk_->SelectedChoice(), chComment) << int(policy);
    walk_->Perform(chComment);
    walk_->Perform(chContinue);
    EXPECT_EQ(hostsim::SimGamePgn(), "{intro} 1. e4 *\n") << int(policy);
  }
}

TEST_F(InsertionTest, CommentsInARowAreJoinedAndAMoveStartsAfresh) {
  ReadText("1. e4 {good} 1-0");
  walk_->Start();
  walk_->Perform(chContinue);
  walk_->Perform(chComment);
  walk_->Perform(chComment);
  // Cleaned as one text: the inner closing brace goes, the outer pair stays.
  EXPECT_EQ(hostsim::SimGame().Current().Comment(), "{good 1-0}");
  EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 {good 1-0} *\n");

  Bind(CoreLookup);
  policy_ = cpAdd;
  ReadText("1. e4 {first} e5 {second}");
  walk_->Start();
  walk_->Perform(chContinue);
  walk_->Perform(chContinue);
  EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 {first} e5 {second} *\n");
}

// A player who takes every move for a move, even one the walk proposes as text.
int32_t InsistOnMoves(const TInsertion& w) {
  return w.Entries()[size_t(w.CurrentIndex())].Kind == rkMove ? int32_t(chContinue) : w.SelectedChoice();
}

TEST_F(InsertionTest, CommentsOutliveARejectedMove) {
  policy_ = cpAdd;
  ReadText("1. e4 {a} Kh5 {b}");
  walk_->Start();
  EXPECT_EQ(walk_->RunToEnd(InsistOnMoves), std::vector<int32_t>{2});
  EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 {a b} *\n");
}

// The host's comment calls, counted on their way to the stand-in host.
int CommentCalls = 0;
void HOSTCALL CountedSetComment(const char* text) {
  ++CommentCalls;
  reinterpret_cast<THostSetComment>(CoreLookup(idHostSetComment))(text);
}
intptr_t HOSTCALL LookupCountingComments(int32_t id) {
  return id == idHostSetComment ? reinterpret_cast<intptr_t>(&CountedSetComment) : CoreLookup(id);
}

// Walked without stops, each run of comments and results reaches the host
// once, before the next move or at the end; a player who stops at every entry
// sees the comment joined so far in the host each time, and both build one game.
TEST_F(InsertionTest, ARunWithoutStopsReachesTheHostOnce) {
  const std::string text = "1. e4 {a} e5 {b} 1-0 {c} 0-1";
  const std::string pgn = "1. e4 {a} e5 {b 1-0 c 0-1} *\n";
  Bind(LookupCountingComments);
  CommentCalls = 0;
  ReadText(text);
  walk_->Start();
  EXPECT_TRUE(walk_->RunToEnd().empty());
  EXPECT_EQ(CommentCalls, 2);
  EXPECT_EQ(hostsim::SimGamePgn(), pgn);

  Bind(LookupCountingComments);
  CommentCalls = 0;
  ReadText(text);
  walk_->Start();
  const std::vector<std::string> seen = {"", "", "{a}", "", "{b}", "{b 1-0}", "{b 1-0 c}"};
  for (const std::string& comment : seen) {
    EXPECT_EQ(hostsim::SimGame().Current().Comment(), comment) << "at entry " << walk_->CurrentIndex();
    walk_->Perform(walk_->SelectedChoice());
  }
  EXPECT_TRUE(walk_->Finished());
  EXPECT_EQ(CommentCalls, 5);
  EXPECT_EQ(hostsim::SimGamePgn(), pgn);

  // A move that goes elsewhere in the tree sends it first, to the move it follows.
  Bind(LookupCountingComments);
  ReadText("1. e4 e5 {x} (1... c5) 2. Nf3");
  walk_->Start();
  EXPECT_TRUE(walk_->RunToEnd().empty());
  EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 e5 {x} (1... c5) 2. Nf3 *\n");

  // Moves the host refuses within the run do not send it either.
  Bind(LookupCountingComments);
  CommentCalls = 0;
  policy_ = cpAdd;
  ReadText("1. e4 {a} Kh5 {b} Kh5 {c} e5");
  walk_->Start();
  EXPECT_EQ(walk_->RunToEnd(InsistOnMoves), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(CommentCalls, 1);
  EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 {a b c} e5 *\n");
}

TEST_F(InsertionTest, ListEndingOnAPolicyHandledCommentCloses) {
  for (TCommentPolicy policy : {cpAdd, cpSkip}) {
    Bind(CoreLookup);
    policy_ = policy;
    ReadText("1. e4 {end}");
    walk_->Start();
    walk_->Perform(chContinue);
    EXPECT_EQ(view_.Closes, 1) << int(policy);
    EXPECT_TRUE(walk_->Finished()) << int(policy);
  }
}

TEST_F(InsertionTest, BracketWithoutWordsKeepsTheMovesComment) {
  LoadTree(Opening + " 12. Nf3 {kept} *");
  ReadText(") 12... Nf6");
  walk_->Start();
  walk_->Perform(chComment);
  walk_->Perform(chContinue);
  EXPECT_EQ(hostsim::SimGamePgn(), Opening + " 12. Nf3 {kept} Nf6 *\n");
}

TEST_F(InsertionTest, EachEntryShownIsSelectedAndTheStripRepainted) {
  ReadText("1. e4 e5 {x}");
  walk_->Start();
  walk_->Perform(chContinue);
  walk_->Perform(chContinue);
  const std::vector<std::pair<int32_t, int32_t>> expected = {{Moves()[0].StartPos - 1, Moves()[0].EndPos - 1},
                                                             {Moves()[1].StartPos - 1, Moves()[1].EndPos - 1},
                                                             {Moves()[2].StartPos - 1, Moves()[2].EndPos - 1}};
  EXPECT_EQ(view_.Selections, expected);
  EXPECT_EQ(expected.front().first, 0);
  EXPECT_EQ(expected.back().second, int32_t(walk_->GameText().size()));
  // The first entry is painted with the window; the others by the engine.
  EXPECT_EQ(view_.Repaints, 2);
}

// Written as the host writes them, side lines rebuild by move numbers alone too.
TEST_F(InsertionTest, RebuildsSideLinesWrittenAsPgnWritesThem) {
  const std::string tree = Opening +
                           " 12. Nf3 (12. Bc4 Nf6 (12... d5 13. exd5 Nd4) 13. d3) (12. d4 exd4 13. Nf3) "
                           "12... Nf6 {main} 13. d3 (13. d4 $1 d5 14. dxe5) 13... d6 *\n";
  for (TProposals proposals : {TProposals::Brackets, TProposals::Numbers}) {
    Bind(CoreLookup);
    ReadText(Opening +
                 " 12. Nf3 (12. Bc4 Nf6 (12... d5 13. exd5 Nd4) 13. d3) (12. d4 exd4 13. Nf3) 12... Nf6 "
                 "{main} 13. d3 (13. d4! d5 14. dxe5) 13... d6 *",
             proposals);
    walk_->Start();
    EXPECT_TRUE(walk_->RunToEnd().empty());
    EXPECT_EQ(hostsim::SimGamePgn(), tree);
  }
}

// --- Lists and hosts that offer nothing ------------------------------------

// A host whose steps back and jumps do not move cannot be climbed out of a
// side line: leaving the nested line for 13.d3, the walk gives up climbing
// instead of trying for ever, and goes on.
TEST_F(InsertionTest, AHostWhoseNavigationStaysDoesNotHoldTheWalkForEver) {
  ReadText(Opening + " 12. Nf3 (12. Bc4 Nf6 (12... d5 13. exd5 Nd4) 13. d3) 12... Nf6 *");
  walk_->Start();
  const auto currentText = [&] {
    const thod& entry = Moves()[size_t(walk_->CurrentIndex())];
    return walk_->GameText().substr(size_t(entry.StartPos - 1), size_t(entry.EndPos - entry.StartPos));
  };
  while (!walk_->Finished() && currentText().rfind("13. d3", 0) != 0) walk_->Perform(walk_->SelectedChoice());
  ASSERT_FALSE(walk_->Finished());
  ASSERT_EQ(walk_->SelectedChoice(), chExitAndContinue);
  const int32_t d3 = walk_->CurrentIndex();
  hostsim::SetHostManners({false, true});
  walk_->Perform(chExitAndContinue);
  EXPECT_GT(walk_->CurrentIndex(), d3);
  EXPECT_NE(hostsim::SimGamePgn().find("(12. Bc4 Nf6 (12... d5 13. exd5 Nd4"), std::string::npos);
}

TEST_F(InsertionTest, EmptyListClosesAtOnceAndReadsNothing) {
  LoadTree(MainAfterWhite12);
  const TSnapshot before = Snapshot();
  // Even an empty clipboard leaves its NUL to read: only no text at all has no entries.
  walk_ = std::make_unique<TInsertion>(api_, view_, policy_, std::string());
  ASSERT_TRUE(Moves().empty());
  walk_->Start();
  EXPECT_EQ(view_.Closes, 1);
  EXPECT_TRUE(walk_->Finished());
  walk_->Perform(chContinue);
  walk_->Perform(chComment);
  walk_->ShowEntry(0);
  walk_->Propose();
  EXPECT_TRUE(view_.Selections.empty());
  EXPECT_EQ(view_.Beeps, 0);
  EXPECT_EQ(view_.Closes, 1);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(InsertionTest, HostWithoutEntriesRejectsMovesAndStillWalks) {
  Bind(LookupNothing);
  ReadText("1. e4 {good} e5");
  walk_->Start();
  // No choice places the move where the host takes it.
  EXPECT_EQ(walk_->SelectedChoice(), chSkip);
  walk_->Perform(chContinue);
  EXPECT_EQ(view_.Beeps, 1);
  EXPECT_EQ(walk_->CurrentIndex(), 0);
  walk_->Perform(chNewBranch);
  walk_->Perform(chExitAndContinue);
  walk_->Perform(chExitAndBranch);
  EXPECT_EQ(view_.Beeps, 4);
  walk_->Perform(chSkip);
  walk_->Perform(chComment);
  walk_->Perform(chSkip);
  EXPECT_TRUE(walk_->Finished());
  EXPECT_EQ(hostsim::SimGamePgn(), "*\n");
}

TEST_F(InsertionTest, HostWithoutAddMoveRejectsBeforeAsking) {
  Bind(LookupWithoutAddMove);
  ReadText("1. e4");
  walk_->Start();
  walk_->Perform(chContinue);
  EXPECT_EQ(view_.Beeps, 1);
  EXPECT_EQ(walk_->CurrentIndex(), 0);
  EXPECT_EQ(hostsim::SimGamePgn(), "*\n");
}

}  // namespace
