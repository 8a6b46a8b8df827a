#include "insertion/text_clock.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "reader/char_classes.h"

namespace {

bool HasWords(const std::string& text, const thod& entry, const TTextStructure& structure) {
  bool words = false;
  structure.ForEachCommentPiece(size_t(entry.StartPos - 1), size_t(entry.EndPos - 1), [&](size_t from, size_t to) {
    for (size_t i = from; i < to && !words; ++i) words = reader_chars::IsLetterOrDigit(uint8_t(text[i]));
  });
  return words;
}

bool IsGameMove(const thod& entry, size_t index, const TTextStructure& structure) {
  return entry.Kind == rkMove && !structure.InBraces(index);
}

bool IsNumbered(const thod& entry) { return entry.MoveNo > 0 && entry.MoveNo <= MaxClockMoveNumber; }

// A number written without dots names White's move unless counting on from
// the move before makes it Black's.
int64_t WrittenPly(const thod& entry, int64_t previousPly) {
  if (entry.Side != sdNone) return PlyOf(entry.MoveNo, entry.Side == sdBlack);
  return previousPly + 1 == PlyOf(entry.MoveNo, true) ? previousPly + 1 : PlyOf(entry.MoveNo, false);
}

// A file letter, Latin or its Cyrillic look-alike (Windows-1251).
constexpr bool IsFile(uint8_t c) {
  using namespace reader_chars;
  return (c >= 'a' && c <= 'h') || c == Lower(CyrA) || c == Lower(CyrS) || c == Lower(CyrE);
}

// Characters of move notation: files, ranks, piece letters Latin and
// Cyrillic (Windows-1251), and the marks written between and after them.
constexpr std::array<bool, 256> NotationTable() {
  std::array<bool, 256> table{};
  using namespace reader_chars;
  for (const char c : std::string_view("KQRBNPCOo0x:-+#=!?/.()")) table[uint8_t(c)] = true;
  for (const uint8_t c : {Ellipsis, EnDash, EmDash, CyrK, CyrF, CyrL, CyrS, Lower(CyrR)}) table[c] = true;
  for (int c = 0; c < 256; ++c) table[size_t(c)] = table[size_t(c)] || IsFile(uint8_t(c)) || (c >= '0' && c <= '9');
  return table;
}

constexpr std::array<bool, 256> kNotation = NotationTable();

bool IsNotation(uint8_t c) { return kNotation[c]; }

// Books and articles set the game's moves on lines of their own and tell
// side lines inside their sentences.
bool StartsALine(const std::string& text, const thod& entry) {
  size_t at = size_t(entry.StartPos - 1);
  while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
  return at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
}

// Words stand before the move on its line, after the move before it: a
// sentence, and not a PGN comment in braces.
bool InASentence(const std::string& text, const thody& entries, size_t at) {
  size_t from = 0;
  for (size_t j = at; j-- > 0;)
    if (entries[j].Kind == rkMove) {
      from = size_t(entries[j].EndPos - 1);
      break;
    }
  for (size_t i = size_t(entries[at].StartPos - 1); i-- > from;) {
    const uint8_t c = uint8_t(text[i]);
    if (c == '\n' || c == '\r' || c == '}') return false;
    if (reader_chars::IsLetterOrDigit(c) && !(c >= '0' && c <= '9')) return true;
  }
  return false;
}

}  // namespace

// «exd9» or «4.e9» alone between two moves: a move written in a form the
// reader could not read. A lone word of file letters is one only when it is
// two of them, a pawn's capture.
bool TTextClock::ReadLostMove(const std::string& text, const thod& entry, TLostMove& lost) {
  size_t from = size_t(entry.StartPos - 1), to = size_t(entry.EndPos - 1);
  while (from < to && reader_chars::IsBlank(uint8_t(text[from]))) ++from;
  while (to > from && reader_chars::IsBlank(uint8_t(text[to - 1]))) --to;
  if (to - from < 2) return false;
  size_t files = 0, digits = 0;
  for (size_t i = from; i < to; ++i) {
    const uint8_t c = uint8_t(text[i]);
    if (!IsNotation(c)) return false;
    files += IsFile(c);
    digits += c >= '0' && c <= '9';
  }
  if (files == 0 || (digits == 0 && (files != 2 || to - from != 2))) return false;
  lost = {};
  size_t at = from;
  for (; at < to && text[at] >= '0' && text[at] <= '9' && lost.Number < MaxClockMoveNumber / 10; ++at)
    lost.Number = lost.Number * 10 + (text[at] - '0');
  size_t dots = 0;
  for (; at < to && (text[at] == '.' || text[at] == '\x85'); ++at) dots += text[at] == '.' ? 1 : 3;
  if (dots == 0) lost.Number = 0;
  lost.Black = dots >= 2;
  return true;
}

// The game starts at the text's first numbered move, or at the moves right
// before it that count back to it with nothing between them («e4 e5 2. Nf3»).
// Whatever the text calls a move before that is a title or prose: «Attack on
// d4! 1. e4», «After e4 e5 the game went 2. Nf3». Answers the ply of the
// first move of the game.
int64_t TTextClock::FindGameStart(const std::string& text, const thody& entries, const TTextStructure& structure) {
  size_t first = 0;
  while (first < entries.size() && !(IsGameMove(entries[first], first, structure) && IsNumbered(entries[first])))
    ++first;
  if (first == entries.size()) return 0;
  int64_t ply = WrittenPly(entries[first], 0);
  gameStart_ = first;
  for (size_t i = first; i-- > 0 && ply > PlyOf(1, false);) {
    const thod& entry = entries[i];
    if (!IsGameMove(entry, i, structure)) {
      if (HasWords(text, entry, structure)) break;
      continue;
    }
    const bool plain =
        !structure.BracketMode() || (structure.Step(gameStart_).Opens == 0 && structure.Step(gameStart_).Closes == 0);
    if (!plain) break;
    gameStart_ = i;
    --ply;
  }
  for (size_t i = 0; i < gameStart_ && !titled_; ++i) titled_ = IsGameMove(entries[i], i, structure);
  return ply;
}

TTextClock::TTextClock(const std::string& text, const thody& entries, const TTextStructure& structure)
    : gameEnd_(structure.GameEnd()) {
  const int64_t startPly = FindGameStart(text, entries, structure);
  if (startPly == 0) {
    gameStart_ = 0;
    return;
  }
  ticks_.resize(entries.size());
  int32_t lastMove = -1, lostAt = -1;
  TLostMove lost;
  bool words = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const thod& entry = entries[i];
    if (!IsGameMove(entry, i, structure) || OutsideGame(i)) {
      const bool lostHere = entry.Kind == rkComment && !structure.InBraces(i) && !OutsideGame(i) && lastMove >= 0 &&
                            lostAt < 0 && !words && ReadLostMove(text, entry, lost);
      if (lostHere) lostAt = int32_t(i);
      words = words || (!lostHere && HasWords(text, entry, structure));
      continue;
    }
    TClockTick& tick = ticks_[i];
    const bool brackets = structure.BracketMode();
    tick.Previous = brackets ? structure.Step(i).Anchor : lastMove;
    if (tick.Previous >= 0 && OutsideGame(size_t(tick.Previous))) tick.Previous = -1;
    tick.Follows = !brackets || (structure.Step(i).Opens == 0 && structure.Step(i).Closes == 0);
    if (lostAt >= 0 && tick.Follows && !words) tick.Previous = CountLostMove(size_t(lostAt), lost, tick.Previous);
    tick.AfterWords = words;
    TickMove(i, entry, brackets && structure.Step(i).Opens > 0, startPly);
    lostAt = -1;
    lastMove = int32_t(i);
    words = false;
  }
  MarkWrittenAgain(text, entries, structure);
}

// The move's number as written, or counted on from the move before it (the
// same for an alternative to it), or counted back from the first number.
void TTextClock::TickMove(size_t at, const thod& entry, bool alternative, int64_t startPly) {
  TClockTick& tick = ticks_[at];
  const int64_t previousPly = tick.Previous < 0 ? 0 : ticks_[size_t(tick.Previous)].Ply;
  tick.Numbered = IsNumbered(entry);
  if (tick.Numbered)
    tick.Ply = WrittenPly(entry, previousPly);
  else if (previousPly != 0)
    tick.Ply = alternative ? previousPly : previousPly + 1;
  else if (at == gameStart_)
    tick.Ply = startPly;
  if (tick.Numbered) MendSlipBefore(at);
}

// The lost move takes a place on the clock, so the moves after it count on
// from it and not from the move before it.
int32_t TTextClock::CountLostMove(size_t at, const TLostMove& lost, int32_t previous) {
  TClockTick& tick = ticks_[at];
  tick.Previous = previous;
  const int64_t previousPly = previous < 0 ? 0 : ticks_[size_t(previous)].Ply;
  tick.Numbered = lost.Number > 0;
  tick.Follows = true;
  if (tick.Numbered)
    tick.Ply = PlyOf(lost.Number, lost.Black);
  else if (previousPly != 0)
    tick.Ply = previousPly + 1;
  return tick.Ply != 0 ? int32_t(at) : previous;
}

// Numbers far beyond what the text's length could reach are no game's; such
// a text is left without the marks rather than costing memory for them.
void TTextClock::MarkWrittenAgain(const std::string& text, const thody& entries, const TTextStructure& structure) {
  int64_t last = 0;
  for (const TClockTick& tick : ticks_)
    if (tick.Numbered) last = std::max<int64_t>(last, tick.Ply);
  if (last > 8 * int64_t(ticks_.size()) + 1024) return;
  std::vector<bool> later(size_t(last) + 1);
  for (size_t i = ticks_.size(); i-- > 0;) {
    TClockTick& tick = ticks_[i];
    if (!tick.Numbered) continue;
    tick.WrittenAgain = later[size_t(tick.Ply)];
    later[size_t(tick.Ply)] = true;
  }
  MarkMentions(text, entries, structure, size_t(last));
}

void TTextClock::MarkMentions(const std::string& text, const thody& entries, const TTextStructure& structure,
                              size_t lastPly) {
  std::vector<bool> onOwnLine(lastPly + 1);
  for (size_t i = 0; i < ticks_.size(); ++i) {
    TClockTick& tick = ticks_[i];
    tick.OwnLine = tick.Numbered && tick.Previous >= 0 && StartsALine(text, entries[i]) &&
                   !(structure.BracketMode() && structure.Step(i).Opens > 0);
    if (tick.OwnLine) onOwnLine[tick.Ply] = true;
  }
  for (size_t i = 0; i < ticks_.size(); ++i) {
    TClockTick& tick = ticks_[i];
    tick.Mention = tick.Ply != 0 && tick.Ply <= lastPly && tick.AfterWords && tick.Previous >= 0 &&
                   onOwnLine[tick.Ply] && InASentence(text, entries, i);
  }
}

// «12. Bxe6 Rxe6 12. Nd5 Nxd5 14. exd5»: a number that breaks the count for
// the same side, where the next number in its line follows the count again,
// is a slip of the pen. Words before it (a side line told in prose) or a
// change of side (a lost move) are no slip.
void TTextClock::MendSlipBefore(size_t entry) {
  const TClockTick& next = ticks_[entry];
  int32_t at = next.Previous;
  int64_t steps = 1;
  for (; at >= 0 && !ticks_[size_t(at)].Numbered; ++steps) {
    const TClockTick& tick = ticks_[size_t(at)];
    if (tick.Previous < 0 || tick.Ply != ticks_[size_t(tick.Previous)].Ply + 1) return;
    at = tick.Previous;
  }
  if (at < 0) return;
  TClockTick& slip = ticks_[size_t(at)];
  if (slip.AfterWords || !slip.Follows || slip.Previous < 0) return;
  const int64_t counted = ticks_[size_t(slip.Previous)].Ply + 1;
  const int64_t shift = counted - slip.Ply;
  if (shift == 0 || shift % 2 != 0 || next.Ply != slip.Ply + steps + shift) return;
  slip.Recounted = true;
  for (int32_t k = next.Previous; k >= at; k = ticks_[size_t(k)].Previous) ticks_[size_t(k)].Ply += shift;
}
