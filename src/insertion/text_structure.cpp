#include "insertion/text_structure.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<bool, 256> BracketTable() {
  std::array<bool, 256> table{};
  for (const char c : std::string_view("{}()[]")) table[uint8_t(c)] = true;
  return table;
}

constexpr std::array<bool, 256> kBrackets = BracketTable();

// Reads the text once, left to right: whether it stands inside a brace
// comment, and the brackets outside them since the last move taken. Square
// brackets count only at the positions `squares` names (sorted); the others
// are noted for the caller to pair.
class TBracketScan {
 public:
  TBracketScan(const std::string& text, const std::vector<size_t>& squares)
      : text_(text), squares_(squares), square_(squares.begin()) {}

  // Text between brackets is passed over in one stride: a long game is
  // mostly moves.
  void AdvanceTo(int64_t limit) {
    const size_t end = limit <= 0 ? 0 : std::min(text_.size(), size_t(limit));
    while (pos_ < end) {
      if (inBraces_) {
        pos_ = std::min(text_.find('}', pos_), end);
      } else {
        while (pos_ < end && !kBrackets[uint8_t(text_[pos_])]) ++pos_;
      }
      if (pos_ == end) return;
      Take(text_[pos_]);
      ++pos_;
    }
  }
  bool InBraces() const { return inBraces_; }
  bool Paired() const { return paired_ && depth_ == 0; }
  bool AnyPair() const { return anyPair_; }
  int32_t Depth() const { return depth_; }
  std::vector<size_t>& Parens() { return parens_; }
  // Every "[" and "]" outside brace comments.
  const std::vector<size_t>& AllSquares() const { return allSquares_; }
  // The brackets since the last call; "()" with no move between cancel.
  TBracketStep TakeStep() {
    const TBracketStep step = step_;
    step_ = {};
    return step;
  }

 private:
  // Where the text's last "}" stands, looked for at its first "{": a text
  // of moves alone is not searched for one.
  size_t LastClose() {
    if (!lastCloseKnown_) lastClose_ = text_.rfind('}');
    lastCloseKnown_ = true;
    return lastClose_;
  }
  void Take(char c) {
    if (inBraces_) {
      inBraces_ = c != '}';
      return;
    }
    // A "{" that no "}" follows groups nothing.
    if (c == '{' && LastClose() != std::string::npos && pos_ < LastClose()) inBraces_ = true;
    if (c == '[' || c == ']') {
      allSquares_.push_back(pos_);
      if (!IsSideLineSquare()) return;
    } else if (c != '(' && c != ')') {
      return;
    }
    parens_.push_back(pos_);
    if (c == '(' || c == '[')
      Open();
    else
      Close();
  }
  bool IsSideLineSquare() {
    while (square_ != squares_.end() && *square_ < pos_) ++square_;
    return square_ != squares_.end() && *square_ == pos_;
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
  size_t lastClose_ = std::string::npos;
  bool lastCloseKnown_ = false;
  size_t pos_ = 0;
  bool inBraces_ = false;
  int32_t depth_ = 0;
  bool paired_ = true;
  bool anyPair_ = false;
  TBracketStep step_;
  std::vector<size_t> parens_;
  const std::vector<size_t>& squares_;
  std::vector<size_t>::const_iterator square_;
  std::vector<size_t> allSquares_;
};

// Square brackets that pair up around a move are side lines; a tag pair,
// or one left open, is comment text.
std::vector<size_t> SideLineSquares(const std::string& text, const std::vector<size_t>& squares,
                                    const std::vector<size_t>& moveStarts) {
  std::vector<size_t> sideLine, open;
  for (size_t at : squares) {
    if (text[at] == '[') {
      open.push_back(at);
      continue;
    }
    if (open.empty()) continue;
    const size_t from = open.back();
    open.pop_back();
    const auto move = std::upper_bound(moveStarts.begin(), moveStarts.end(), from);
    if (move == moveStarts.end() || *move > at) continue;
    sideLine.push_back(from);
    sideLine.push_back(at);
  }
  std::sort(sideLine.begin(), sideLine.end());
  return sideLine;
}

// «Black resigned», «Белые сдались»: the game ends there as at a result.
bool SaysResigned(const std::string& text, const thod& entry) {
  static const char* const words[] = {"resigned",
                                      "resigns",
                                      "\xF1\xE4\xE0\xEB\xE8\xF1\xFC",
                                      "\xF1\xE4\xE0\xEB\xF1\xFF",
                                      "\xF1\xE4\xE0\xFE\xF2\xF1\xFF",
                                      "\xF1\xE4\xE0\xE5\xF2\xF1\xFF",
                                      "\xF1\xE4\xE0\xB8\xF2\xF1\xFF"};
  std::string lower = text.substr(size_t(entry.StartPos - 1), size_t(entry.EndPos - entry.StartPos));
  for (char& c : lower) {
    const uint8_t b = uint8_t(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF)) c = char(b + 0x20);
  }
  for (const char* word : words)
    if (lower.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace

TTextStructure::TTextStructure(const std::string& text, const thody& entries)
    : inBraces_(entries.size()), steps_(entries.size()), comeBackTo_(entries.size()) {
  const std::vector<size_t> squares = FindSideLineSquares(text, entries);
  TBracketScan scan(text, squares);
  size_t firstResult = entries.size(), firstTopResult = entries.size();
  // The last move written at each open level, the game's own line first.
  std::vector<int32_t> lastMove{-1};
  bool anyMove = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const thod& entry = entries[i];
    scan.AdvanceTo(entry.StartPos - 1);
    inBraces_[i] = scan.InBraces();
    if (entry.Kind == rkMove && !inBraces_[i]) {
      anyMove = true;
      TBracketStep& step = steps_[i] = scan.TakeStep();
      for (int32_t k = 0; k < step.Closes && lastMove.size() > 1; ++k) lastMove.pop_back();
      step.Anchor = lastMove.back();
      if (step.Anchor >= 0 && (step.Closes > 0 || step.Opens > 0)) comeBackTo_[size_t(step.Anchor)] = true;
      lastMove.resize(lastMove.size() + size_t(step.Opens), -1);
      lastMove.back() = int32_t(i);
    }
    // A result before any move ends no game: a header's [Result "1-0"].
    const bool ends = entry.Kind == rkResult || (entry.Kind == rkComment && SaysResigned(text, entry));
    if (ends && !inBraces_[i] && anyMove) {
      firstResult = std::min(firstResult, i);
      if (scan.Depth() == 0) firstTopResult = std::min(firstTopResult, i);
    }
    scan.AdvanceTo(entry.EndPos - 1);
  }
  scan.AdvanceTo(int64_t(text.size()));
  bracketMode_ = scan.Paired() && scan.AnyPair();
  if (bracketMode_) parens_.swap(scan.Parens());
  gameEnd_ = bracketMode_ ? firstTopResult : firstResult;
}

// A first scan finds the square brackets and which of them hold moves.
std::vector<size_t> TTextStructure::FindSideLineSquares(const std::string& text, const thody& entries) {
  const std::vector<size_t> none;
  if (text.find('[') == std::string::npos) return none;
  TBracketScan scan(text, none);
  std::vector<size_t> moveStarts;
  for (const thod& entry : entries) {
    scan.AdvanceTo(entry.StartPos - 1);
    if (entry.Kind == rkMove && !scan.InBraces()) moveStarts.push_back(size_t(entry.StartPos - 1));
  }
  scan.AdvanceTo(int64_t(text.size()));
  return SideLineSquares(text, scan.AllSquares(), moveStarts);
}
