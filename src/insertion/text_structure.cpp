#include "insertion/text_structure.h"

namespace {

// Reads the text once, left to right: whether it stands inside a brace
// comment, and the parentheses outside them since the last move taken.
class TBracketScan {
 public:
  explicit TBracketScan(const std::string& text) : text_(text), lastClose_(text.rfind('}')) {}

  void AdvanceTo(int64_t limit) {
    for (; pos_ < text_.size() && int64_t(pos_) < limit; ++pos_) Take(text_[pos_]);
  }
  bool InBraces() const { return inBraces_; }
  bool Paired() const { return paired_ && depth_ == 0; }
  bool AnyPair() const { return anyPair_; }
  std::vector<size_t>& Parens() { return parens_; }
  // The brackets since the last call; "()" with no move between cancel.
  TBracketStep TakeStep() {
    const TBracketStep step = step_;
    step_ = {};
    return step;
  }

 private:
  void Take(char c) {
    if (inBraces_) {
      inBraces_ = c != '}';
      return;
    }
    // A "{" that no "}" follows groups nothing.
    if (c == '{' && lastClose_ != std::string::npos && pos_ < lastClose_) inBraces_ = true;
    if (c != '(' && c != ')') return;
    parens_.push_back(pos_);
    if (c == '(')
      Open();
    else
      Close();
  }
  void Open() {
    ++depth_;
    ++step_.Opens;
  }
  void Close() {
    if (depth_ == 0) {
      paired_ = false;
      return;
    }
    --depth_;
    anyPair_ = true;
    if (step_.Opens > 0)
      --step_.Opens;
    else
      ++step_.Closes;
  }

  const std::string& text_;
  const size_t lastClose_;
  size_t pos_ = 0;
  bool inBraces_ = false;
  int32_t depth_ = 0;
  bool paired_ = true;
  bool anyPair_ = false;
  TBracketStep step_;
  std::vector<size_t> parens_;
};

}  // namespace

TTextStructure::TTextStructure(const std::string& text, const thody& entries)
    : inBraces_(entries.size()), steps_(entries.size()), comeBackTo_(entries.size()) {
  TBracketScan scan(text);
  // The last move written at each open level, the game's own line first.
  std::vector<int32_t> lastMove{-1};
  for (size_t i = 0; i < entries.size(); ++i) {
    const thod& entry = entries[i];
    scan.AdvanceTo(entry.StartPos - 1);
    inBraces_[i] = scan.InBraces();
    if (entry.Kind == rkMove && !inBraces_[i]) {
      TBracketStep& step = steps_[i] = scan.TakeStep();
      for (int32_t k = 0; k < step.Closes && lastMove.size() > 1; ++k) lastMove.pop_back();
      step.Anchor = lastMove.back();
      if (step.Anchor >= 0 && (step.Closes > 0 || step.Opens > 0)) comeBackTo_[size_t(step.Anchor)] = true;
      lastMove.resize(lastMove.size() + size_t(step.Opens), -1);
      lastMove.back() = int32_t(i);
    }
    scan.AdvanceTo(entry.EndPos - 1);
  }
  scan.AdvanceTo(int64_t(text.size()));
  bracketMode_ = scan.Paired() && scan.AnyPair();
  if (bracketMode_) parens_.swap(scan.Parens());
}
