#include "pgn_tag_header.h"

#include <algorithm>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsNameChar(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

class TagPairScanner {
 public:
  explicit TagPairScanner(std::string_view text) : text_(text) {}

  size_t At() const { return at_; }

  void SkipSpace() {
    while (at_ < text_.size() && (IsBlank(text_[at_]) || text_[at_] == '\r' || text_[at_] == '\n')) ++at_;
  }

  // One [Name "value"] at the current place; false (the place undefined) when there is none.
  bool Take(hostsim::PgnTag& tag) {
    if (!Skip('[')) return false;
    SkipBlanks();
    const size_t name = at_;
    if (at_ >= text_.size() || !IsLetter(text_[at_])) return false;
    while (at_ < text_.size() && IsNameChar(text_[at_])) ++at_;
    tag.Name = std::string(text_.substr(name, at_ - name));
    SkipBlanks();
    if (!Skip('"') || !TakeValue(tag.Value)) return false;
    SkipBlanks();
    return Skip(']');
  }

 private:
  // Up to the closing quote, with \" and \\ unescaped; a line break ends no value.
  bool TakeValue(std::string& value) {
    value.clear();
    for (; at_ < text_.size(); ++at_) {
      char c = text_[at_];
      if (c == '"') return ++at_, true;
      if (c == '\r' || c == '\n') return false;
      const bool escape = c == '\\' && at_ + 1 < text_.size() && (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\');
      if (escape) c = text_[++at_];
      value += c;
    }
    return false;
  }

  void SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }

  bool Skip(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

TTagHeader ReadTagHeader(std::string_view text) {
  TTagHeader header;
  TagPairScanner scanner(text);
  for (hostsim::PgnTag tag;; header.Length = scanner.At()) {
    scanner.SkipSpace();
    if (!scanner.Take(tag)) return header;
    SetTag(header.Tags, tag);
  }
}

void SetTag(std::vector<hostsim::PgnTag>& tags, const hostsim::PgnTag& tag) {
  const auto same =
      std::find_if(tags.begin(), tags.end(), [&tag](const hostsim::PgnTag& t) { return t.Name == tag.Name; });
  if (same == tags.end())
    tags.push_back(tag);
  else
    same->Value = tag.Value;
}
