#pragma once
// Access to the game text: Windows-1251 bytes that end in one appended NUL, read with
// 1-based positions.

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "reader/char_classes.h"

// Beyond this the 1-based int32 positions (and a few characters of look-ahead) would not fit.
constexpr int32_t MaxGameTextLength = 0x7FFFFF00;

inline int32_t TextLength(const std::string& GameText) {
  return GameText.size() > size_t(MaxGameTextLength) ? MaxGameTextLength : int32_t(GameText.size());
}

inline unsigned char CharAt(const std::string& GameText, int32_t pos) {
  assert(pos >= 1 && pos <= TextLength(GameText));
  return static_cast<unsigned char>(GameText[size_t(pos) - 1]);
}

// The word at pos, its hyphens matching any dash.
inline bool WordAt(const std::string& GameText, int32_t pos, std::string_view word) {
  if (!word.empty() && word[0] != '-' && pos >= 1 && size_t(pos) <= GameText.size() &&
      GameText[size_t(pos) - 1] != word[0]) {
    return false;  // the usual answer, at once
  }
  const size_t start = size_t(pos) - 1;
  if (pos < 1 || start + word.size() > size_t(TextLength(GameText))) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(GameText[start + i]);
    if (word[i] == '-' ? !reader_chars::IsCastlingHyphen(c) : c != static_cast<unsigned char>(word[i])) return false;
  }
  return true;
}
