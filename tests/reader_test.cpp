#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "reader/move_reader.h"
#include "reader/read_game_text.h"
#include "reader/scanner.h"
#include "reader/wrap_comment.h"
#include "reader_test_support.h"

namespace {

using Lines = std::vector<std::string>;

struct LayoutCase {
  const char* text;  // UTF-8 here, read as Windows-1251
  Lines entries;
};

// Whole texts: how they are cut into entries, with ranges and move fields.
const LayoutCase kLayouts[] = {
    {"1.e4 e5 2.Nf3 {good} Nc6 1-0",
     {"1-6 move P-e4 no=1 white", "6-9 move P-e5", "9-15 move N-f3 no=2 white", "15-22 comment", "22-26 move N-c6",
      "26-30 result"}},
    {"1.e4 e5 1-0", {"1-6 move P-e4 no=1 white", "6-9 move P-e5", "9-13 result"}},
    {"1. e4 e5 2. Nf3 Nc6 1-0",
     {"1-7 move P-e4 no=1 white", "7-10 move P-e5", "10-17 move N-f3 no=2 white", "17-21 move N-c6", "21-25 result"}},
    {"1.e4 {Best by test} 1...e5", {"1-6 move P-e4 no=1 white", "6-21 comment", "21-28 move p-e5 no=1 black"}},
    {"e4 e5 *", {"1-4 move P-e4", "4-7 move P-e5", "7-9 comment"}},
    {"12.Xyz", {"1-8 comment"}},
    {"  \te4", {"1-4 comment", "4-7 move P-e4"}},
    {"{Good move} e4", {"1-13 comment", "13-16 move P-e4"}},
    {"Nf3", {"1-5 move N-f3"}},
    {"12... Nf6", {"1-11 move n-f6 no=12 black"}},
    {"12…Nf6", {"1-8 move n-f6 no=12 black"}},
    {"12 . Nf3", {"1-10 move N-f3 no=12 white"}},
    {"12 Nf3", {"1-8 move N-f3 no=12"}},
    {"007.e4", {"1-8 move P-e4 no=7 white"}},
    {"0.e4", {"1-3 comment", "3-6 move P-e4"}},
    {"12.. e4", {"1-6 comment", "6-9 move P-e4"}},
    {"12.... e4", {"1-8 comment", "8-11 move P-e4"}},
    {"12.", {"1-5 comment"}},
    // Russian texts may set blanks around the long form's separator.
    {"Ng1 - f3", {"1-10 move Ng1-f3"}},
    // However many blanks, no-break ones too.
    {"Ng1  -  f3", {"1-12 move Ng1-f3"}},
    {"e2\u00A0\u00A0- e4", {"1-10 move Pe2-e4"}},
    {"1. e2 - e4 e7 — e5 2. Кg1 - f3 Кb8 x c6",
     {"1-12 move Pe2-e4 no=1 white", "12-20 move Pe7-e5", "20-32 move Ng1-f3 no=2 white", "32-41 move Nb8-c6 x"}},
    {"e2 -e4 e5 -", {"1-4 move P-e2", "4-8 comment", "8-11 move P-e5", "11-13 comment"}},
    {"e4 - the best", {"1-4 move P-e4", "4-15 comment"}},
    {"3. ... e5 : d4 Кf3 :e5",
     {"1-16 move pe5-d4 x no=3 black", "16-20 move N-f3", "20-21 comment", "21-24 move P-e5"}},
    {"Ng1-f3", {"1-8 move Ng1-f3"}},
    {"e2 e4", {"1-4 move P-e2", "4-7 move P-e4"}},
    {"Ng1 f3", {"1-5 move N-g1", "5-8 move P-f3"}},
    {"[Event \"x\"] (5...Nf6)", {"1-14 comment", "14-21 move n-f6 no=5 black", "21-23 comment"}},
    {"1/2-1/2", {"1-9 result"}},
    {"1/2 - 1/2", {"1-11 comment"}},
    {"0-1", {"1-5 result"}},
    {"1-0xyz", {"1-4 result", "4-8 comment"}},
    {"0-0", {"1-5 move Ke1-g1"}},
    {"0-0-0 e5", {"1-7 move Ke1-c1", "7-10 move P-e5"}},
    {"5. o-o", {"1-8 move Ke1-g1 no=5 white"}},
    {"o-o", {"1-5 move Ke1-g1"}},
    {"O-Ox", {"1-4 move Ke1-g1", "4-6 comment"}},
    {"12...O-O-O", {"1-12 move ke8-c8 no=12 black"}},
    {"e4\r\n\r\ne5\t\n", {"1-7 move P-e4", "7-12 move P-e5"}},
    {"e4,e5", {"1-3 move P-e4", "3-4 comment", "4-7 move P-e5"}},
    {"(e4) e5", {"1-2 comment", "2-4 move P-e4", "4-6 comment", "6-9 move P-e5"}},
    // Old Russian books: the em dash joins squares and castling's parts.
    {"1. d2—d4 d7—d5 2. Кg1—f3", {"1-10 move Pd2-d4 no=1 white", "10-16 move Pd7-d5", "16-26 move Ng1-f3 no=2 white"}},
    {"7. 0—0 0—0—0", {"1-8 move Ke1-g1 no=7 white", "8-14 move Ke1-c1"}},
    // A blank after the colon of a capture.
    {"Кр: g8 С: f7", {"1-8 move K-g8 x", "8-14 move B-f7 x"}},
    // Black's number with blanks between the dots, or with the number's blank before them.
    {"6. .. С:d3", {"1-12 move b-d3 x no=6 black"}},
    {"6. ... Сd3", {"1-12 move b-d3 no=6 black"}},
    {"6 ... Сd3", {"1-11 move b-d3 no=6 black"}},
    {"6. …Сd3", {"1-9 move b-d3 no=6 black"}},
    {"6. . Сd3", {"1-6 comment", "6-10 move B-d3"}},
    // Results with dashes; web characters as the clipboard decodes them.
    {"1/2–1/2", {"1-9 result"}},
    {"½-½", {"1-9 result"}},
    {"1—0", {"1-5 result"}},
    {"5.\u00A0O‑O", {"1-8 move Ke1-g1 no=5 white"}},
    {"1.\u00A0e4\u00A0e5", {"1-7 move P-e4 no=1 white", "7-10 move P-e5"}},
    {"4. Ф:f7×", {"1-10 move Q-f7 x # no=4 white"}},
    {"e2‒e4 e7−e5", {"1-7 move Pe2-e4", "7-13 move Pe7-e5"}},
    // PGN's numeric marks: the first six mark the move, the rest go with it.
    {"1.e4 $1 e5 $2 2.Nf3 $14",
     {"1-9 move P-e4 nag=1 no=1 white", "9-15 move P-e5 nag=2", "15-25 move N-f3 no=2 white"}},
    {"e4! $2 $3 e5 $146", {"1-11 move P-e4 nag=1", "11-19 move P-e5"}},
    {"e4 $ e5 $2x {$1}", {"1-4 move P-e4", "4-6 comment", "6-9 move P-e5", "9-18 comment"}},
    // Short pawn captures: no rank, the host to find it; bare ones only among moves.
    {"5. d4 ed 6. К:d4 ab 7. fe",
     {"1-7 move P-d4 no=5 white", "7-10 move Pe-d", "10-18 move N-d4 x no=6 white", "18-21 move Pa-b",
      "21-27 move Pf-e no=7 white"}},
    {"exd e:d+ fg", {"1-5 move Pe-d x", "5-10 move Pe-d x +", "10-13 move Pf-g"}},
    {"1. e4 d5 2. еd", {"1-7 move P-e4 no=1 white", "7-10 move P-d5", "10-16 move Pe-d no=2 white"}},
    {"сd", {"1-4 comment"}},
    {"e4 cd", {"1-4 move P-e4", "4-7 move Pc-d"}},
    // Prose around them stays prose: a word, capitals, files apart, a word inside.
    {"Morphy played de la Bourdonnais' line", {"1-39 comment"}},
    {"e4 AB e5 Ed e6 ac fed",
     {"1-4 move P-e4", "4-7 comment", "7-10 move P-e5", "10-13 comment", "13-16 move P-e6", "16-23 comment"}},
    {"e4 ed5", {"1-4 move P-e4", "4-8 move Pe-d5"}},
    {"e4 ed=Q", {"1-4 move P-e4", "4-9 comment"}},
    // Latin letters typed for the Russian ones in a Russian text: "C" the bishop (or the
    // c-file), "K" the knight (or the king), "Kp" the king.
    {"1. e4 e5 2. Cc4 Kf6 3. Kpe2",
     {"1-7 move P-e4 no=1 white", "7-10 move P-e5", "10-17 move B-c4 no=2 white alt=Pc", "17-21 move N-f6 alt=K",
      "21-29 move K-e2 no=3 white"}},
    {"1. e4 e5 2. Кf3 Kc6 3. C:f7+ KPf7 4. Kgf3",
     {"1-7 move P-e4 no=1 white", "7-10 move P-e5", "10-17 move N-f3 no=2 white", "17-21 move N-c6 alt=K",
      "21-30 move B-f7 x + no=3 white alt=Pc", "30-35 move K-f7", "35-43 move Ng-f3 no=4 white alt=Kg"}},
    {"Кpe2 Кpe7", {"1-6 move K-e2", "6-11 move K-e7"}},
    // English texts keep the Latin letters: "K" the king, "C" the c-file; "KP" in prose is
    // no sign of Russian notation.
    {"1. e4 e5 2. Cc4 Kf1",
     {"1-7 move P-e4 no=1 white", "7-10 move P-e5", "10-17 move Pc-c4 no=2 white", "17-21 move K-f1"}},
    {"In KP endings the Kp is: Kf3", {"1-26 comment", "26-30 move K-f3"}},
    {"Кроме того, Kf3", {"1-13 comment", "13-17 move K-f3"}},
    // A colon in prose stays prose when no square follows it.
    {"Note: e4", {"1-7 comment", "7-10 move P-e4"}},
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.text; }

class ReadGameTextLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ReadGameTextLayout, CutsTextIntoEntries) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(DescribeAll(ReadChecked(Cp1251(c.text))), c.entries) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadGameTextLayout, ::testing::ValuesIn(kLayouts));

struct MoveCase {
  const char* text;
  const char* move;  // the single move entry the text reads as
};

const MoveCase kMoves[] = {
    {"Nf3", "N-f3"},
    {"Qxf7#", "Q-f7 x #"},
    {"exd8=Q+", "Pe-d8=Q x + white"},
    {"e1(Q)", "p-e1=q black"},
    {"e8=Q", "P-e8=Q white"},
    {"e1=Q", "p-e1=q black"},
    {"e8Q", "P-e8=Q white"},
    {"e8(N)", "P-e8=N white"},
    {"b1=R", "p-b1=r black"},
    {"a8B", "P-a8=B white"},
    {"e8", "P-e8"},
    {"12.e1=Q", "P-e1=Q no=12 white"},
    {"12...e8=Q", "p-e8=q no=12 black"},
    {"Nbd7", "Nb-d7"},
    {"N1f3", "N1-f3"},
    {"Ng1f3", "Ng1-f3"},
    {"Ng1xf3", "Ng1-f3 x"},
    {"exd5", "Pe-d5 x"},
    {"ed5", "Pe-d5"},
    {"e:d5", "Pe-d5 x"},
    {"Ba4", "B-a4"},
    {"ba4", "Pb-a4"},
    {"R1a3", "R1-a3"},
    {"Pe4", "P-e4"},
    {"pe4", "P-e4"},
    {"Крe1", "K-e1"},
    {"крe1", "K-e1"},
    {"Кe2", "N-e2"},
    {"к:e2", "N-e2 x"},
    {"Лd1", "R-d1"},
    {"фh5", "Q-h5"},
    {"¤f3", "N-f3"},
    {"♔e2", "K-e2"},
    {"♕h5", "Q-h5"},
    {"♗b5", "B-b5"},
    {"♖d1", "R-d1"},
    {"♞f6", "N-f6"},
    {"Ng1-f3", "Ng1-f3"},
    {"e2-e4", "Pe2-e4"},
    {"Qh4-e1", "Qh4-e1"},
    {"NB1-C3", "Nb1-c3"},
    {"e7-e8=Q", "Pe7-e8=Q white"},
    {"d7xe8(R)+", "Pd7-e8=R x + white"},
    {"Rd1+", "R-d1 +"},
    {"Nf3++", "N-f3 +"},
    {"e8=Q#", "P-e8=Q # white"},
    {"Nf3!?", "N-f3 nag=5"},
    {"Nf3!", "N-f3 nag=1"},
    {"Nf3?", "N-f3 nag=2"},
    {"Nf3!!", "N-f3 nag=3"},
    {"Nf3??", "N-f3 nag=4"},
    {"e4?!", "P-e4 nag=6"},
    {"e4?!!", "P-e4 nag=1"},
    {"Qxf7#!", "Q-f7 x # nag=1"},
    {"O-O", "Ke1-g1"},
    {"o-o-o", "Ke1-c1"},
    {"O–O", "Ke1-g1"},
    {"0–O-o", "Ke1-c1"},
    {"O-O!!", "Ke1-g1 nag=3"},
    {"O-O!", "Ke1-g1 nag=1"},
    {"O-O-O?!", "Ke1-c1 nag=6"},
    {"0-0+", "Ke1-g1 +"},
    {"0-0+!?", "Ke1-g1 + nag=5"},
    {"o-o??", "Ke1-g1 nag=4"},
    {"O-O+", "Ke1-g1 +"},
    {"O-O#", "Ke1-g1 #"},
    {"O-O=", "Ke1-g1 ="},
    {"e4)", "P-e4"},
    {"e2–e4", "Pe2-e4"},
    {"Ng1–f3", "Ng1-f3"},
    {"d7–e8=Q+", "Pd7-e8=Q + white"},
    // An evaluation right after the move goes with it; its "+" is no check.
    {"e3+/–", "P-e3"},
    {"Bh8+–", "B-h8"},
    {"e4+=", "P-e4"},
    {"Qd4=+", "Q-d4"},
    {"g6??+-", "P-g6 nag=4"},
    {"Nf3+/=", "N-f3"},
    {"e4±", "P-e4"},
    {"e4∓", "P-e4"},
    {"Ng5!?∞", "N-g5 nag=5"},
    {"Qxf7+-+", "Q-f7 x +"},
    // A footnote's asterisks end a move.
    {"Сf1-c4**", "Bf1-c4"},
    // The word glued to a move is its mate sign.
    {"Qf6mate", "Q-f6 #"},
    {"Qf6mate!", "Q-f6 # nag=1"},
    {"exf7mate.", "Pe-f7 x #"},
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.text; }

class ReadMoveFields : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ReadMoveFields, ReadsOneMove) {
  const MoveCase& c = GetParam();
  const thody moves = ReadChecked(Cp1251(c.text));
  ASSERT_GE(moves.size(), 1u);
  EXPECT_EQ(DescribeEntry(moves[0]).substr(DescribeEntry(moves[0]).find(' ') + 1), std::string("move ") + c.move)
      << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Notations, ReadMoveFields, ::testing::ValuesIn(kMoves));

// Texts that are no move at all: one comment entry covering everything.
const char* const kNotMoves[] = {
    "e7e5Q", "Rd1+#", "Rd1#=", "ed",     "ed4e",  "e44",   "e9",     "i4",     "Nf3x", "Nf3-",     "e4e",      "e40",
    "B4",    "Of3",   "e4!!!", "Nf3?!?", "O-O+#", "0-0+#", "e4+/",   "e4+-x",  "Nf3=", "e5=Q",     "e8(Q",     "e8(Q]",
    "e8=K",  "e8=+",  "K",     "x",      "0",     "1",     "12.Xyz", "1/2-1/", "a8b",  "Qf6mates", "Qf6+mate", "Qf6mat",
};

class ReadNotAMove : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadNotAMove, BecomesComment) {
  const std::string text = Cp1251(GetParam());
  const thody moves = ReadChecked(text);
  ASSERT_EQ(moves.size(), 1u) << "text: " << GetParam() << " read as " << DescribeAll(moves)[0];
  EXPECT_EQ(moves[0].Kind, rkComment);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReadNotAMove, ::testing::ValuesIn(kNotMoves));

TEST(ReadGameText, ResultTextEndsBeforeBlanksAndNul) {
  const thody moves = ReadChecked("1-0  \n");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(EntryText(std::string("1-0  \n") + '\0', moves[0]), "1-0");
  EXPECT_EQ(moves[0].EndPos, 8);
}

TEST(ReadGameText, CommentKeepsEveryByteIncludingNul) {
  const thody moves = ReadChecked("{a}\tb");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(EntryText(std::string("{a}\tb\0", 6), moves[0]), std::string("{a}\tb\0", 6));
}

TEST(ReadGameText, ReplacesPreviousListAndLeavesCountAndPosition) {
  const std::string text = std::string("1.e4 e5") + '\0';
  thody Moves(7);
  Moves[3].Kind = rkComment;
  Moves[3].StartPos = 2;
  Moves[3].EndPos = 5;
  int32_t CurMove = 99;
  int32_t pos = 1;
  ReadGameText(text, Moves, CurMove, pos);
  EXPECT_EQ(CurMove, 2);
  EXPECT_EQ(Moves.size(), 2u);
  EXPECT_EQ(pos, int32_t(text.size()) + 1);
  EXPECT_EQ(EntryText(text, Moves[1]), "e5");
}

TEST(ReadGameText, OnlyTheNulIsOneCommentEntry) {
  const thody moves = ReadChecked("");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].Kind, rkComment);
}

// The list's room follows the entries read: a long text of few entries
// (blanks, or a game followed by blanks) reserves next to nothing.
struct TListRoomCase {
  const char* Name;
  std::string Text;
  size_t MaxCapacityPerEntry;
};

TEST(ReadGameText, ListRoomFollowsTheEntriesReadNotTheTextsLength) {
  const std::string blanks(8 << 20, ' ');
  std::string moves;
  while (moves.size() < (1 << 20)) moves += "1.e4 e5 2.Nf3 Nc6 ";
  const TListRoomCase cases[] = {
      {"blanks", blanks, 16},
      {"a game, then blanks", "1.e4 e5 2.Nf3 Nc6 " + blanks, 16},
      {"moves throughout", moves, 2},
  };
  for (const TListRoomCase& c : cases) {
    const thody read = ReadGameText(c.Text + '\0');
    EXPECT_LE(read.capacity(), c.MaxCapacityPerEntry * read.size()) << c.Name << ": " << read.size() << " entries";
  }
}

TEST(ReadGameText, ConsecutiveUnreadableTokensShareOneComment) {
  const std::string text = "[Event \"Ch\"] [Site \"?\"] {a} (b) e4";
  const thody moves = ReadChecked(text);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(EntryText(text + '\0', moves[0]), "[Event \"Ch\"] [Site \"?\"] {a} (b) ");
  EXPECT_EQ(moves[1].Kind, rkMove);
}

// A move number that does not fit in 32 bits is just digits: comment text.
struct NumberCase {
  const char* text;
  Lines entries;
};

const NumberCase kNumbers[] = {
    {"2147483647.e4", {"1-15 move P-e4 no=2147483647 white"}},
    {"2147483648.e4", {"1-12 comment", "12-15 move P-e4"}},
    {"99999999999999999999.e4", {"1-22 comment", "22-25 move P-e4"}},
    {"4294967297.e4", {"1-12 comment", "12-15 move P-e4"}},
    {"00000000000000000000001.e4", {"1-28 move P-e4 no=1 white"}},
    // Beyond what 64 bits hold, too.
    {"99999999999999999999999.e4", {"1-25 comment", "25-28 move P-e4"}},
    {"10000000000-0", {"1-15 comment"}},
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }

class ReadLongNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadLongNumber, NumberBeyond32BitsIsNoMoveNumber) {
  EXPECT_EQ(DescribeAll(ReadChecked(GetParam().text)), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Digits, ReadLongNumber, ::testing::ValuesIn(kNumbers));

TEST(ReadMoveNumber, OverflowFailsAndLeavesNoNumber) {
  const std::string text = std::string("3000000000. e4") + '\0';
  thod entry;
  int32_t pos = 1;
  EXPECT_FALSE(ReadMoveNumber(text, entry, pos));
  EXPECT_EQ(entry.MoveNo, 0);
}

TEST(ReadMoveNumber, LeavesPositionAtTheMove) {
  const std::string text = std::string("12 . Nf3") + '\0';
  thod entry;
  int32_t pos = 1;
  ASSERT_TRUE(ReadMoveNumber(text, entry, pos));
  EXPECT_EQ(entry.MoveNo, 12);
  EXPECT_EQ(entry.Side, sdWhite);
  EXPECT_EQ(pos, 6);
}

TEST(ReadOtherText, ExtendsThePreviousComment) {
  const std::string text = std::string("ab cd") + '\0';
  thody Moves(2);
  Moves[0].Kind = rkComment;
  Moves[0].StartPos = 1;
  Moves[0].EndPos = 4;
  int32_t CurMove = 1;
  int32_t pos = 4;
  ReadOtherText(text, Moves, CurMove, pos);
  EXPECT_EQ(CurMove, 0);
  EXPECT_EQ(EntryText(text, Moves[0]), std::string("ab cd\0", 6));
  EXPECT_EQ(Moves[0].StartPos, 1);
  EXPECT_EQ(Moves[0].EndPos, 7);
  EXPECT_EQ(pos, 7);
}

TEST(ReadOtherText, StopCharacterAloneIsOneRun) {
  const std::string text = std::string("{x") + '\0';
  thody Moves(1);
  Moves[0].Piece = pcWhiteQueen;  // left over from a failed attempt
  int32_t CurMove = 0;
  int32_t pos = 1;
  ReadOtherText(text, Moves, CurMove, pos);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(Moves[0].Kind, rkComment);
  EXPECT_EQ(EntryText(text, Moves[0]), "{");
  EXPECT_EQ(Moves[0].Piece, pcNone);
}

// The look-ahead of each rule stays inside the text, even without the appended NUL (the
// position checks in debug builds catch any read past it).
TEST(ReaderRules, StopAtTheEndOfTextWithoutNul) {
  for (const char* text : {"O-", "o–", "1/2-1/", "e8=", "e8(Q", "Кр", "e7-", "e7–", "12", "с"}) {
    thod entry;
    int32_t pos = 1;
    EXPECT_FALSE(ReadMove(Cp1251(text), entry, pos)) << text;
  }
  thod entry;
  int32_t pos = 1;
  EXPECT_FALSE(ReadResult("1/2-1/", entry, pos));
  pos = 1;
  EXPECT_FALSE(ReadMoveNumber("12", entry, pos));
  pos = 1;
  EXPECT_FALSE(ReadCastling("0-", entry, pos));
  const struct {
    const char* text;
    int32_t end;
  } moves[] = {{"e4", 3}, {"e8(", 3}, {"e8С", 4}, {"сd4", 4}, {"O-O!", 5}};
  for (const auto& m : moves) {
    pos = 1;
    EXPECT_TRUE(ReadMove(Cp1251(m.text), entry, pos)) << m.text;
    EXPECT_EQ(pos, m.end) << m.text;
  }
}

struct WrapCase {
  const char* text;
  const char* wrapped;
};

const WrapCase kWraps[] = {
    {"(a good move)", "{a good move}"},
    {"{ }", ""},
    {"!!", ""},
    {"a}b", "{ab}"},
    // Playing sites' commands go, alone or among words; braces inside go too.
    {"[%clk 0:01:02]", ""},
    {"{[%clk 0:03:00]} ", ""},
    {"{[%eval 0.2] good} {second}", "{good second}"},
    {"{a} {b}", "{a b}"},
    {"{good [%csl Gd4][%cal Ge2e4] move}", "{good  move}"},
    {"[Event \"x\"] [%emt 0:00:05]", "{Event \"x\"}"},
    {"a [", "{a}"},
    {"Хороший ход", "{Хороший ход}"},
    {"", ""},
    {"  {good}  \t\r\n", "{good}"},
    {"{a{b}", "{ab}"},
    {"))", ""},
    {"(...)", ""},
    {"{1-0}", "{1-0}"},
    {"— № «»", ""},
    {"ё", "{ё}"},
    {"Ўў Іі", "{Ўў Іі}"},
    {"} x }", "{x}"},
    {"{ [%clk 0:02:39] } 1-0", "{1-0}"},
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.text; }

class WrapCommentCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapCommentCases, CleansInPlace) {
  std::string text = Cp1251(GetParam().text);
  WrapComment(text);
  EXPECT_EQ(text, Cp1251(GetParam().wrapped)) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, WrapCommentCases, ::testing::ValuesIn(kWraps));

TEST(WrapComment, TreatsNulAsBlank) {
  std::string text = std::string("{good} ") + '\0';
  WrapComment(text);
  EXPECT_EQ(text, "{good}");
  text = std::string("a\0\0b\0", 5);
  WrapComment(text);
  EXPECT_EQ(text, "{a  b}");
}

// Russian texts typed without switching the layout for the squares: Cyrillic а, е, с, х, о
// stand for the Latin letters they look like.
const MoveCase kCyrillicLayout[] = {
    {"Кре1", "K-e1"},
    {"Кс3", "N-c3"},
    {"Се7", "B-e7"},
    {"Сха6", "B-a6 x"},
    {"сbd4", "Bb-d4"},
    {"схd8=Ф", "Pc-d8=Q x white"},
    {"с2-с4", "Pc2-c4"},
    {"Кfхd2", "Nf-d2 x"},
    {"КfХd2", "Nf-d2 x"},
    {"ехd5", "Pe-d5 x"},
    {"dхе5", "Pd-e5 x"},
    {"а6", "P-a6"},
    {"Е4", "P-e4"},
    {"Аха3", "Pa-a3 x"},
    {"Ле1", "R-e1"},
    {"Фа4", "Q-a4"},
    {"е2-е4", "Pe2-e4"},
    {"о-о-о", "Ke1-c1"},
    {"О-О", "Ke1-g1"},
    {"5.О-О", "Ke1-g1 no=5 white"},
    {"12...о-о", "ke8-g8 no=12 black"},
    {"е8=Ф", "P-e8=Q white"},
};

INSTANTIATE_TEST_SUITE_P(CyrillicLayout, ReadMoveFields, ::testing::ValuesIn(kCyrillicLayout));

// Uppercase С is the bishop, with no pawn behind it. Lowercase с is the c-file first where the
// text reads as a c-pawn move (along the file, or taking on a neighbouring one), the bishop
// then its alternative. Either falls back to the other reading only when its own is no move.
const MoveCase kCyrillicS[] = {
    {"Сd4", "B-d4"},
    {"Сс4", "B-c4"},
    {"Сb5", "B-b5"},
    {"Схb5", "B-b5 x"},
    {"12...Схb5+", "b-b5 x + no=12 black"},
    {"С4", "P-c4"},
    {"Сxd8=Ф", "Pc-d8=Q x white"},
    {"сd4", "Pc-d4 alt=B"},
    {"схd4", "Pc-d4 x alt=B"},
    {"с:d4", "Pc-d4 x alt=B"},
    {"сb5", "Pc-b5 alt=B"},
    {"с:b5", "Pc-b5 x alt=B"},
    {"12...схb5+", "pc-b5 x + no=12 black alt=b"},
    {"сd4!?", "Pc-d4 nag=5 alt=B"},
    {"с1d2", "Pc1-d2 alt=B"},
    {"с4", "P-c4"},
    {"с3", "P-c3"},
    {"8.с4", "P-c4 no=8 white"},
    {"12...с5", "p-c5 no=12 black"},
    {"сс4", "B-c4"},
    {"се7", "B-e7"},
    {"сха6", "B-a6 x"},
    {"e8С", "P-e8=B white"},
    {"e1с", "p-e1=b black"},
    {"e8=с", "P-e8=B white"},
    {"e8С+", "P-e8=B + white"},
    {"dхc8С", "Pd-c8=B x white"},
    {"с8С", "P-c8=B white"},
};

INSTANTIATE_TEST_SUITE_P(CyrillicS, ReadMoveFields, ::testing::ValuesIn(kCyrillicS));

// Promotion to Ф Л С К in the three forms, with marks, for both sides.
const MoveCase kRussianPromotions[] = {
    {"g8=Ф", "P-g8=Q white"},    {"g8Ф", "P-g8=Q white"},
    {"g8(Ф)", "P-g8=Q white"},   {"30.g8=Ф#", "P-g8=Q # no=30 white"},
    {"h8=К#", "P-h8=N # white"}, {"b8л+", "P-b8=R + white"},
    {"c8(с)", "P-c8=B white"},   {"gxf1=Ф+", "pg-f1=q x + black"},
    {"g1Л", "p-g1=r black"},     {"g1(С)+", "p-g1=b + black"},
    {"a1=к", "p-a1=n black"},    {"30...g1(ф)#", "p-g1=q # no=30 black"},
    {"е1=Ф+", "p-e1=q + black"},
};

INSTANTIATE_TEST_SUITE_P(RussianPromotions, ReadMoveFields, ::testing::ValuesIn(kRussianPromotions));

// "=" without a promotion letter takes only itself; what follows is judged as it is.
const LayoutCase kBareEqualMarks[] = {
    {"e8= Nf6", {"1-5 move P-e8 = white", "5-9 move N-f6"}},
    {"e8=", {"1-5 move P-e8 = white"}},
    {"e8=, e5", {"1-4 move P-e8 = white", "4-6 comment", "6-9 move P-e5"}},
    {"e1=)", {"1-4 move p-e1 = black", "4-6 comment"}},
    {"e8==", {"1-6 move P-e8 = white"}},
    {"e8=+ e5", {"1-6 comment", "6-9 move P-e5"}},
};

INSTANTIATE_TEST_SUITE_P(BareEqualMarks, ReadGameTextLayout, ::testing::ValuesIn(kBareEqualMarks));

// A bracket or ";" right after a move ends it as a blank would; the en dash joins the squares
// of the long form; castling keeps its annotation mark.
const LayoutCase kMoveEnds[] = {
    {"1.e4(1.d4 d5)",
     {"1-5 move P-e4 no=1 white", "5-6 comment", "6-11 move P-d4 no=1 white", "11-13 move P-d5", "13-15 comment"}},
    {"e4{good} e5", {"1-3 move P-e4", "3-10 comment", "10-13 move P-e5"}},
    {"Nf3[%clk 0:01] Nc6", {"1-4 move N-f3", "4-16 comment", "16-20 move N-c6"}},
    {"e4;c5", {"1-3 move P-e4", "3-4 comment", "4-7 move P-c5"}},
    {"Nf3(Q)", {"1-4 move N-f3", "4-8 comment"}},
    {"e8(K)", {"1-3 move P-e8", "3-7 comment"}},
    {"e8(1.d4)", {"1-3 move P-e8", "3-4 comment", "4-8 move P-d4 no=1 white", "8-10 comment"}},
    {"e8(Q){x}", {"1-6 move P-e8=Q white", "6-10 comment"}},
    {"Кс3(Кf3)", {"1-4 move N-c3", "4-5 comment", "5-8 move N-f3", "8-10 comment"}},
    {"1. e2–e4 e7–e5 2. Ng1–f3", {"1-10 move Pe2-e4 no=1 white", "10-16 move Pe7-e5", "16-26 move Ng1-f3 no=2 white"}},
    {"O-O! Nf6 O-O-O?!{x}", {"1-6 move Ke1-g1 nag=1", "6-10 move N-f6", "10-17 move Ke1-c1 nag=6", "17-21 comment"}},
    {"0-0+ 0-0!!", {"1-6 move Ke1-g1 +", "6-12 move Ke1-g1 nag=3"}},
};

INSTANTIATE_TEST_SUITE_P(MoveEnds, ReadGameTextLayout, ::testing::ValuesIn(kMoveEnds));

// Russian words stay comment text; only real moves inside them are read.
const LayoutCase kRussianSentences[] = {
    {"а вот здесь белые ошиблись", {"1-28 comment"}},
    {"е4 было лучше", {"1-4 move P-e4", "4-15 comment"}},
    {"1.е4 а вот здесь белые ошиблись 1...е5",
     {"1-6 move P-e4 no=1 white", "6-33 comment", "33-40 move p-e5 no=1 black"}},
    {"Сильнее было о-о, а не с4.",
     {"1-14 comment", "14-17 move Ke1-g1", "17-24 comment", "24-26 move P-c4", "26-28 comment"}},
    {"Смысл хода ех. Оба слона сильнее.", {"1-35 comment"}},
};

INSTANTIATE_TEST_SUITE_P(RussianSentences, ReadGameTextLayout, ::testing::ValuesIn(kRussianSentences));

// Each move of the Cyrillic text reads as its Latin twin; the bishop a lowercase "с" may carry
// as its alternative is for the host's position to try.
void ExpectSameMovesAsLatinTwin(const char* cyrillic, const char* latin) {
  const thody russian = ReadChecked(Cp1251(cyrillic));
  const thody twin = ReadChecked(latin);
  ASSERT_EQ(russian.size(), twin.size());
  for (size_t i = 0; i < russian.size(); ++i) {
    ASSERT_EQ(russian[i].Kind, twin[i].Kind) << "entry " << i;
    thod direct = russian[i];
    direct.AltPiece = pcNone;
    EXPECT_EQ(DescribeMove(direct), DescribeMove(twin[i])) << "entry " << i;
  }
}

TEST(ReadCyrillicLayout, RuyLopezReadsAsItsLatinTwin) {
  ExpectSameMovesAsLatinTwin("1.е4 е5 2.Кf3 Кс6 3.Сb5 а6 4.Са4 Кf6 5.0-0 Се7 6.Ле1 b5 7.Сb3 d6 8.с3 0-0",
                             "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.0-0 Be7 6.Re1 b5 7.Bb3 d6 8.c3 0-0");
}

TEST(ReadCyrillicLayout, RealGameReadsAsItsLatinTwin) {
  ExpectSameMovesAsLatinTwin(
      "Морфи - Герцог Брауншвейгский и граф Изуар, Париж 1858\n"
      "1.е4 е5 2.Кf3 d6 3.d4 Сg4 4.dхе5 Схf3 5.Фхf3 dхе5 6.Сс4 Кf6 7.Фb3 Фе7 8.Кс3 с6 "
      "9.Сg5 b5 10.Кхb5 схb5 11.Схb5+ Кbd7 12.0-0-0 Лd8 13.Лхd7 Лхd7 14.Лd1 Фе6 "
      "15.Схd7+ Кхd7 16.Фb8+ Кхb8 17.Лd8# 1-0",
      "Morphy - Duke Karl and Count Isouard, Paris 1858\n"
      "1.e4 e5 2.Nf3 d6 3.d4 Bg4 4.dxe5 Bxf3 5.Qxf3 dxe5 6.Bc4 Nf6 7.Qb3 Qe7 8.Nc3 c6 "
      "9.Bg5 b5 10.Nxb5 cxb5 11.Bxb5+ Nbd7 12.0-0-0 Rd8 13.Rxd7 Rxd7 14.Rd1 Qe6 "
      "15.Bxd7+ Nxd7 16.Qb8+ Nxb8 17.Rd8# 1-0");
}

}  // namespace
