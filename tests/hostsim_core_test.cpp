#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "hostsim/core/fen.h"
#include "hostsim/core/host_entries.h"
#include "hostsim/core/move_match.h"
#include "hostsim/core/movegen.h"
#include "hostsim/core/notation_places.h"
#include "hostsim/core/pgn_reader.h"
#include "hostsim/core/pgn_writer.h"
#include "hostsim/core/san.h"
#include "hostsim/core/sim_game.h"

using namespace hostsim;

namespace {

const char* const StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -";
const char* const EpPins = "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -";
const char* const Promotions = "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1";

Position FromFen(const std::string& fen) {
  Position p;
  EXPECT_TRUE(ParseFen(fen, p)) << fen;
  return p;
}

// Coordinate notation ("e7e8q") to the legal move; fails the test when there is none.
Move Coord(const Position& p, const std::string& text) {
  for (const Move& m : LegalMoves(p)) {
    std::string s{char('a' + FileOf(m.From)), char('1' + RankOf(m.From)), char('a' + FileOf(m.To)),
                  char('1' + RankOf(m.To))};
    if (m.Promotion) s += "pnbrqk"[TypeOf(m.Promotion) - 1];
    if (s == text) return m;
  }
  ADD_FAILURE() << "no legal move " << text << " in " << ToFen(p);
  return Move{};
}

std::string Movetext() { return WritePgnMovetext(SimGame()); }
std::string CurrentFen() { return ToFen(SimGame().CurrentBoard()); }

// Plays a move through the entries, as the plug-in does: add, then step into it.
uint8_t Play(const std::string& san) {
  SanResult r = ParseSan(SimGame().CurrentBoard(), san);
  EXPECT_EQ(r.Outcome, SanOutcome::Found) << san;
  uint8_t promotion = r.Found.Promotion;
  uint8_t k = HostAddMove(uint8_t(FileOf(r.Found.From) + 1), uint8_t(RankOf(r.Found.From) + 1),
                          uint8_t(FileOf(r.Found.To) + 1), uint8_t(RankOf(r.Found.To) + 1), promotion, 1, 0);
  HostStepForward(k);
  return k;
}

std::vector<int32_t> SideLineIds() {
  const THostNode* node = HostCurrentNode();
  return std::vector<int32_t>(node->SideLineIds.begin(), node->SideLineIds.end());
}

void Load(const std::string& pgn) {
  std::string error;
  ASSERT_TRUE(LoadSimGamePgn(pgn, &error)) << error;
}

}  // namespace

// ---------------------------------------------------------------- chess rules

TEST(Perft, MatchesKnownCounts) {
  struct Case {
    const char* Fen;
    std::vector<uint64_t> Counts;  // depth 1, 2, ...
  };
  const Case cases[] = {
      {StartFen, {20, 400, 8902, 197281, 4865609}},
      {Kiwipete, {48, 2039, 97862, 4085603}},
      {EpPins, {14, 191, 2812, 43238, 674624}},
      {Promotions, {6, 264, 9467, 422333}},
      // The most moves a position is known to have: nine queens, every one of them free.
      {"R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 1", {218}},
  };
  for (const Case& c : cases) {
    Position p = FromFen(c.Fen);
    for (size_t depth = 1; depth <= c.Counts.size(); ++depth)
      EXPECT_EQ(Perft(p, int(depth)), c.Counts[depth - 1]) << c.Fen << " depth " << depth;
  }
}

TEST(Fen, RoundTripsSoundPositions) {
  for (const char* fen :
       {StartFen, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2", "8/8/8/8/8/8/6k1/4K2R b K - 17 63",
        "4k3/8/8/8/8/8/P1PPPP2/QQQNKBNQ w - - 0 1"})  // two queens from promoted pawns
    EXPECT_EQ(ToFen(FromFen(fen)), fen);
}

TEST(Fen, RefusesUnsoundPositions) {
  for (const char* fen : {
           "", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq",     // a field missing
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1",   // side
           "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",   // rank too long
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq - 0 1",            // ranks missing
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQxq - 0 1",   // castling letter
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq z9 0 1",  // en-passant square
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 0",   // move number
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - x 1",   // counter
           "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra",
           "4k3/8/8/8/8/8/8/8 w - - 0 1",                 // no White king
           "4k3/8/8/8/8/8/8/3KK3 w - - 0 1",              // two White kings
           "4k2P/8/8/8/8/8/8/4K3 w - - 0 1",              // pawn on the last rank
           "4k2R/8/8/8/8/8/8/4K3 w - - 0 1",              // Black, not to move, in check
           "4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - - 0 1",       // nine pawns
           "4k3/8/8/8/8/N7/PPPPPPPP/RNBQKBNR w - - 0 1",  // a third knight with no pawn promoted
           "4K3/8/8/8/8/8/ppp5/qqqqqqqk w - - 0 1",       // Black: three pawns and six extra queens
           "7k/8/8/8/8/N7/NNNNNNNN/NNNNKNNN w - - 0 1",   // 17 pieces
       }) {
    Position p;
    EXPECT_FALSE(ParseFen(fen, p)) << fen;
  }
}

TEST(Fen, DropsRightsAndEnPassantThatCannotBe) {
  // No rook on h1, and no Black pawn passed over d6.
  EXPECT_EQ(ToFen(FromFen("r3k2r/8/8/8/8/8/8/R3K3 w KQkq d6 0 1")), "r3k2r/8/8/8/8/8/8/R3K3 w Qkq - 0 1");
}

TEST(San, WritesLegalMoves) {
  struct Case {
    const char* Fen;
    const char* Move;
    const char* San;
  };
  const Case cases[] = {
      {StartFen, "e2e4", "e4"},
      {StartFen, "g1f3", "Nf3"},
      {"rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2", "e4d5", "exd5"},
      {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3", "e5f6", "exf6"},
      {Kiwipete, "e1g1", "O-O"},
      {Kiwipete, "e1c1", "O-O-O"},
      {Kiwipete, "e5g6", "Nxg6"},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "b1d2", "Nbd2"},   // the file tells the knights apart
      {"4k3/8/8/N7/8/8/8/N3K3 w - - 0 1", "a1b3", "N1b3"},    // the rank does
      {"7k/8/8/8/Q1Q5/8/Q7/4K3 w - - 0 1", "a4b3", "Qa4b3"},  // only the whole square does
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7a8n", "bxa8=N"},
      {"4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8q", "b8=Q+"},
      {"6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", "Ra8#"},
      {"rnbqkbnr/pppp1ppp/8/4p3/4P3/5Q2/PPPP1PPP/RNB1KBNR b KQkq - 1 2", "e8e7", "Ke7"},
  };
  for (const Case& c : cases) {
    Position p = FromFen(c.Fen);
    EXPECT_EQ(ToSan(p, Coord(p, c.Move)), c.San) << c.Fen << " " << c.Move;
  }
}

TEST(San, ReadsByMatchingLegalMoves) {
  struct Case {
    const char* Fen;
    const char* Text;
    SanOutcome Outcome;
    const char* Move;  // when found
    uint8_t Nag;
  };
  const Case cases[] = {
      {StartFen, "Nf3", SanOutcome::Found, "g1f3", 0},
      {StartFen, "Ng1-f3", SanOutcome::Found, "g1f3", 0},
      {StartFen, "e2e4", SanOutcome::Found, "e2e4", 0},
      {StartFen, "Pe4", SanOutcome::Found, "e2e4", 0},
      {StartFen, "e4!?", SanOutcome::Found, "e2e4", 5},
      {StartFen, "e4??", SanOutcome::Found, "e2e4", 4},
      {StartFen, "e5", SanOutcome::NoSuchMove, nullptr, 0},
      {StartFen, "Ke2", SanOutcome::NoSuchMove, nullptr, 0},
      {StartFen, "O-O", SanOutcome::NoSuchMove, nullptr, 0},
      {StartFen, "Zf3", SanOutcome::Malformed, nullptr, 0},
      {StartFen, "", SanOutcome::Malformed, nullptr, 0},
      {StartFen, "Nf3x", SanOutcome::Malformed, nullptr, 0},
      {StartFen, "Nf9", SanOutcome::Malformed, nullptr, 0},
      {Kiwipete, "O-O+", SanOutcome::Found, "e1g1", 0},
      {Kiwipete, "0-0-0", SanOutcome::Found, "e1c1", 0},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nd2", SanOutcome::Ambiguous, nullptr, 0},
      {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", "Nfd2", SanOutcome::Found, "f1d2", 0},
      {Kiwipete, "Nxg6", SanOutcome::Found, "e5g6", 0},
      {Kiwipete, "dxe6", SanOutcome::Found, "d5e6", 0},
      {Kiwipete, "Bxa6", SanOutcome::Found, "e2a6", 0},
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "bxa8=N", SanOutcome::Found, "b7a8n", 0},
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "bxa8R", SanOutcome::Found, "b7a8r", 0},
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "bxa8", SanOutcome::Found, "b7a8q", 0},  // a queen by default
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "bxa8=K", SanOutcome::Malformed, nullptr, 0},
      {"r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b8=Q", SanOutcome::Found, "b7b8q", 0},
      {"7k/8/8/8/Q1Q5/8/Q7/4K3 w - - 0 1", "Qab3", SanOutcome::Ambiguous, nullptr, 0},
      {"7k/8/8/8/Q1Q5/8/Q7/4K3 w - - 0 1", "Qa4b3", SanOutcome::Found, "a4b3", 0},
      {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "Rh8+", SanOutcome::Found, "h1h8", 0},
      // The knight on c3 shields the king from the queen on a5: it may not move.
      {"4k3/8/8/q7/8/2N5/8/4K3 w - - 0 1", "Ne4", SanOutcome::NoSuchMove, nullptr, 0},
  };
  for (const Case& c : cases) {
    Position p = FromFen(c.Fen);
    SanResult r = ParseSan(p, c.Text);
    EXPECT_EQ(r.Outcome, c.Outcome) << c.Fen << " \"" << c.Text << "\"";
    if (c.Move && r.Outcome == SanOutcome::Found) {
      EXPECT_EQ(r.Found, Coord(p, c.Move)) << c.Text;
    }
    EXPECT_EQ(r.Nag, c.Nag) << c.Text;
  }
}

TEST(San, WrittenMovesReadBackEverywhereInAGame) {
  for (const char* fen : {StartFen, Kiwipete, EpPins, Promotions}) {
    Position p = FromFen(fen);
    for (const Move& m : LegalMoves(p)) {
      SanResult r = ParseSan(p, ToSan(p, m));
      EXPECT_EQ(r.Outcome, SanOutcome::Found) << ToSan(p, m);
      EXPECT_EQ(r.Found, m) << ToSan(p, m);
    }
  }
}

namespace {

// Finding a move by its description and writing it look only at a few
// candidates; along random games they must agree with the whole move list.
void CheckAgainstTheMoveList(const Position& p) {
  const MoveList legal = LegalMoves(p);
  for (const Move& m : legal) {
    for (int known = 0; known < 4; ++known) {  // origin file and rank given or not
      MoveQuery q;
      q.Piece = p.At(m.From);
      q.ToSquare = m.To;
      q.FromFile = known & 1 ? FileOf(m.From) : -1;
      q.FromRank = known & 2 ? RankOf(m.From) : -1;
      q.Promotion = m.Promotion;
      int expected = 0;
      for (const Move& o : legal)
        expected += p.At(o.From) == q.Piece && o.To == m.To && o.Promotion == m.Promotion &&
                    (q.FromFile < 0 || FileOf(o.From) == q.FromFile) &&
                    (q.FromRank < 0 || RankOf(o.From) == q.FromRank);
      const MatchResult r = MatchMove(p, q);
      EXPECT_EQ(r.Outcome, expected == 1 ? MatchOutcome::Found : MatchOutcome::Ambiguous) << ToFen(p) << " " << known;
      if (expected == 1) {
        EXPECT_EQ(r.Found, m) << ToFen(p);
        EXPECT_EQ(r.Found.Flags, m.Flags) << ToFen(p);
      }
    }
    const std::string san = ToSan(p, m);
    const SanResult back = ParseSan(p, san);
    EXPECT_EQ(back.Found, m) << ToFen(p) << " " << san;
    Position after = p;
    Undo undo;
    after.Make(m, undo);
    const char mark = !after.InCheck() ? 0 : LegalMoves(after).Size == 0 ? '#' : '+';
    EXPECT_EQ(mark ? san.back() : 0, mark) << ToFen(p) << " " << san;
  }
}

}  // namespace

TEST(San, FindsAndWritesMovesAsTheWholeMoveListWouldAlongRandomGames) {
  std::mt19937 rng(7);
  for (const char* fen : {StartFen, Kiwipete, EpPins, Promotions}) {
    Position p = FromFen(fen);
    for (int ply = 0; ply < 150; ++ply) {
      CheckAgainstTheMoveList(p);
      const MoveList legal = LegalMoves(p);
      if (legal.Size == 0) break;
      Undo undo;
      p.Make(legal.Moves[std::uniform_int_distribution<int>(0, legal.Size - 1)(rng)], undo);
    }
  }
}

// ---------------------------------------------------------------- game tree through the entries

class HostTree : public ::testing::Test {
 protected:
  void SetUp() override { ResetSimGame(); }
  void TearDown() override { SetHostManners({}); }
};

TEST_F(HostTree, MainLineGrowsAndIsNumberedByPly) {
  EXPECT_EQ(Play("e4"), 0);
  EXPECT_EQ(Play("e5"), 0);
  EXPECT_EQ(Play("Nf3"), 0);
  EXPECT_EQ(HostInSideLine(), 0);
  EXPECT_EQ(HostCurrentPly(), 3);
  EXPECT_EQ(HostLastPly(), 3);
  EXPECT_EQ(HostMoveNumber(), 2);
  EXPECT_EQ(HostGetStateValue(tidCurrentLineId), 0);
  HostGoToPly(1);
  EXPECT_EQ(CurrentFen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  EXPECT_EQ(HostMoveNumber(), 1);
  HostGoToPly(0);
  EXPECT_EQ(CurrentFen(), StartFen);
  EXPECT_EQ(Movetext(), "1. e4 e5 2. Nf3 *");
}

TEST_F(HostTree, SideLineHasItsOwnIdPliesAndIndexZero) {
  Load("1. e4 e5 2. Nf3 *");
  HostStepBack();
  EXPECT_EQ(Play("Nc3"), 1);
  int32_t id = int32_t(HostGetStateValue(tidCurrentLineId));
  EXPECT_NE(id, 0);
  EXPECT_EQ(HostInSideLine(), 1);
  EXPECT_EQ(HostCurrentPly(), 1);
  Play("Nc6");
  EXPECT_EQ(HostCurrentPly(), 2);
  EXPECT_EQ(HostLastPly(), 2);
  EXPECT_EQ(HostMoveNumber(), 3);

  // Index 0 is the branching position, still inside the side line.
  HostGoToPly(0);
  EXPECT_EQ(HostInSideLine(), 1);
  EXPECT_EQ(HostGetStateValue(tidCurrentLineId), id);
  EXPECT_EQ(CurrentFen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");

  // One more step back leaves it for the same position in the main line.
  HostStepBack();
  EXPECT_EQ(HostInSideLine(), 0);
  EXPECT_EQ(HostCurrentPly(), 2);
  EXPECT_EQ(HostLastPly(), 3);
  EXPECT_EQ(CurrentFen(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
  HostStepForward(0);
  EXPECT_EQ(std::string(SimGame().Current().San), "Nf3");
  EXPECT_EQ(SideLineIds(), std::vector<int32_t>{id});
  EXPECT_EQ(Movetext(), "1. e4 e5 2. Nf3 (2. Nc3 Nc6) *");
}

TEST_F(HostTree, NodeRecordListsSideLinesInTheOrderOfTheirContinuations) {
  Load("1. e4 e5 *");
  HostStepBack();
  std::vector<int32_t> ids;
  for (const char* move : {"c5", "e6", "c6"}) {
    EXPECT_EQ(Play(move), ids.size() + 1);
    ids.push_back(int32_t(HostGetStateValue(tidCurrentLineId)));
    HostGoToPly(0);
    HostStepBack();
  }
  HostStepForward(0);
  EXPECT_EQ(SideLineIds(), ids);
  EXPECT_EQ(HostCurrentNode()->Piece, 7);
  // Entry k is continuation k + 1 of the position before.
  for (size_t k = 0; k < ids.size(); ++k) {
    HostStepBack();
    HostStepForward(int32_t(k + 1));
    EXPECT_EQ(HostGetStateValue(tidCurrentLineId), ids[k]);
    HostStepBack();
    HostStepBack();
    HostStepForward(0);
  }
  EXPECT_EQ(Movetext(), "1. e4 e5 (1... c5) (1... e6) (1... c6) *");
}

TEST_F(HostTree, SideLineInsideASideLineStepsBackIntoItsParent) {
  Load("1. e4 e5 2. Nf3 (2. Nc3 Nc6 3. f4 (3. Bc4)) *");
  EXPECT_EQ(Movetext(), "1. e4 e5 2. Nf3 (2. Nc3 Nc6 3. f4 (3. Bc4)) *");
  // The reader leaves the game at the end of the main line; walk into 3. Bc4.
  HostStepBack();
  HostStepForward(1);
  int32_t outer = int32_t(HostGetStateValue(tidCurrentLineId));
  HostStepForward(0);
  HostStepForward(1);
  int32_t inner = int32_t(HostGetStateValue(tidCurrentLineId));
  EXPECT_NE(inner, outer);
  EXPECT_EQ(std::string(SimGame().Current().San), "Bc4");
  HostGoToPly(0);
  HostStepBack();
  EXPECT_EQ(HostGetStateValue(tidCurrentLineId), outer);
  EXPECT_EQ(HostCurrentPly(), 2);
  EXPECT_EQ(HostInSideLine(), 1);
}

TEST_F(HostTree, AddingAnExistingMoveReturnsItsNumberAndChangesNothing) {
  Load("1. e4 e5 2. Nf3 $1 {main} (2. Nc3 $2 {side}) *");
  HostGoToPly(2);
  const std::string before = Movetext();
  auto add = [](const char* from, const char* to, uint8_t nag) {
    return HostAddMove(uint8_t(from[0] - 'a' + 1), uint8_t(from[1] - '0'), uint8_t(to[0] - 'a' + 1),
                       uint8_t(to[1] - '0'), 0, 1, nag);
  };
  EXPECT_EQ(add("g1", "f3", 4), 0);
  EXPECT_EQ(add("b1", "c3", 0), 1);
  EXPECT_EQ(HostCurrentPly(), 2);
  EXPECT_EQ(Movetext(), before);
  EXPECT_EQ(add("f1", "c4", 0), 2);
  EXPECT_EQ(Movetext(), "1. e4 e5 2. Nf3 $1 {main} (2. Nc3 $2 {side}) (2. Bc4) *");
}

TEST_F(HostTree, CommentsGoToTheMoveThatLedHere) {
  HostSetComment("{opening}");
  Play("e4");
  HostSetComment("{first}");
  HostSetComment("{replaced}");
  Play("e5");
  HostSetComment("{gone}");
  HostSetComment(nullptr);
  EXPECT_EQ(Movetext(), "{opening} 1. e4 {replaced} e5 *");
  EXPECT_EQ(RefreshLog().Calls, 0);  // the host redraws only when asked
}

TEST_F(HostTree, NodeRecordGivesThePieceThatMoved) {
  EXPECT_EQ(HostCurrentNode()->Piece, 0);
  EXPECT_EQ(HostCurrentNode()->SideLineIds.Length(), 0);
  struct Step {
    const char* San;
    uint8_t Piece;
  };
  for (Step s : {Step{"e4", 1}, Step{"Nf6", 8}, Step{"Bc4", 3}, Step{"Nxe4", 8}, Step{"Qh5", 5}, Step{"Rg8", 10},
                 Step{"Kf1", 6}, Step{"Nd6", 8}}) {
    Play(s.San);
    EXPECT_EQ(HostCurrentNode()->Piece, s.Piece) << s.San;
  }
  // The record stays where it is while the host moves about.
  const THostNode* last = HostCurrentNode();
  HostGoToPly(0);
  HostGoToPly(HostLastPly());
  EXPECT_EQ(HostCurrentNode(), last);
}

TEST_F(HostTree, NavigationIgnoresWhatDoesNotExist) {
  Load("1. e4 e5 *");
  const std::string fen = CurrentFen();
  for (int32_t ply : {-1, 3, 1000, INT32_MIN, INT32_MAX}) HostGoToPly(ply);
  for (int32_t k : {-1, 1, 255, INT32_MIN, INT32_MAX}) HostStepForward(k);
  EXPECT_EQ(CurrentFen(), fen);
  EXPECT_EQ(HostCurrentPly(), 2);
  HostGoToPly(0);
  HostStepBack();  // at the start of the main line there is nowhere to go
  EXPECT_EQ(CurrentFen(), StartFen);
  EXPECT_EQ(HostCurrentPly(), 0);
  EXPECT_EQ(HostInSideLine(), 0);
}

// A move found legal by HostResolveMove is added without a second test, but
// only where it was found: elsewhere the same squares are tested afresh.
TEST_F(HostTree, AMoveFoundLegalCountsOnlyWhereItWasFound) {
  uint8_t promotion = 0, file = 0, rank = 0;
  ASSERT_EQ(HostResolveMove(2, &promotion, &file, &rank, 6, 3), rsQuiet);  // Nf3 from g1
  ASSERT_EQ(HostAddMove(5, 2, 5, 4, 0, 1, 0), 0);                          // e4 instead
  HostStepForward(0);
  EXPECT_EQ(HostAddMove(file, rank, 6, 3, 0, 1, 0), NoContinuation) << "White's knight on Black's move";
  HostStepBack();
  EXPECT_EQ(HostAddMove(file, rank, 6, 3, 0, 1, 0), 1);
  EXPECT_EQ(HostAddMove(file, rank, 6, 4, 0, 1, 0), NoContinuation) << "not the move found";
}

TEST_F(HostTree, AddMoveRefusesWhatIsNotALegalMove) {
  ASSERT_TRUE(ResetSimGameFromFen("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1"));
  struct Case {
    uint8_t FromFile, FromRank, ToFile, ToRank, Promotion;
  };
  const Case refused[] = {
      {5, 1, 5, 3, 0},                                       // a king does not jump
      {0, 1, 5, 2, 0},                                       // off the board
      {5, 9, 5, 2, 0},  {5, 1, 5, 255, 0}, {2, 7, 2, 8, 0},  // a promotion needs its piece here
      {2, 7, 2, 8, 11},                                      // of the mover's colour
      {2, 7, 2, 8, 6},                                       // and not a king
      {2, 7, 2, 8, 13}, {5, 1, 5, 2, 5},                     // no promotion on an ordinary move
  };
  for (const Case& c : refused)
    EXPECT_EQ(HostAddMove(c.FromFile, c.FromRank, c.ToFile, c.ToRank, c.Promotion, 1, 0), NoContinuation);
  EXPECT_EQ(Movetext(), "*");
  EXPECT_EQ(HostAddMove(2, 7, 2, 8, 3, 1, 0), 0);
  HostStepForward(0);
  EXPECT_EQ(HostCurrentNode()->Piece, 1);
  EXPECT_EQ(SimGame().CurrentBoard().At(Square(1, 7)), 3);
}

// The one board the tree moves about must show, wherever a jump lands, what
// replaying that node's moves from the start gives: across nested side lines,
// backwards, and to places reached before.
TEST_F(HostTree, BoardAtEveryPlaceIsTheReplayOfItsMoves) {
  ASSERT_TRUE(LoadSimGamePgn(
      "1. e4 e5 2. Nf3 (2. Nc3 Nc6 3. f4 (3. Bc4 Bc5 4. Qh5) 3... exf4) (2. d4 exd4) 2... Nc6 3. Bb5 *"));
  const GameTree& tree = SimGame();
  std::vector<TMoveSpan> spans;
  WritePgnMovetext(tree, &spans);
  ASSERT_EQ(spans.size(), 14u);
  std::vector<std::string> replayed;
  for (const TMoveSpan& span : spans) {
    std::vector<const Node*> path;
    for (const Node* n = span.At; tree.Parent(*n); n = tree.Parent(*n)) path.push_back(n);
    Position p = tree.Start();
    Undo undo;
    for (auto n = path.rbegin(); n != path.rend(); ++n) p.Make((*n)->LastMove, undo);
    replayed.push_back(ToFen(p));
  }
  std::vector<size_t> order;
  for (size_t i = spans.size(); i-- > 0;) order.push_back(i);
  for (size_t i = 0; i < spans.size(); i += 3) order.push_back(i);
  for (size_t i = 1; i < spans.size(); i += 2) order.push_back(i);
  for (size_t i : order) {
    SimGame().SetPlace(PlaceOf(*spans[i].At));
    EXPECT_EQ(CurrentFen(), replayed[i]) << std::string(spans[i].At->San);
  }
}

TEST_F(HostTree, MoveNumberFollowsTheStartingPosition) {
  ASSERT_TRUE(ResetSimGameFromFen("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 12"));
  EXPECT_EQ(HostMoveNumber(), 12);
  Play("Bc4");
  EXPECT_EQ(HostMoveNumber(), 12);
  Play("Nf6");
  EXPECT_EQ(HostMoveNumber(), 13);
  EXPECT_FALSE(ResetSimGameFromFen("not a position"));
  EXPECT_EQ(HostMoveNumber(), 13);  // the game stays as it was
}

// ---------------------------------------------------------------- move check

TEST_F(HostTree, ResolveMoveFindsTheOneLegalMove) {
  struct Case {
    const char* Fen;
    uint8_t Piece, Promotion, FromFile, FromRank, ToFile, ToRank;
    uint8_t Status, OutPromotion, OutFromFile, OutFromRank;
  };
  const char* twoKnights = "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1";
  const char* pinned = "4k3/8/8/q7/8/2N5/8/4K3 w - - 0 1";
  const char* whitePromotes = "r3k3/1P6/8/8/8/8/8/4K3 w - - 0 1";
  const char* blackPromotes = "4k3/8/8/8/8/8/1p6/R3K3 b - - 0 1";
  const char* enPassant = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
  const Case cases[] = {
      {StartFen, 1, 0, 0, 0, 5, 4, rsQuiet, 0, 5, 2},
      {StartFen, 1, 0, 5, 0, 5, 4, rsQuiet, 0, 5, 2},
      {StartFen, 2, 0, 0, 0, 6, 3, rsQuiet, 0, 7, 1},
      {StartFen, 7, 0, 0, 0, 5, 5, rsNoSuchMove, 0, 0, 0},  // Black's pawn, White to move
      {StartFen, 1, 0, 0, 0, 5, 5, rsNoSuchMove, 0, 0, 0},  // too far
      {StartFen, 1, 0, 4, 0, 5, 4, rsNoSuchMove, 0, 4, 0},  // wrong origin file
      {StartFen, 0, 0, 0, 0, 5, 4, rsNoSuchMove, 0, 0, 0},
      {StartFen, 13, 0, 0, 0, 5, 4, rsNoSuchMove, 0, 0, 0},
      {StartFen, 255, 0, 0, 0, 5, 4, rsNoSuchMove, 0, 0, 0},
      {StartFen, 1, 0, 0, 0, 0, 4, rsNoSuchMove, 0, 0, 0},
      {StartFen, 1, 0, 0, 0, 5, 9, rsNoSuchMove, 0, 0, 0},
      {StartFen, 1, 0, 9, 0, 5, 4, rsNoSuchMove, 0, 9, 0},
      {StartFen, 1, 0, 0, 200, 5, 4, rsNoSuchMove, 0, 0, 200},
      {StartFen, 1, 5, 0, 0, 5, 4, rsNoSuchMove, 5, 0, 0},  // a promotion on an ordinary move
      {twoKnights, 2, 0, 0, 0, 4, 2, rsAmbiguous, 0, 0, 0},
      {twoKnights, 2, 0, 2, 0, 4, 2, rsQuiet, 0, 2, 1},
      {twoKnights, 2, 0, 0, 1, 4, 2, rsAmbiguous, 0, 0, 1},
      {pinned, 2, 0, 0, 0, 5, 4, rsNoSuchMove, 0, 0, 0},
      {pinned, 6, 0, 0, 0, 4, 2, rsQuiet, 0, 5, 1},
      {Kiwipete, 6, 0, 0, 0, 7, 1, rsCastling, 0, 5, 1},
      {Kiwipete, 6, 0, 5, 1, 3, 1, rsCastling, 0, 5, 1},
      {Kiwipete, 2, 0, 0, 0, 7, 6, rsCapture, 0, 5, 5},
      {enPassant, 1, 0, 5, 0, 6, 6, rsEnPassant, 0, 5, 5},
      {whitePromotes, 1, 0, 0, 0, 2, 8, rsPromotion, 5, 2, 7},  // a queen when none is given
      {whitePromotes, 1, 0, 0, 0, 1, 8, rsPromotion, 5, 2, 7},  // capturing
      {whitePromotes, 1, 2, 2, 0, 1, 8, rsPromotion, 2, 2, 7},
      {whitePromotes, 1, 8, 0, 0, 2, 8, rsNoSuchMove, 8, 0, 0},  // Black's knight
      {whitePromotes, 1, 6, 0, 0, 2, 8, rsNoSuchMove, 6, 0, 0},
      {blackPromotes, 7, 0, 0, 0, 2, 1, rsPromotion, 11, 2, 2},
      {blackPromotes, 7, 10, 2, 0, 1, 1, rsPromotion, 10, 2, 2},
      {blackPromotes, 1, 0, 0, 0, 2, 1, rsNoSuchMove, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ResetSimGameFromFen(c.Fen));
    uint8_t promotion = c.Promotion, fromFile = c.FromFile, fromRank = c.FromRank;
    uint8_t status = HostResolveMove(c.Piece, &promotion, &fromFile, &fromRank, c.ToFile, c.ToRank);
    std::string what = std::string(c.Fen) + " piece " + std::to_string(c.Piece) + " to " + std::to_string(c.ToFile) +
                       "," + std::to_string(c.ToRank);
    EXPECT_EQ(status, c.Status) << what;
    EXPECT_EQ(promotion, c.OutPromotion) << what;
    EXPECT_EQ(fromFile, c.OutFromFile) << what;
    EXPECT_EQ(fromRank, c.OutFromRank) << what;
    EXPECT_EQ(HostCurrentPly(), 0) << "checking adds nothing";
    EXPECT_EQ(Movetext(), "*");
  }
}

TEST_F(HostTree, ResolveMoveWithoutPlacesToWriteRefuses) {
  uint8_t promotion = 0, file = 0, rank = 0;
  EXPECT_EQ(HostResolveMove(1, nullptr, &file, &rank, 5, 4), rsNoSuchMove);
  EXPECT_EQ(HostResolveMove(1, &promotion, nullptr, &rank, 5, 4), rsNoSuchMove);
  EXPECT_EQ(HostResolveMove(1, &promotion, &file, nullptr, 5, 4), rsNoSuchMove);
  EXPECT_EQ(file, 0);
  EXPECT_EQ(rank, 0);
}

// A host as careless as real ones may be, for the walk's tests: it writes on
// a rejection and its steps back and jumps may not move; all else is as polite.
TEST_F(HostTree, RudeMannersWriteOnRejectionAndLeaveNavigationStuck) {
  Load("1. e4 e5 *");
  for (bool rude : {false, true}) {
    SetHostManners({rude, rude});
    uint8_t promotion = 0, file = 0, rank = 0;
    EXPECT_EQ(HostResolveMove(2, &promotion, &file, &rank, 5, 4), rsNoSuchMove) << rude;
    EXPECT_EQ(file, rude ? 8 : 0) << rude;
    EXPECT_EQ(rank, rude ? 8 : 0) << rude;
    EXPECT_EQ(promotion, rude ? 5 : 0) << rude;
    file = rank = promotion = 0;
    EXPECT_EQ(HostResolveMove(2, &promotion, &file, &rank, 6, 3), rsQuiet) << rude;
    EXPECT_EQ(file, 7) << rude;
    EXPECT_EQ(rank, 1) << rude;
    EXPECT_EQ(promotion, 0) << rude;
    SetHostManners({});
    HostGoToPly(1);
    SetHostManners({rude, rude});
    HostStepBack();
    EXPECT_EQ(HostCurrentPly(), rude ? 1 : 0) << rude;
    HostGoToPly(2);
    EXPECT_EQ(HostCurrentPly(), rude ? 1 : 2) << rude;
    HostStepForward(0);
    EXPECT_EQ(HostCurrentPly(), 2) << rude << ": forward moves either way";
  }
}

TEST_F(HostTree, ResolvedMoveAddsAsTheSameMove) {
  Load("1. d4 e5 2. dxe5 f5 *");
  uint8_t promotion = 0, file = 0, rank = 0;
  ASSERT_EQ(HostResolveMove(1, &promotion, &file, &rank, 6, 6), rsEnPassant);
  uint8_t k = HostAddMove(file, rank, 6, 6, promotion, 1, 3);
  EXPECT_EQ(k, 0);
  HostStepForward(k);
  EXPECT_EQ(Movetext(), "1. d4 e5 2. dxe5 f5 3. exf6 $3 *");
  EXPECT_EQ(CurrentFen(), "rnbqkbnr/pppp2pp/5P2/8/8/8/PPP1PPPP/RNBQKBNR b KQkq - 0 3");
}

TEST_F(HostTree, RefreshViewsIsCountedUntilTheGameIsReset) {
  HostRefreshViews(1, 1, 1);
  HostRefreshViews(0, 1, 1);
  EXPECT_EQ(RefreshLog().Calls, 2);
  EXPECT_EQ(RefreshLog().Last[0], 0);
  EXPECT_EQ(RefreshLog().Last[1], 1);
  EXPECT_EQ(RefreshLog().Last[2], 1);
  ResetSimGame();
  EXPECT_EQ(RefreshLog().Calls, 0);
}

// ---------------------------------------------------------------- binding by id

TEST_F(HostTree, LookupHandsOutTheGameTreeEntriesOnly) {
  THostApi api;
  BindHostApi(api, &CoreLookup);
  EXPECT_EQ(api.HostAddMove, &HostAddMove);
  EXPECT_EQ(api.HostStepForward, &HostStepForward);
  EXPECT_EQ(api.HostStepBack, &HostStepBack);
  EXPECT_EQ(api.HostCurrentNode, &HostCurrentNode);
  EXPECT_EQ(api.HostRefreshViews, &HostRefreshViews);
  EXPECT_EQ(api.HostGoToPly, &HostGoToPly);
  EXPECT_EQ(api.HostInSideLine, &HostInSideLine);
  EXPECT_EQ(api.HostLastPly, &HostLastPly);
  EXPECT_EQ(api.HostCurrentPly, &HostCurrentPly);
  EXPECT_EQ(api.HostMoveNumber, &HostMoveNumber);
  EXPECT_EQ(api.HostSetComment, &HostSetComment);
  EXPECT_EQ(api.HostResolveMove, &HostResolveMove);
  EXPECT_EQ(api.HostGetStateValue, &HostGetStateValue);
  // The windowed host's entries are not the core's to give.
  EXPECT_EQ(api.HostCreateWindow, nullptr);
  EXPECT_EQ(api.HostGetHandle, nullptr);
  EXPECT_EQ(api.HostReservedEntry, nullptr);
  for (int32_t id : {0, -1, 60, 62, 63, 65, 66, 74, 10000, 10007, INT32_MIN, INT32_MAX})
    EXPECT_EQ(CoreLookup(id), 0) << id;
}

TEST_F(HostTree, StateValueAnswersTheCurrentLineOnly) {
  Load("1. e4 (1. d4) *");
  HostGoToPly(0);
  HostStepForward(1);
  int32_t side = SimGame().CurrentLineId();
  EXPECT_NE(side, 0);
  EXPECT_EQ(CoreStateValue(tidCurrentLineId), side);
  EXPECT_EQ(HostGetStateValue(tidCurrentLineId), side);
  const int32_t others[] = {0, tidMoveInProgress, tidModalResult, tidButtonList, tidPluginWindowList, tidResizeZone,
                            -1};
  for (int32_t id : others) {
    EXPECT_EQ(CoreStateValue(id), 0) << id;
    EXPECT_EQ(HostGetStateValue(id), 0) << id;
  }
}

// ---------------------------------------------------------------- PGN

TEST(Pgn, WritesNumbersWhereReadersNeedThem) {
  ResetSimGame();
  for (const char* m : {"e4", "e5", "Nf3"}) Play(m);
  HostStepBack();
  Play("Nc3");
  HostGoToPly(0);
  HostStepBack();
  HostStepForward(0);
  Play("Nc6");
  EXPECT_EQ(Movetext(), "1. e4 e5 2. Nf3 (2. Nc3) 2... Nc6 *");
}

TEST(Pgn, RoundTripsAnnotatedGamesWithSideLines) {
  const char* const games[] = {
      "*",
      "{only a comment} *",
      "{opening} 1. e4 {good} e5 2. Nf3 $1 (2. f4 exf4 (2... d5 3. exd5 $14 {sharp}) 3. Nf3) (2. Nc3) 2... Nc6 "
      "3. Bb5 a6 *",
      "1. e4 (1. d4 d5 (1... Nf6 2. c4 (2. Nf3)) 2. c4) (1. c4) 1... c5 2. Nf3 *",
      "1. f3 e5 2. g4 Qh4# *",
      "1. e4 d5 2. e5 f5 3. exf6 gxf6 4. d4 h5 5. Nf3 h4 6. Be2 h3 7. O-O hxg2 8. Ne5 gxf1=Q+ 9. Kxf1 *",
  };
  for (const char* pgn : games) {
    std::string error;
    ASSERT_TRUE(LoadSimGamePgn(pgn, &error)) << pgn << ": " << error;
    EXPECT_EQ(Movetext(), pgn);
  }
}

TEST(Pgn, RoundTripsAGameFromASetUpPosition) {
  const std::string pgn =
      "[SetUp \"1\"]\n[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 3 12\"]\n\n"
      "12... Nf6 (12... Bc5 13. c3) 13. d3 *\n";
  Load(pgn);
  EXPECT_EQ(SimGamePgn(), pgn);
}

TEST(Pgn, ReaderTakesTheFormsGamesAreWrittenIn) {
  Load("[Event \"x\"]\n[White \"y\"]\n\n1.e4 e5!? 2.Nf3 ; a remark\n 2...Nc6 3.Bb5 $2 {a} {b} 1-0 4. h4");
  // Nothing after the result counts.
  EXPECT_EQ(Movetext(), "1. e4 e5 $5 2. Nf3 {a remark} Nc6 3. Bb5 $2 {a} {b} *");
  EXPECT_EQ(HostCurrentPly(), 5);
  EXPECT_EQ(HostInSideLine(), 0);
}

TEST(Pgn, ReaderTakesCommentLineBreaksAsSpacesAndStripsLineComments) {
  Load("1. e4 {two\r\nlines\nand\rmore} e5 ;" + std::string(1000, ' ') + "\tnote }  \n2. Nf3 *");
  EXPECT_EQ(Movetext(), "1. e4 {two lines and more} e5 {note} 2. Nf3 *");
}

TEST(Pgn, ResultOnTheBoard) {
  const struct {
    const char* Pgn;
    const char* Result;
  } cases[] = {
      {"1. e4 *", "*"},
      {"1. f3 e5 2. g4 Qh4# *", "0-1"},
      {"1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6 4. Qxf7# *", "1-0"},
      {"[FEN \"7k/8/6K1/8/8/8/8/5Q2 w - - 0 1\"] 1. Qf7 *", "1/2-1/2"},
      // Only the main line counts.
      {"1. f3 e5 2. e3 (2. g4 Qh4#) 2... d6 *", "*"},
  };
  for (const auto& c : cases) {
    Load(c.Pgn);
    EXPECT_EQ(ResultOnTheBoard(SimGame()), c.Result) << c.Pgn;
  }
}

TEST(Pgn, ExportHasTheRosterGivenTagsAndTheResult) {
  Load("[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 3 12\"] 12... Nf6 *");
  const std::vector<PgnTag> tags = {{"ECO", "C\\4\"2\""},
                                    {"White", "Petrov"},
                                    {"Date", ""},
                                    {"FEN", "8/8/8/8/8/8/8/K6k w - - 0 1"},
                                    {"Result", "0-1"}};
  EXPECT_EQ(WritePgnExport(SimGame(), tags),
            "[Event \"?\"]\n[Site \"?\"]\n[Date \"????.??.??\"]\n[Round \"?\"]\n[White \"Petrov\"]\n"
            "[Black \"?\"]\n[Result \"0-1\"]\n[SetUp \"1\"]\n"
            "[FEN \"r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 3 12\"]\n"
            "[ECO \"C\\\\4\\\"2\\\"\"]\n\n12... Nf6 0-1\n");
  Load("1. f3 e5 2. g4 Qh4# *");
  const std::string pgn = WritePgnExport(SimGame(), {});
  EXPECT_NE(pgn.find("[Result \"0-1\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n"), std::string::npos) << pgn;
}

// Wrapped at spaces only, a comment's included, and read back to the same tree.
TEST(Pgn, ExportWrapsLinesAndReadsBack) {
  std::string movetext = "{" + std::string(100, 'x') + "} 1. e4 {a  long   comment";
  for (int i = 0; i < 30; ++i) movetext += " word" + std::to_string(i);
  movetext += "} e5 2. Nf3 (2. Nc3 Nc6 (2... Nf6 3. f4 (3. g3)) 3. g3) 2... Nc6";
  for (int i = 0; i < 20; ++i) movetext += i % 2 ? " 3... Nb8 4. Ng1 Nc6" : " 3. Ng1 Nb8 4. Nf3";
  Load(movetext.substr(0, movetext.find(" 3... Nb8")) + " *");
  const std::string compact = Movetext();
  const std::string exported = WritePgnExport(SimGame(), {});
  const size_t movetextStart = exported.find("\n\n") + 2;
  size_t lines = 0;
  for (size_t at = movetextStart, end; at < exported.size(); at = end + 1, ++lines) {
    end = exported.find('\n', at);
    const std::string line = exported.substr(at, end - at);
    if (at == movetextStart)
      EXPECT_EQ(line, "{" + std::string(100, 'x') + "}");  // a word too long to break
    else
      EXPECT_LE(line.size(), 79u) << line;
  }
  EXPECT_GT(lines, 3u);
  EXPECT_NE(exported.find("(2. Nc3 Nc6 (2... Nf6"), std::string::npos) << exported;
  Load(exported);
  EXPECT_EQ(Movetext(), compact);
}

TEST(Pgn, WritesSideLinesNestedThousandsDeep) {
  // Each side line replaces the last move of the one before: 1. Nh3 (1. Nf3 Nh6 (1... Nf6 ...
  const char* const line[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  const char* const beside[] = {"Nh3", "Nh6", "Nh4", "Nh5"};
  const int depth = 12000;
  std::string pgn;
  for (int d = 0; d < depth; ++d) {
    const std::string number = std::to_string(d / 2 + 1);
    const std::string side = beside[d % 4];
    pgn += d % 2 ? side + " (" + number + "... " : number + ". " + side + " (" + number + ". ";
    pgn += std::string(line[d % 4]) + " ";
  }
  pgn += std::string(depth, ')') + " *";
  Load(pgn);
  const std::string written = Movetext();
  const std::string start = "1. Nh3 (1. Nf3 Nh6 (1... Nf6 2. Nh4 (2. Ng1";
  const std::string end = "6000... Ng8" + std::string(depth, ')') + " *";
  EXPECT_EQ(written.substr(0, start.size()), start);
  EXPECT_EQ(written.substr(written.size() - end.size()), end);
  Load(WritePgnExport(SimGame(), {}));
  EXPECT_EQ(Movetext(), written);
}

TEST(Pgn, ReaderRefusesWhatItCannotPlaceAndKeepsTheGame) {
  Load("1. e4 *");
  const char* const bad[] = {
      "1. e4 e4 *",      // not a legal move
      "1. e4 (1. d4 *",  // side line not closed
      "1. e4 ) e5 *",    // nothing to close
      "( 1. e4 ) *",     // side line with no move before it
      "1. e4 {unterminated",
      "1. e4 } e5 *",  // a comment's end with no start
      "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"] *",
      "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1 *",
      "$3 1. e4 *",  // NAG with no move
      "1. Nd2 *",    // ambiguous nowhere, impossible here
  };
  for (const char* pgn : bad) {
    std::string error;
    EXPECT_FALSE(LoadSimGamePgn(pgn, &error)) << pgn;
    EXPECT_FALSE(error.empty()) << pgn;
    EXPECT_EQ(Movetext(), "1. e4 *") << pgn;
  }
}

// Damaged game texts either load or are refused with a reason; whatever loads
// is written so that it reads back to the same tree.
TEST(Pgn, DamagedTextsLoadSoundlyOrNotAtAll) {
  const std::string game =
      "{opening} 1. e4 {good} e5 2. Nf3 $1 (2. f4 exf4 (2... d5 3. exd5 $14 {sharp}) 3. Nf3) (2. Nc3) 2... Nc6 "
      "3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 *";
  const std::string alphabet = "12345678abcdefghKQRBNPO0-x=+#!?.${}();[] \n\"*";
  std::mt19937 rng(7);
  int loaded = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text = game;
    for (int edits = int(rng() % 3) + 1; edits > 0; --edits) {
      size_t at = rng() % text.size();
      char c = alphabet[rng() % alphabet.size()];
      switch (rng() % 3) {
        case 0: text.erase(at, 1); break;
        case 1: text.insert(at, 1, c); break;
        default: text[at] = c;
      }
    }
    std::string error;
    std::unique_ptr<GameTree> tree = ReadPgn(text, &error);
    if (!tree) {
      EXPECT_FALSE(error.empty()) << text;
      continue;
    }
    ++loaded;
    const std::string written = WritePgn(*tree);
    std::unique_ptr<GameTree> again = ReadPgn(written, &error);
    ASSERT_TRUE(again) << text << "\n" << written << "\n" << error;
    EXPECT_EQ(WritePgn(*again), written) << text;
  }
  EXPECT_GT(loaded, 100);  // the damage leaves enough texts readable to test the writer
}
