#include "reader/read_game_text.h"

#include <algorithm>
#include <string_view>

#include "reader/char_classes.h"
#include "reader/game_text.h"
#include "reader/move_reader.h"
#include "reader/scanner.h"

using namespace reader_chars;

namespace {

// Each attempt starts from a cleared entry and from the token's first character. A new entry
// is clear already, so only a failed attempt pays for clearing, after itself.
template <typename Rule>
bool Attempt(thod& entry, int32_t pos, int32_t& end, Rule rule) {
  end = pos;
  if (rule(entry, end)) return true;
  entry = thod{};
  return false;
}

// Whether the text writes Russian notation, looked for once, the first time a Latin letter
// that may stand for a Russian one starts a move.
class TRussianLetters {
 public:
  explicit TRussianLetters(const std::string& GameText) : text_(GameText), len_(TextLength(GameText)) {}
  bool At(int32_t pos) {
    if (pos > len_ || !IsRussianLookAlike(CharAt(text_, pos))) return false;
    if (known_ < 0) known_ = WritesRussianNotation(text_);
    return known_ == 1;
  }

 private:
  const std::string& text_;
  const int32_t len_;
  int known_ = -1;
};

// Reads the token at pos as a move (with its number), a result or a castling, leaving end
// after it; false when none of them reads it.
bool ReadToken(const std::string& GameText, TRussianLetters& russian, thod& entry, int32_t pos, int32_t& end) {
  const unsigned char c = CharAt(GameText, pos);
  if (IsDigit(c)) {
    if (Attempt(entry, pos, end, [&](thod& m, int32_t& p) {
          return ReadMoveNumber(GameText, m, p) && ReadMove(GameText, m, p, russian.At(p));
        })) {
      return true;
    }
    if ((c == '0' || c == '1') &&
        Attempt(entry, pos, end, [&](thod& m, int32_t& p) { return ReadResult(GameText, m, p); })) {
      return true;
    }
    return c == '0' && Attempt(entry, pos, end, [&](thod& m, int32_t& p) { return ReadCastling(GameText, m, p); });
  }
  return IsMoveStart(c) &&
         Attempt(entry, pos, end, [&](thod& m, int32_t& p) { return ReadMove(GameText, m, p, russian.At(p)); });
}

// The list grows with what has been read, never with the text's length alone: a long text
// may hold few entries. Where the rate read so far foretells the whole text, one step gets
// there (with a quarter more, as the rate wanders) instead of a series of growing copies;
// no step more than multiplies what is held.
void MakeRoom(thody& Moves, int32_t pos, int32_t len) {
  const size_t held = Moves.size();
  if (Moves.capacity() > held) return;
  const size_t foretold = size_t(1.25 * double(held) * double(len) / double(pos)) + 16;
  Moves.reserve(std::clamp(foretold, 2 * held, 8 * held));
}

// "ed" with no number and no capture mark reads as a move only among moves; elsewhere it is
// as likely a word ("de la Bourdonnais").
bool IsWordLikeCapture(const thod& entry, const thody& Moves, int32_t CurMove) {
  if (entry.Kind != rkMove || entry.ToRank != 0) return false;
  const bool amongMoves =
      entry.MoveNo != 0 || entry.Capture || (CurMove > 0 && Moves[size_t(CurMove) - 1].Kind == rkMove);
  return !amongMoves;
}

}  // namespace

void ReadGameText(const std::string& GameText, thody& Moves, int32_t& CurMove, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  Moves.assign(1, thod{});
  CurMove = 0;
  if (pos < 1) pos = 1;
  TRussianLetters russian(GameText);
  while (pos <= len) {
    thod& entry = Moves[size_t(CurMove)];
    int32_t end = pos;
    bool read = ReadToken(GameText, russian, entry, pos, end);
    if (read && IsWordLikeCapture(entry, Moves, CurMove)) {
      entry = thod{};
      read = false;
    }
    if (read) {
      SkipBlanks(GameText, end);
      if (end <= len && CharAt(GameText, end) == '$' && entry.Kind == rkMove) ReadNumericMarks(GameText, entry, end);
      entry.StartPos = pos;
      entry.EndPos = end;
      pos = end;
    } else {
      ReadOtherText(GameText, Moves, CurMove, pos);
    }
    ++CurMove;
    if (Moves.size() < size_t(CurMove) + 1) {
      MakeRoom(Moves, pos, len);
      Moves.emplace_back();
    }
  }
  Moves.resize(size_t(CurMove));
}

std::string_view EntryView(const std::string& GameText, const thod& m) {
  const size_t start = size_t(std::max(m.StartPos, 1)) - 1;
  if (start >= GameText.size() || m.EndPos <= m.StartPos) return {};
  std::string_view text = std::string_view(GameText).substr(start, size_t(m.EndPos - m.StartPos));
  if (m.Kind != rkComment) {
    while (!text.empty() && IsBlank(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  }
  return text;
}

std::string EntryText(const std::string& GameText, const thod& m) { return std::string(EntryView(GameText, m)); }

thody ReadGameText(const std::string& GameText) {
  thody Moves;
  int32_t CurMove = 0;
  int32_t pos = 1;
  ReadGameText(GameText, Moves, CurMove, pos);
  return Moves;
}
