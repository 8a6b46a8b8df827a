#pragma once
// The text's own clock: for every move of the game, the move number and side
// the text gives it, written in front of it or counted on from the move before
// it in the same line of the text. Worked out once per walk; a text that
// numbers none of its moves has no clock.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "insertion/text_structure.h"
#include "reader/thod.h"

// A move number and side as one count of half-moves: White's move n is 2n,
// Black's reply 2n + 1.
constexpr int64_t PlyOf(int32_t moveNumber, bool black) { return 2 * int64_t(moveNumber) + (black ? 1 : 0); }

// Numbers above this are no game's; the clock leaves them unread.
constexpr int32_t MaxClockMoveNumber = (1 << 24) - 1;
static_assert(PlyOf(MaxClockMoveNumber, true) < (1 << 25), "a tick's ply holds every move number read");

struct TClockTick {
  TClockTick()
      : Ply(0),
        Numbered(false),
        Follows(false),
        Recounted(false),
        AfterWords(false),
        WrittenAgain(false),
        OwnLine(false),
        Mention(false) {}

  // The move the text counts on from, or beside which it opens a side line; -1 for none.
  int32_t Previous = -1;
  // 0: the text gives this entry no number and none to count on from.
  uint32_t Ply : 25;
  uint32_t Numbered : 1;
  // No bracket stands between it and the previous move.
  uint32_t Follows : 1;
  // The written number was a slip: the moves before and after it count it otherwise.
  uint32_t Recounted : 1;
  // Comment text with words in it stands between the previous move entry and this one.
  uint32_t AfterWords : 1;
  // A later move is written with the same number and side.
  uint32_t WrittenAgain : 1;
  // A numbered move at the start of a line, opening no side line: the game's
  // own move, though moves told in prose before it had no place.
  uint32_t OwnLine : 1;
  // Written inside a sentence, at a place the text also writes at the start
  // of a line: a move named in passing or a side line told in prose.
  uint32_t Mention : 1;
};

static_assert(sizeof(TClockTick) == 8, "a long text keeps one tick per entry");

class TTextClock {
 public:
  TTextClock() = default;
  TTextClock(const std::string& text, const thody& entries, const TTextStructure& structure);

  // The text numbers its moves.
  bool Ticks() const { return !ticks_.empty(); }
  // The game's first move, when the text writes no move before it; -1 otherwise.
  int32_t FirstMove() const { return ticks_.empty() || titled_ ? -1 : int32_t(gameStart_); }
  // Null where the entry has no clock (not a move of the game, or a text
  // without numbers). A token the reader could not read as a move, but made
  // of notation alone, has a place on the clock too.
  const TClockTick* Tick(size_t entry) const {
    return entry < ticks_.size() && ticks_[entry].Ply != 0 ? &ticks_[entry] : nullptr;
  }
  // Moves in front of the game's first move (a square named in a title), and
  // all that follows the result ending the game, are comment text.
  bool OutsideGame(size_t entry) const { return entry < gameStart_ || entry > gameEnd_; }

 private:
  struct TLostMove {
    int32_t Number = 0;
    bool Black = false;
  };
  int64_t FindGameStart(const std::string& text, const thody& entries, const TTextStructure& structure);
  static bool ReadLostMove(const std::string& text, const thod& entry, TLostMove& lost);
  int32_t CountLostMove(size_t at, const TLostMove& lost, int32_t previous);
  void TickMove(size_t at, const thod& entry, bool alternative, int64_t startPly);
  void MendSlipBefore(size_t entry);
  void MarkWrittenAgain(const std::string& text, const thody& entries, const TTextStructure& structure);
  void MarkMentions(const std::string& text, const thody& entries, const TTextStructure& structure, size_t lastPly);

  std::vector<TClockTick> ticks_;
  size_t gameStart_ = 0;
  size_t gameEnd_ = SIZE_MAX;
  // Moves written before the game's first move.
  bool titled_ = false;
};
