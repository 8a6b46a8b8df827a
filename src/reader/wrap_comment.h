#pragma once

#include <string>
#include <string_view>

// Cleans runs of other text into one comment for the host as they arrive, each costing only
// its own length: strips surrounding blanks and brackets, drops braces (the host's comment
// is braced, and "{a} {b}" is one comment) and playing sites' commands ("[%clk 0:03:00]"),
// and keeps the rest only when it holds a letter or a digit.
class TCommentCleaner {
 public:
  TCommentCleaner() { Clear(); }

  void Clear();
  void Append(std::string_view raw);
  // A letter or a digit has arrived: there is a comment to give the host.
  bool WorthKeeping() const { return worthKeeping_; }
  // A command such as "[%eval 0.2]" was dropped.
  bool SawCommand() const { return sawCommand_; }
  // The cleaned comment in braces, NUL-terminated; valid until the next change.
  const char* HostText() const { return kept_.c_str(); }

 private:
  void Take(char c);
  void TakeText(char c);

  // "{", what is kept so far, "}".
  std::string kept_;
  // Blanks and closing brackets after the last kept character: kept only
  // when more text follows them.
  std::string pending_;
  bool started_ = false;
  bool worthKeeping_ = false;
  bool bracketHeld_ = false;  // a "[" that may open a command
  bool inCommand_ = false;
  bool sawCommand_ = false;
};

// The whole text cleaned at once, in place; empty when nothing is worth keeping.
void WrapComment(std::string& text);

// What the cleaning strips from the start and from the end of a text.
bool IsCommentOpening(unsigned char c);
bool IsCommentClosing(unsigned char c);
