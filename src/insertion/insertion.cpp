// The walk's life: start, advancing over entries, and walking to the end.

#include "insertion/insertion.h"

#include <utility>

#include "reader/char_classes.h"
#include "reader/read_game_text.h"

TInsertion::TInsertion(const THostApi& api, TDecisionView& view, const TCommentPolicy& policy, std::string gameText,
                       TProposals proposals)
    : host_(api),
      view_(view),
      policy_(policy),
      gameText_(std::move(gameText)),
      entries_(ReadGameText(gameText_)),
      structure_(proposals == TProposals::Brackets ? TTextStructure(gameText_, entries_) : TTextStructure()),
      clock_(proposals == TProposals::Brackets ? TTextClock(gameText_, entries_, structure_) : TTextClock()) {
  if (clock_.Ticks()) hadPlace_.resize(entries_.size());
}

void TInsertion::Start() {
  comments_.Clear();
  commentUnsent_ = false;
  current_ = 0;
  if (Finished()) {
    view_.Close();
    return;
  }
  ShowEntry(current_);
  Propose();
}

bool TInsertion::ChoiceEnabled(int32_t choice) const {
  return choice >= 0 && choice < ChoiceCount && enabled_[choice] != 0;
}

bool TInsertion::IsCommentText(int32_t index) const {
  return entries_[size_t(index)].Kind == rkComment || structure_.InBraces(size_t(index)) ||
         clock_.OutsideGame(size_t(index));
}

void TInsertion::Perform(int32_t choice) {
  if (Finished() || !CarryOut(choice)) return;
  NoteProseLine(choice);
  Advance();
}

bool TInsertion::IsStructureOnly(int32_t index) const {
  const thod& entry = entries_[size_t(index)];
  if (!structure_.BracketMode() || entry.Kind != rkComment || structure_.InBraces(size_t(index))) return false;
  bool blank = true;
  structure_.ForEachCommentPiece(size_t(entry.StartPos - 1), size_t(entry.EndPos - 1), [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) blank = blank && reader_chars::IsBlank(uint8_t(gameText_[i]));
  });
  return blank;
}

void TInsertion::AppendCommentText(const thod& entry, TCommentBuffer& buffer) const {
  if (entry.StartPos < 1 || entry.EndPos <= entry.StartPos || size_t(entry.EndPos - 1) > gameText_.size()) return;
  const std::string_view text(gameText_);
  structure_.ForEachCommentPiece(size_t(entry.StartPos - 1), size_t(entry.EndPos - 1),
                                 [&](size_t from, size_t to) { buffer.Append(text.substr(from, to - from)); });
}

// A playing site's comment of nothing but commands ("{[%clk 0:03:00]}") has
// nothing to add or to ask about.
bool TInsertion::IsCommandsOnly(int32_t index) const {
  TCommentBuffer cleaned;
  AppendCommentText(entries_[size_t(index)], cleaned);
  return cleaned.SawCommand() && !cleaned.WorthKeeping();
}

// Comment entries the policy settles are handled on the way without being
// shown, and so are the text's lone brackets: accepting them, as Enter would,
// adds nothing a player could want to see.
void TInsertion::Advance() {
  for (;;) {
    ++current_;
    if (Finished()) {
      SendComment();
      view_.Close();
      return;
    }
    const TCommentPolicy policy = policy_;
    const bool settled = policy == cpAdd || policy == cpSkip || IsStructureOnly(current_) || IsCommandsOnly(current_);
    if (!IsCommentText(current_) || !settled) break;
    if (policy != cpSkip) AddComment();
  }
  if (!runningToEnd_) SendComment();
  ShowEntry(current_);
  Propose();
  view_.RepaintChoices();
}

std::vector<int32_t> TInsertion::RunToEnd(const TChooser& choose) {
  std::vector<int32_t> rejected;
  runningToEnd_ = true;
  while (!Finished()) {
    const int32_t entry = current_;
    Perform(choose(*this));
    if (current_ != entry) continue;
    rejected.push_back(entry);
    Perform(chSkip);
  }
  runningToEnd_ = false;
  return rejected;
}
