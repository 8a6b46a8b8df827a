#pragma once
// The comments accepted since the last inserted move, kept as the one comment
// the host is given: their raw texts joined and cleaned as WrapComment
// cleans them. Built as the texts arrive, so each costs only its own length
// however long the run of comments grows.

#include <string>
#include <string_view>

class TCommentBuffer {
 public:
  TCommentBuffer() { Clear(); }

  void Clear();
  void Append(std::string_view raw);
  // A letter or a digit has arrived: there is a comment to give the host.
  bool WorthKeeping() const { return worthKeeping_; }
  // The cleaned comment in braces, NUL-terminated; valid until the next change.
  const char* HostText() const { return kept_.c_str(); }

 private:
  void Take(char c);

  // "{", what is kept so far, "}".
  std::string kept_;
  // Blanks and closing brackets after the last kept character: kept only
  // when more text follows them.
  std::string pending_;
  bool started_ = false;
  bool worthKeeping_ = false;
};
