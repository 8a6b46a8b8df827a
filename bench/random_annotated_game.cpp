#include "random_annotated_game.h"

#include <random>
#include <vector>

#include "hostsim/core/movegen.h"
#include "hostsim/core/san.h"

using namespace hostsim;

namespace {

// An odd length of three or more ends a side line where the next main-line
// move cannot be taken for an alternative to its last move.
constexpr int SideLineLength = 3;

bool Due(int ply, int every, int at) { return every > 0 && (ply - at) % every == 0; }

// Two texts written side by side, token by token.
class TwinWriter {
 public:
  void Token(const std::string& text, const std::string& pgn) {
    Space();
    game_.Text += text;
    game_.Pgn += pgn;
  }
  void Token(const std::string& both) { Token(both, both); }
  void Glued(const std::string& both) {
    game_.Text += both;
    game_.Pgn += both;
  }
  void OpenLine() {
    Token("(");
    glued_ = true;
  }
  TRandomGame Take() { return std::move(game_); }

 private:
  void Space() {
    if (!game_.Text.empty() && !glued_) Glued(" ");
    glued_ = false;
  }

  TRandomGame game_;
  bool glued_ = false;
};

class GameMaker {
 public:
  GameMaker(uint32_t seed, const TGameShape& shape) : rng_(seed), shape_(shape) {}

  TRandomGame Make(size_t entries) {
    Position pos = Position::Initial();
    bool numberBlack = true;
    for (int ply = 0; entries_ < entries; ++ply) {
      Move m;
      if (!PickMove(pos, nullptr, m)) break;
      WriteMove(pos, m, numberBlack, Due(ply, shape_.MarkEvery, -1));
      numberBlack = false;
      if (Due(ply, shape_.SideLineEvery, -1) && WriteSideLine(pos, m)) {
        numberBlack = true;
      } else if (Due(ply, shape_.CommentEvery, 1)) {
        out_.Token("{note " + std::to_string(ply) + "}");
        ++entries_;
      }
      Undo undo;
      pos.Make(m, undo);
    }
    // The text stops at the last move: the host's "*" is not the writer's to type.
    TRandomGame game = out_.Take();
    game.Pgn += " *";
    return game;
  }

 private:
  // A random legal move other than `except` after which the side to move still
  // has a move: the walk never meets a finished game. Captures come last when
  // the shape keeps the material on the board.
  bool PickMove(Position& pos, const Move* except, Move& picked) {
    const MoveList moves = LegalMoves(pos);
    std::vector<Move> quiet, captures;
    for (const Move& m : moves) (shape_.KeepMaterial && (m.Flags & mfCapture) ? captures : quiet).push_back(m);
    return PickFrom(quiet, pos, except, picked) || PickFrom(captures, pos, except, picked);
  }

  bool PickFrom(std::vector<Move>& candidates, Position& pos, const Move* except, Move& picked) {
    while (!candidates.empty()) {
      const size_t i = std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rng_);
      const Move m = candidates[i];
      candidates.erase(candidates.begin() + std::ptrdiff_t(i));
      if (except && m == *except) continue;
      Undo undo;
      pos.Make(m, undo);
      const bool goesOn = LegalMoves(pos).Size > 0;
      pos.Unmake(m, undo);
      if (goesOn) {
        picked = m;
        return true;
      }
    }
    return false;
  }

  void WriteMove(const Position& before, const Move& m, bool numberBlack, bool marked) {
    const std::string number = std::to_string(before.Fullmove());
    if (before.SideToMove() == cWhite)
      out_.Token(number + ".");
    else if (numberBlack)
      out_.Token(number + "...");
    const std::string san = ToSan(before, m);
    if (marked && san.back() != '+')
      out_.Token(san + "!", san + " $1");
    else
      out_.Token(san);
    ++entries_;
  }

  // Plays the side line on a copy of the position, then writes it whole.
  bool WriteSideLine(const Position& branch, const Move& mainMove) {
    Position pos = branch;
    std::vector<std::pair<Position, Move>> line;
    for (int i = 0; i < SideLineLength; ++i) {
      Move m;
      if (!PickMove(pos, i == 0 ? &mainMove : nullptr, m)) return false;
      line.emplace_back(pos, m);
      Undo undo;
      pos.Make(m, undo);
    }
    out_.OpenLine();
    bool numberBlack = true;
    for (const auto& [before, m] : line) {
      WriteMove(before, m, numberBlack, false);
      numberBlack = false;
    }
    out_.Glued(")");
    entries_ += 2;  // the brackets, each in a comment entry
    return true;
  }

  std::mt19937 rng_;
  const TGameShape shape_;
  TwinWriter out_;
  size_t entries_ = 0;
};

}  // namespace

TRandomGame RandomAnnotatedGame(size_t entries, uint32_t seed, const TGameShape& shape) {
  return GameMaker(seed, shape).Make(entries);
}
