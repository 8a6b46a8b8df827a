#include "insertion/comment_buffer.h"

#include <algorithm>

#include "reader/char_classes.h"
#include "reader/wrap_comment.h"

void TCommentBuffer::Clear() {
  kept_.assign("{}");
  pending_.clear();
  started_ = worthKeeping_ = false;
}

void TCommentBuffer::Append(std::string_view raw) {
  // A piece may be most of the text: room for it at once rather than by
  // doubling, which would hold the comment two or three times over.
  const size_t most = kept_.size() + pending_.size() + raw.size();
  if (kept_.capacity() < most) kept_.reserve(std::max(2 * kept_.capacity(), most));
  for (char c : raw) Take(c);
}

void TCommentBuffer::Take(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (!started_ && IsCommentOpening(byte)) return;
  started_ = true;
  // The host's comment is braced: a closing brace never goes into it.
  if (c == '}') return;
  if (IsCommentClosing(byte)) {
    pending_.push_back(c);
    return;
  }
  worthKeeping_ = worthKeeping_ || reader_chars::IsLetterOrDigit(byte);
  kept_.pop_back();
  kept_ += pending_;
  pending_.clear();
  kept_.push_back(c);
  kept_.push_back('}');
}
