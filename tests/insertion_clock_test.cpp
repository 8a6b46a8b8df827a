// The text's clock: the move numbers a text gives its moves, and walks that
// keep their place in the game by them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insertion/text_clock.h"
#include "insertion_fixture.h"
#include "reader/read_game_text.h"

namespace {

using namespace insertion_test;

// --- The clock ----------------------------------------------------------------

// Per move entry: "12w" or "12b" for the number and side the clock gives it,
// "!" after a mended slip, "-" for none, "x" outside the game.
std::string DescribeClock(const std::string& text) {
  const thody entries = ReadGameText(text);
  const TTextStructure structure(text, entries);
  const TTextClock clock(text, entries, structure);
  std::string s;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].Kind != rkMove) continue;
    if (!s.empty()) s += ' ';
    const TClockTick* tick = clock.Tick(i);
    if (clock.OutsideGame(i))
      s += 'x';
    else if (!tick)
      s += '-';
    else
      s += std::to_string(tick->Ply / 2) + (tick->Ply % 2 ? "b" : "w") + (tick->Recounted ? "!" : "");
  }
  return s;
}

struct TClockCase {
  const char* Name;
  const char* Text;
  const char* Clock;
};

class ClockTest : public testing::TestWithParam<TClockCase> {};

TEST_P(ClockTest, NumbersWrittenOrCounted) {
  const TClockCase& c = GetParam();
  EXPECT_EQ(DescribeClock(std::string(c.Text) + '\0'), c.Clock);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClockTest,
    testing::Values(
        TClockCase{"NoNumbersNoClock", "e4 e5 Nf3", "- - -"},
        TClockCase{"CountedOn", "1. e4 e5 2. Nf3 Nc6", "1w 1b 2w 2b"},
        TClockCase{"NumberWithoutDots", "12 Nf3 Nf6 13 d3", "12w 12b 13w"},
        TClockCase{"BlackFirst", "12... Nf6 13. d3 d5", "12b 13w 13b"},
        TClockCase{"SideLineHasItsOwnClock", "1. e4 e5 (1... c5 2. Nf3) Nf6 2. Nf3", "1w 1b 1b 2w 2w 2w"},
        TClockCase{"UnnumberedAlternative", "1. e4 (d4 d5) e5", "1w 1w 1b 1b"},
        TClockCase{"SquareBracketsAreSideLines", "1. e4 [1. d4 d5] e5", "1w 1w 1b 1b"},
        // "exd9" is lost: the next number changes the side, so it is no slip.
        TClockCase{"LostMoveKeepsTheWrittenNumbers", "1. e4 e5 2. Nf3 Nc6 3. d4 exd9 4. Nxd4 Nf6 5. Nc3",
                   "1w 1b 2w 2b 3w 4w 4b 5w"},
        // An unread token of notation alone takes its place on the clock; a word does not.
        TClockCase{"UnreadCaptureCounts", "1. e4 e5 2. Nf3 Nc6 3. d4 exd9 Nxd4", "1w 1b 2w 2b 3w 4w"},
        TClockCase{"UnreadNumberedMoveCounts", "1.b4 e5 2.a3 d5 3.Bb2 b5 4.e9 e4 5.Bb5", "1w 1b 2w 2b 3w 3b 4b 5w"},
        TClockCase{"AWordIsNoLostMove", "1. e4 e5 2. Nf3 Nc6 3. d4 good exd4", "1w 1b 2w 2b 3w 3b"},
        TClockCase{"FileLettersInAWordAreNoLostMove", "1. e4 e5 2. Nf3 Nc6 3. d4 each exd4", "1w 1b 2w 2b 3w 3b"},
        TClockCase{"SlipMendedByTheNextNumber", "1. e4 e5 2. Nf3 Nc6 2. Bc4 Bc5 4. c3", "1w 1b 2w 2b 3w! 3b 4w"},
        TClockCase{"SlipForBlack", "1. e4 e5 2. Nf3 1... Nc6 3. Bc4", "1w 1b 2w 2b! 3w"},
        TClockCase{"SlipWithoutANextNumberStands", "1. e4 e5 2. Nf3 Nc6 2. Bc4 Bc5", "1w 1b 2w 2b 2w 2b"},
        TClockCase{"WordsBeforeItMakeNoSlip", "1. e4 e5 2. Nf3 Nc6 or 2. Bc4 Bc5 4. c3", "1w 1b 2w 2b 2w 2b 4w"},
        TClockCase{"TitleBeforeTheFirstMove", "Attack on d4! 1. e4 c5", "x 1w 1b"},
        TClockCase{"MovesRightBeforeTheFirstNumberCountBack", "Nf3 25. Rxe6 Kxe6", "24b 25w 25b"},
        TClockCase{"CountingBackStopsAtTheFirstMove", "d4 e4 e5 2. Nf3", "x 1w 1b 2w"},
        TClockCase{"ProseBeforeTheFirstNumber", "After e4 e5 the game went 2. Nf3 Nc6", "x x 2w 2b"},
        TClockCase{"CommentaryAfterTheResult", "1. e4 e5 1-0 Later 2. Nf3 was found", "1w 1b x"},
        TClockCase{"ResignationEndsTheGame", "1. e4 e5 2. f4 exf4 3. Bc4 Qh4+ White resigned, as 4. Kf1 b5 wins",
                   "1w 1b 2w 2b 3w 3b x x"},
        TClockCase{"ResignationInRussian",
                   "1. e4 e5 2. f4 exf4 3. Bc4 Qh4+ \xC1\xE5\xEB\xFB\xE5 \xF1\xE4\xE0\xEB\xE8\xF1\xFC: 4. Kf1 b5",
                   "1w 1b 2w 2b 3w 3b x x"},
        TClockCase{"ResignationInASideLineEndsNothing", "1. e4 e5 (1... f6 2. d4 and Black resigns) 2. Nf3",
                   "1w 1b 1b 2w 2w"},
        TClockCase{"ResultInASideLineEndsNothing", "1. e4 (1. d4 1-0) 1... e5", "1w 1w 1b"},
        TClockCase{"TagPairIsNoSideLine", "[Event \"e4\"] 1. e4 e5", "1w 1b"},
        TClockCase{"HeaderResultEndsNothing", "[Result \"1-0\"] 1. e4 e5 1-0 2. Nf3", "1w 1b x"}),
    CaseName);

// --- Walks --------------------------------------------------------------------

struct TClockWalkCase {
  const char* Name;
  std::string Start;  // the host's game, standing at its end; empty: a new game
  std::string Text;
  std::string Pgn;
  // The proposal for every entry shown, one digit each.
  const char* Proposals;
};

class ClockWalkTest : public InsertionTest, public testing::WithParamInterface<TClockWalkCase> {};

// Every proposal accepted, as a player pressing Enter would.
TEST_P(ClockWalkTest, EnterBuildsTheGameTheTextMeans) {
  const TClockWalkCase& c = GetParam();
  if (!c.Start.empty()) LoadTree(c.Start);
  policy_ = cpAdd;
  ReadText(c.Text);
  walk_->Start();
  std::string proposals;
  const std::vector<int32_t> rejected = walk_->RunToEnd([&](const TInsertion& w) {
    proposals += char('0' + w.SelectedChoice());
    return w.SelectedChoice();
  });
  EXPECT_TRUE(rejected.empty());
  EXPECT_EQ(view_.Beeps, 0);
  EXPECT_EQ(hostsim::SimGamePgn(), c.Pgn + "\n");
  EXPECT_EQ(proposals, c.Proposals);
}

const std::string Ruy = "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5";
const std::string Italian = "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. d3 Be7 5. O-O";
const std::string Fragment = "[FEN \"8/5k2/4b3/8/8/8/5PPP/3QR1K1 w - - 0 1\"]\n";

INSTANTIATE_TEST_SUITE_P(
    Texts, ClockWalkTest,
    testing::Values(
        // «ed» unread: 4. Nxd4 is White's, and no place is White's 4th.
        TClockWalkCase{"LostToken", "", "1. e4 e5 2. Nf3 Nc6 3. d4 eksd4 4. Nxd4 Nf6 5. Nc3 Bb4",
                       "1. e4 e5 2. Nf3 Nc6 3. d4 {eksd4} *", "000005555"},
        // «4.e9» unread: «e4» after it is Black's, and White's e4 would be wrong.
        TClockWalkCase{"LostNumberedToken", "", "1.b4 e5 2.a3 d5 3.Bb2 b5 4.e9 e4 5.Bb5 c6",
                       "1. b4 e5 2. a3 d5 3. Bb2 b5 {4.e9} *", "000000555"},
        TClockWalkCase{"AuthorsWrongMove", "", Ruy + " 7. Bc4-b3 d6 8. c3 O-O", Ruy + " *", "0000000000005555"},
        TClockWalkCase{"SideLineInProse", "", Italian + " d6 A simple 5... h6 was better. 6. h3 O-O",
                       Italian + " d6 {A simple} (5... h6 {was better.}) 6. h3 O-O *", "0000000000120"},
        TClockWalkCase{"SquareBrackets", "",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 [Better are 4. Bxc6 dxc6 or 4. Bc4 Nf6] 4... Nf6 "
                       "5. O-O Be7",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 {Better are} (4. Bxc6 dxc6 {or}) (4. Bc4 Nf6) "
                       "4... Nf6 5. O-O Be7 *",
                       "00000001030200"},
        TClockWalkCase{"MovesInTheTitle", "", "Attack on d4! 1.e4 c5 2.Nf3 d6 3.d4 cxd4",
                       "{Attack on d4!} 1. e4 c5 2. Nf3 d6 3. d4 cxd4 *", "4000000"},
        TClockWalkCase{"MovesAfterTheResult", "",
                       "1. e4 e5 2. f4 g5 1-0 After the game White found 3. fxg5 with a big plus.",
                       "1. e4 e5 2. f4 g5 {1-0 After the game White found 3. fxg5 with a big plus.} *", "00004"},
        // A playing site's download: its header's result is no end of the game.
        TClockWalkCase{"HeaderAndClocks", "",
                       "[Event \"Casual\"]\n[Result \"1-0\"]\n\n1. e4 { [%clk 0:03:00] } 1... e5 { [%clk 0:02:59] } "
                       "2. Qh5 $6 { [%clk 0:02:58] } 1-0",
                       "{Event \"Casual\"] [Result \"1-0\"} 1. e4 e5 2. Qh5 $6 {1-0} *", "40004"},
        TClockWalkCase{"NoNumbersAsBefore", "", "e4 e5 Nf3 Nc6 Bc4", "1. e4 e5 2. Nf3 Nc6 3. Bc4 *", "00000"},
        TClockWalkCase{"FragmentIntoASetUpPosition", Fragment + "*", "25. Rxe6 Kxe6 26. Qg4+",
                       "[SetUp \"1\"]\n" + Fragment + "\n1. Rxe6 Kxe6 2. Qg4+ *", "000"},
        // A text that starts at 1. keeps the host's numbers though its first move fits nowhere.
        TClockWalkCase{"StartLostTiesNothing", "", "1. Ke2 e5 2. Nf3 Nc6", "*", "5555"},
        // After the moves lost from 6. Bg5-h4 to 7... g5, «6. h3» looks back at them: it would
        // fit, but it is an idea, not the way back in step.
        TClockWalkCase{"LookingBackIsNoWayBack", "", Italian + " d6 6. Bg5-h4 h6 7. Bh4 g5 Another idea was 6. h3",
                       Italian + " d6 {Another idea was} *", "000000000055555"},
        // The prose side line goes on with 5... h6 although words stand before it: the
        // game's own 5th move for Black is written later.
        TClockWalkCase{"ProseSideLineGoesOn", "",
                       "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. d3 Elsewhere 4. c3 was played, and then "
                       "4... d6 5. d4 followed. 4... Be7 5. O-O",
                       "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. d3 {Elsewhere} (4. c3 {was played, and then} d6 "
                       "5. d4 {followed.}) 4... Be7 5. O-O *",
                       "000000010020"},
        // Moves in the prose before the first number are no game; nor is a fragment
        // whose numbers nothing ties to the host's.
        TClockWalkCase{"FirstMovesCountedBack", "", "e4 e5 2.Nf3 Nc6", "1. e4 e5 2. Nf3 Nc6 *", "0000"},
        TClockWalkCase{"ProseBeforeTheFirstNumber", "", "After e4 e5 the game went 2. Nf3 Nc6",
                       "{After e4 e5 the game went} *", "455"},
        TClockWalkCase{"FirstMovesAlreadyThere", "1. e4 e5 2. Nf3 *", "1. e4 e5 2. Nf3 Nc6 3. Bb5",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 *", "55100"},
        TClockWalkCase{"TypoInANumber", "", Italian + " O-O 6. Re1 d6 6. h3 h6 8. a3",
                       Italian + " O-O 6. Re1 d6 7. h3 h6 8. a3 *", "000000000000000"},
        // No later number mends 6. h3: it fits nowhere, and 6... h6, counted on from it, has no
        // place either, though beside 6... d6 the host would take it.
        TClockWalkCase{"SlipAtTheEnd", "", Italian + " O-O 6. Re1 d6 6. h3 h6", Italian + " O-O 6. Re1 d6 *",
                       "00000000000055"},
        // Books set the game's moves on lines of their own and tell side lines in their
        // sentences: a move named in a sentence at a place the text also writes at the
        // start of a line does not go on with the game, before that line or after it.
        TClockWalkCase{"LineToldBeforeTheGamesMove", "",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6\nWhite cannot win a pawn by 4.Bxc6 dxc6 5.Nxe5 "
                       "because of 5...Qd4.\n4. Ba4 Nf6\n5. O-O Be7\n",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 {White cannot win a pawn by because of .} 4. Ba4 Nf6 "
                       "5. O-O Be7 *",
                       "00000055550000"},
        TClockWalkCase{"BlacksMoveToldFirst", "",
                       "1. e4 e5 2. f4 d6 3. Bc4 c6 4. Nf3 Bg4\n5. fxe5\nBlack only had to find 5... d5!, "
                       "and then 6. Bd3.\n5... dxe5 6. Bxf7+ Kxf7\n",
                       "1. e4 e5 2. f4 d6 3. Bc4 c6 4. Nf3 Bg4 5. fxe5 {Black only had to find , and then .} "
                       "dxe5 6. Bxf7+ Kxf7 *",
                       "00000000055000"},
        TClockWalkCase{"NamedAfterTheGamesMove", "",
                       "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. Ng5 d5\n5. exd5 Nxd5\nWhite has two ways, 6. Nxf7 "
                       "and 6. d4.\n6. Nxf7\nEarlier 6. d4 was preferred.\n6... Kxf7 7. Qf3+ Ke6\n",
                       "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nf6 4. Ng5 d5 5. exd5 Nxd5 {White has two ways, and .} 6. Nxf7 "
                       "{Earlier} (6. d4 {was preferred.}) 6... Kxf7 7. Qf3+ Ke6 *",
                       "00000000005501200"},
        // A PGN wrapped at a side line's move: the game's move after a comment in braces is
        // no mention.
        TClockWalkCase{"WrappedSideLineNamesNothing", "",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 (4... d6\n5. c3 {also good}) {White castles} "
                       "5. O-O Be7",
                       "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 (4... d6 5. c3 {also good White castles}) 5. O-O "
                       "Be7 *",
                       "000000001020"},
        // A bracket after the line's last move holds what the author expects next.
        TClockWalkCase{"BracketAfterTheLastMoveIsNoGame", "", "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 (4. Qxf7#) 1-0",
                       "1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 {1-0} *", "00000054"},
        TClockWalkCase{"BracketBeforeTheGamesMoveIsNoGame", "", "1. e4 e5 2. Nf3 (2... Nc6 3. Bb5) 2... Nc6 3. Bc4",
                       "1. e4 e5 2. Nf3 Nc6 3. Bc4 *", "0005500"},
        TClockWalkCase{"SquareBracketsThreeDeep", "",
                       Opening + " 12. Nf3 Nf6 13. d3 [13. d4 exd4 [13... Nxd4 14. Nxd4 [14. Nxe5 d5]]] 13... d6",
                       Opening + " 12. Nf3 Nf6 13. d3 (13. d4 exd4 (13... Nxd4 14. Nxd4 (14. Nxe5 d5))) 13... d6 *",
                       "00000000000000000000000001010102"}),
    CaseName);

// The walk says where the text's numbers fell out of step with the game and
// where they agree again.
TEST_F(InsertionTest, LostRunsTellWhereTheWalkIsBackInStep) {
  ReadText("1. e4 e5 2. Nf3 Nc6 2. Bc4 Bc5 4. c3 Nf6 5. Ke5 5. d4 exd4");
  walk_->Start();
  walk_->RunToEnd();
  ASSERT_EQ(walk_->LostRuns().size(), 2u);
  const TLostRun& slip = walk_->LostRuns()[0];
  EXPECT_TRUE(slip.Recounted);
  EXPECT_EQ(EntryText(walk_->GameText(), Moves()[size_t(slip.From)]), "2. Bc4");
  EXPECT_EQ(EntryText(walk_->GameText(), Moves()[size_t(slip.BackAt)]), "4. c3");
  const TLostRun& lost = walk_->LostRuns()[1];
  EXPECT_FALSE(lost.Recounted);
  EXPECT_EQ(EntryText(walk_->GameText(), Moves()[size_t(lost.From)]), "5. Ke5");
  EXPECT_EQ(lost.To, lost.From);
  EXPECT_EQ(EntryText(walk_->GameText(), Moves()[size_t(lost.BackAt)]), "5. d4");
}

// A move the player passes over, though it had a place, still counts: the
// move after it goes on. One that had no place takes its followers with it
// (the table's SlipAtTheEnd).
TEST_F(InsertionTest, APassedOverMoveStillCounts) {
  LoadTree("1. e4 *");
  ReadText("1.d4 d5");
  walk_->Start();
  EXPECT_EQ(walk_->SelectedChoice(), chNewBranch);
  walk_->Perform(chSkip);
  EXPECT_EQ(walk_->SelectedChoice(), chContinue);
  walk_->Perform(walk_->SelectedChoice());
  EXPECT_EQ(hostsim::SimGamePgn(), "1. e4 d5 *\n");
  EXPECT_TRUE(walk_->LostRuns().empty());
}

// A proposal that the host would reject is never made while another choice
// places the move where its number says; checking leaves the host as it stood.
TEST_F(InsertionTest, ProposalIsAChoiceTheHostTakes) {
  // Right after the side line's first move, 12... Nf6 continues the line left.
  LoadTree(Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) *", {OpeningPlies, 1, 1});
  ReadText("12... Nf6");
  const TSnapshot before = Snapshot();
  walk_->Start();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(walk_->SelectedChoice(), chNewBranch);
  walk_->Perform(walk_->SelectedChoice());
  EXPECT_EQ(view_.Beeps, 0);
  EXPECT_EQ(hostsim::SimGamePgn(), Opening + " 12. Nf3 (12. Bc4 Nf6 13. d3) 12... Nf6 *\n");
}

}  // namespace
