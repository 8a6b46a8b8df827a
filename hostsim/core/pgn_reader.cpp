#include "hostsim/core/pgn_reader.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "hostsim/core/fen.h"
#include "hostsim/core/pgn_writer.h"
#include "hostsim/core/san.h"

namespace hostsim {
namespace {

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class PgnReader {
 public:
  explicit PgnReader(const std::string& text) : text_(text) {}

  std::unique_ptr<GameTree> Read(std::string* error) {
    bool ok = ReadTags() && ReadMovetext();
    if (ok && !places_.empty()) ok = Fail("unclosed side line");
    if (!ok) {
      if (error) *error = error_;
      return nullptr;
    }
    const Line* main = tree_->Root().InLine;
    tree_->SetPlace(Place{tree_->Root().InLine, int32_t(main->Nodes.size()) - 1});
    return std::move(tree_);
  }

 private:
  bool Fail(const std::string& what) {
    error_ = what + " at offset " + std::to_string(pos_);
    return false;
  }

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }

  bool ReadTags() {
    Position start = Position::Initial();
    for (SkipSpace(); pos_ < text_.size() && text_[pos_] == '['; SkipSpace()) {
      size_t close = text_.find(']', pos_);
      if (close == std::string::npos) return Fail("unterminated tag");
      std::string tag = text_.substr(pos_ + 1, close - pos_ - 1);
      if (tag.compare(0, 4, "FEN ") == 0) {
        size_t open = tag.find('"'), end = tag.rfind('"');
        if (open == end || !ParseFen(tag.substr(open + 1, end - open - 1), start)) return Fail("bad FEN tag");
      }
      pos_ = close + 1;
    }
    tree_ = std::make_unique<GameTree>(start);
    return true;
  }

  bool ReadMovetext() {
    for (SkipSpace(); pos_ < text_.size(); SkipSpace()) {
      char c = text_[pos_];
      bool ok = c == '{'   ? ReadBraceComment()
                : c == ';' ? ReadLineComment()
                : c == '(' ? OpenSideLine()
                : c == ')' ? CloseSideLine()
                : c == '$' ? ReadNag()
                : c == '[' ? Stop()  // the next game's tags
                           : ReadWord();
      if (!ok) return false;
      if (finished_) return true;
    }
    return true;
  }

  bool Stop() {
    finished_ = true;
    return true;
  }

  void AddComment(const std::string& comment) {
    std::string& held = tree_->Current().CommentToChange();
    held += held.empty() ? comment : " " + comment;
  }

  // Line breaks in a comment are layout: each (CR LF, LF or CR) reads as one space.
  bool ReadBraceComment() {
    size_t close = text_.find('}', pos_);
    if (close == std::string::npos) return Fail("unterminated comment");
    AddComment(OnOneLine(text_.substr(pos_, close + 1 - pos_)));
    pos_ = close + 1;
    return true;
  }

  bool ReadLineComment() {
    size_t end = text_.find('\n', pos_);
    if (end == std::string::npos) end = text_.size();
    size_t first = pos_ + 1;
    while (first < end && IsSpace(text_[first])) ++first;
    std::string body = "{";
    for (size_t i = first; i < end; ++i)
      if (text_[i] != '}') body += text_[i];  // held in braces, it cannot keep one that closes them
    while (body.size() > 1 && IsSpace(body.back())) body.pop_back();
    AddComment(body + "}");
    pos_ = end;
    return true;
  }

  // A side line is an alternative to the move just read.
  bool OpenSideLine() {
    if (tree_->CurrentPly() == 0) return Fail("side line without a move before it");
    places_.push_back(tree_->CurrentPlace());
    tree_->StepBack();
    ++pos_;
    return true;
  }

  bool CloseSideLine() {
    if (places_.empty()) return Fail("unbalanced ')'");
    tree_->SetPlace(places_.back());
    places_.pop_back();
    ++pos_;
    return true;
  }

  bool ReadNag() {
    size_t start = ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_]) && pos_ - start < 3) ++pos_;
    if (pos_ == start) return Fail("'$' without a number");
    int nag = std::stoi(text_.substr(start, pos_ - start));
    if (nag > 255 || tree_->CurrentPly() == 0) return Fail("NAG with no move");
    tree_->Current().Nag = uint8_t(nag);
    return true;
  }

  bool ReadWord() {
    size_t start = pos_;
    while (pos_ < text_.size() && !IsSpace(text_[pos_]) && !std::strchr("{};()$[", text_[pos_])) ++pos_;
    if (pos_ == start) return Fail("stray '" + std::string(1, text_[pos_]) + "'");
    std::string word = text_.substr(start, pos_ - start);
    if (word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*") return Stop();
    size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits])) ++digits;
    size_t dots = digits;
    while (dots < word.size() && word[dots] == '.') ++dots;
    if (digits > 0 && (dots > digits || dots == word.size())) word.erase(0, dots);  // a move number
    return word.empty() || PlayMove(word, start);
  }

  bool PlayMove(const std::string& san, size_t at) {
    SanResult r = ParseSan(tree_->CurrentBoard(), san);
    if (r.Outcome != SanOutcome::Found) {
      pos_ = at;
      return Fail("move \"" + san + "\" not playable");
    }
    int k = tree_->AddMove(r.Found, r.Nag);
    tree_->StepForward(k);
    return true;
  }

  const std::string& text_;
  size_t pos_ = 0;
  std::unique_ptr<GameTree> tree_;
  std::vector<Place> places_;
  bool finished_ = false;
  std::string error_;
};

}  // namespace

std::unique_ptr<GameTree> ReadPgn(const std::string& text, std::string* error) { return PgnReader(text).Read(error); }

}  // namespace hostsim
