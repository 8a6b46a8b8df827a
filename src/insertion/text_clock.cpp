#include "insertion/text_clock.h"

#include <unordered_set>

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

// A text that numbers its moves and whose first number is White's first
// move starts there; whatever it calls a move before that is a title.
size_t GameStart(const thody& entries, const TTextStructure& structure) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const thod& entry = entries[i];
    if (!IsGameMove(entry, i, structure) || entry.MoveNo == 0) continue;
    return entry.MoveNo == 1 && entry.Side != sdBlack ? i : 0;
  }
  return 0;
}

// A number written without dots names White's move unless counting on from
// the move before makes it Black's.
int64_t WrittenPly(const thod& entry, int64_t previousPly) {
  if (entry.Side != sdNone) return PlyOf(entry.MoveNo, entry.Side == sdBlack);
  return previousPly + 1 == PlyOf(entry.MoveNo, true) ? previousPly + 1 : PlyOf(entry.MoveNo, false);
}

}  // namespace

TTextClock::TTextClock(const std::string& text, const thody& entries, const TTextStructure& structure)
    : gameStart_(GameStart(entries, structure)), gameEnd_(structure.GameEnd()) {
  bool numbered = false;
  for (size_t i = 0; i < entries.size() && !numbered; ++i)
    numbered = IsGameMove(entries[i], i, structure) && entries[i].MoveNo > 0;
  if (!numbered) return;
  ticks_.resize(entries.size());
  int32_t lastMove = -1;
  bool words = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const thod& entry = entries[i];
    if (!IsGameMove(entry, i, structure) || OutsideGame(i)) {
      words = words || HasWords(text, entry, structure);
      continue;
    }
    TClockTick& tick = ticks_[i];
    const bool brackets = structure.BracketMode();
    tick.Previous = brackets ? structure.Step(i).Anchor : lastMove;
    if (tick.Previous >= 0 && OutsideGame(size_t(tick.Previous))) tick.Previous = -1;
    const int64_t previousPly = tick.Previous < 0 ? 0 : ticks_[size_t(tick.Previous)].Ply;
    tick.Numbered = entry.MoveNo > 0;
    tick.AfterWords = words;
    tick.Follows = !brackets || (structure.Step(i).Opens == 0 && structure.Step(i).Closes == 0);
    if (tick.Numbered)
      tick.Ply = WrittenPly(entry, previousPly);
    else if (previousPly != 0)
      tick.Ply = brackets && structure.Step(i).Opens > 0 ? previousPly : previousPly + 1;
    if (firstMove_ < 0 && tick.Ply != 0) firstMove_ = int32_t(i);
    lastMove = int32_t(i);
    words = false;
    if (tick.Numbered) MendSlipBefore(i);
  }
  MarkWrittenAgain();
}

void TTextClock::MarkWrittenAgain() {
  std::unordered_set<int64_t> later;
  for (size_t i = ticks_.size(); i-- > 0;) {
    TClockTick& tick = ticks_[i];
    if (!tick.Numbered) continue;
    tick.WrittenAgain = !later.insert(tick.Ply).second;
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
