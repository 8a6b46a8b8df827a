#include "reader/wrap_comment.h"

#include "reader/char_classes.h"

using namespace reader_chars;

bool IsCommentOpening(unsigned char c) { return IsBlank(c) || c == '(' || c == '[' || c == '{'; }
bool IsCommentClosing(unsigned char c) { return IsBlank(c) || c == ')' || c == ']' || c == '}'; }

void TCommentCleaner::Clear() {
  // Cleared before every move of a walk: two characters put in place, not a string copied.
  kept_.clear();
  kept_.push_back('{');
  kept_.push_back('}');
  pending_.clear();
  started_ = worthKeeping_ = bracketHeld_ = inCommand_ = sawCommand_ = false;
}

void TCommentCleaner::Append(std::string_view raw) {
  // A NUL is a blank to the reader; kept as one it would cut the host's text short.
  for (char c : raw) Take(c == '\0' ? ' ' : c);
}

void TCommentCleaner::Take(char c) {
  if (inCommand_) {
    inCommand_ = c != ']';
    return;
  }
  if (bracketHeld_) {
    bracketHeld_ = false;
    if (c == '%') {
      inCommand_ = sawCommand_ = true;
      return;
    }
    TakeText('[');
  }
  if (c == '[') {
    bracketHeld_ = true;
    return;
  }
  TakeText(c);
}

void TCommentCleaner::TakeText(char c) {
  // The host's comment is braced: braces of the text never go into it.
  if (c == '{' || c == '}') return;
  const auto byte = static_cast<unsigned char>(c);
  if (!started_ && IsCommentOpening(byte)) return;
  started_ = true;
  if (IsCommentClosing(byte)) {
    pending_.push_back(c);
    return;
  }
  worthKeeping_ = worthKeeping_ || IsLetterOrDigit(byte);
  kept_.pop_back();
  kept_ += pending_;
  pending_.clear();
  kept_.push_back(c);
  kept_.push_back('}');
}

void WrapComment(std::string& text) {
  TCommentCleaner cleaner;
  cleaner.Append(text);
  text = cleaner.WorthKeeping() ? cleaner.HostText() : "";
}
