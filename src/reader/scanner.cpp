#include "reader/scanner.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "reader/char_classes.h"
#include "reader/game_text.h"

using namespace reader_chars;

void ReadOtherText(const std::string& GameText, thody& Moves, int32_t& CurMove, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  if (CurMove >= 1 && Moves[size_t(CurMove) - 1].Kind == rkComment) {
    --CurMove;
  } else {
    thod& fresh = Moves[size_t(CurMove)];
    fresh = thod{};
    fresh.Kind = rkComment;
    fresh.StartPos = pos;
  }
  while (pos <= len && !IsStop(CharAt(GameText, pos))) ++pos;
  if (pos <= len) ++pos;  // the stop character belongs to the run
  Moves[size_t(CurMove)].EndPos = pos;
}

// Dots from pos, or the ellipsis byte as three, and the blanks after them.
static int32_t ReadDotRun(const std::string& GameText, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  int32_t count = 0;
  if (pos <= len && CharAt(GameText, pos) == Ellipsis) {
    count = 3;
    ++pos;
  } else {
    for (; pos <= len && CharAt(GameText, pos) == '.'; ++pos) ++count;
  }
  SkipBlanks(GameText, pos);
  return count;
}

static bool AtDots(const std::string& GameText, int32_t pos) {
  return pos <= TextLength(GameText) && (CharAt(GameText, pos) == '.' || CharAt(GameText, pos) == Ellipsis);
}

bool ReadMoveDots(const std::string& GameText, thod& entry, int32_t& pos) {
  int32_t count = ReadDotRun(GameText, pos);
  // "6. .. Bd3" and "6. ... Bd3": Black's number written as White's with the dots apart.
  if (count == 1 && AtDots(GameText, pos)) {
    int32_t p = pos;
    if (ReadDotRun(GameText, p) >= 2) {
      count = 3;
      pos = p;
    }
  }
  if (count != 1 && count != 3) return false;
  entry.Side = count == 1 ? sdWhite : sdBlack;
  return true;
}

bool ReadMoveNumber(const std::string& GameText, thod& entry, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t number = 0;  // stays at kMax + 1 once beyond: such a number is no move number, just digits
  for (; pos <= len && IsDigit(CharAt(GameText, pos)); ++pos) {
    number = std::min(number * 10 + (CharAt(GameText, pos) - '0'), kMax + 1);
  }
  entry.MoveNo = number > kMax ? 0 : int32_t(number);
  SkipBlanks(GameText, pos);
  if (pos > len || entry.MoveNo == 0) return false;
  const unsigned char c = CharAt(GameText, pos);
  if (c == '.' && pos < len && IsMoveStart(CharAt(GameText, pos + 1))) {
    // "12.Nf3", as most texts write it: one dot, the move right after it.
    entry.Side = sdWhite;
    ++pos;
    return true;
  }
  if (c == '.' || c == Ellipsis) return ReadMoveDots(GameText, entry, pos);
  entry.Side = sdNone;
  return true;
}

bool ReadResult(const std::string& GameText, thod& entry, int32_t& pos) {
  for (std::string_view result : {"0-1", "1-0", "1/2-1/2"}) {
    if (WordAt(GameText, pos, result)) {
      entry.Kind = rkResult;
      pos += int32_t(result.size());
      return true;
    }
  }
  return false;
}

std::string StandardResult(std::string text) {
  for (char& c : text) {
    if (IsCastlingHyphen(static_cast<unsigned char>(c))) c = '-';
  }
  return text;
}

void ReadNumericMarks(const std::string& GameText, thod& entry, int32_t& pos) {
  const int32_t len = TextLength(GameText);
  for (;;) {
    int32_t p = pos;
    SkipBlanks(GameText, p);
    if (p > len || CharAt(GameText, p) != '$') return;
    int32_t value = 0, digits = 0;
    for (++p; p <= len && IsDigit(CharAt(GameText, p)); ++p, ++digits) {
      value = std::min(value * 10 + (CharAt(GameText, p) - '0'), 1000);
    }
    if (digits == 0 || (p <= len && !IsMoveEnd(CharAt(GameText, p)))) return;
    if (entry.Nag == 0 && value >= 1 && value <= 6) entry.Nag = uint8_t(value);
    pos = p;
    SkipBlanks(GameText, pos);
  }
}
