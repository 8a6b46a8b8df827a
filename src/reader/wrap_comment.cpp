#include "reader/wrap_comment.h"

#include <algorithm>

#include "reader/char_classes.h"

using namespace reader_chars;

bool IsCommentOpening(unsigned char c) { return IsBlank(c) || c == '(' || c == '[' || c == '{'; }
bool IsCommentClosing(unsigned char c) { return IsBlank(c) || c == ')' || c == ']' || c == '}'; }

void WrapComment(std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(),
                                      [](char c) { return IsCommentOpening(static_cast<unsigned char>(c)); });
  text.erase(text.begin(), first);
  while (!text.empty() && IsCommentClosing(static_cast<unsigned char>(text.back()))) text.pop_back();
  text.erase(std::remove(text.begin(), text.end(), '}'), text.end());
  const bool worthKeeping = std::any_of(text.begin(), text.end(), [](char c) {
    return IsLetterOrDigit(static_cast<unsigned char>(c));
  });
  if (!worthKeeping) {
    text.clear();
    return;
  }
  text = "{" + text + "}";
}
