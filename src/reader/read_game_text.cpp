#include "reader/read_game_text.h"

#include <algorithm>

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
  ClearEntry(entry);
  return false;
}

// Reads the token at pos as a move (with its number), a result or a castling, leaving end
// after it; false when none of them reads it.
bool ReadToken(const std::string& GameText, thod& entry, int32_t pos, int32_t& end) {
  const unsigned char c = CharAt(GameText, pos);
  if (IsDigit(c)) {
    if (Attempt(entry, pos, end, [&](thod& m, int32_t& p) {
          return ReadMoveNumber(GameText, m, p) && ReadMove(GameText, m, p);
        })) {
      return true;
    }
    if ((c == '0' || c == '1') &&
        Attempt(entry, pos, end, [&](thod& m, int32_t& p) { return ReadResult(GameText, m, p); })) {
      return true;
    }
    return c == '0' &&
           Attempt(entry, pos, end, [&](thod& m, int32_t& p) { return ReadCastling(GameText, m, p); });
  }
  return IsMoveStart(c) &&
         Attempt(entry, pos, end, [&](thod& m, int32_t& p) { return ReadMove(GameText, m, p); });
}

// Cheaper than assign, which must allow for the source overlapping the string.
void SetTokenText(const std::string& GameText, thod& entry, int32_t pos, int32_t end) {
  entry.Text.clear();
  entry.Text.append(GameText.data() + pos - 1, size_t(end - pos));
}

// The comment before CurMove, if any, is complete once something else follows it.
void CompleteComment(const std::string& GameText, thody& Moves, int32_t CurMove) {
  if (CurMove < 1) return;
  thod& previous = Moves[size_t(CurMove) - 1];
  if (previous.Kind == rkComment && previous.Text.empty()) FillCommentText(GameText, previous);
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

}  // namespace

void ReadGameText(const std::string& GameText, thody& Moves, int32_t& CurMove, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  Moves.assign(1, thod{});
  CurMove = 0;
  if (pos < 1) pos = 1;
  while (pos <= len) {
    thod& entry = Moves[size_t(CurMove)];
    int32_t end = pos;
    if (ReadToken(GameText, entry, pos, end)) {
      CompleteComment(GameText, Moves, CurMove);
      SetTokenText(GameText, entry, pos, end);
      SkipBlanks(GameText, end);
      entry.StartPos = pos;
      entry.EndPos = end;
      pos = end;
    } else {
      ReadOtherTextRange(GameText, Moves, CurMove, pos);
    }
    ++CurMove;
    if (Moves.size() < size_t(CurMove) + 1) {
      MakeRoom(Moves, pos, len);
      Moves.emplace_back();
    }
  }
  CompleteComment(GameText, Moves, CurMove);
  Moves.resize(size_t(CurMove));
}

thody ReadGameText(const std::string& GameText) {
  thody Moves;
  int32_t CurMove = 0;
  int32_t pos = 1;
  ReadGameText(GameText, Moves, CurMove, pos);
  return Moves;
}
