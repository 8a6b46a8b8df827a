#pragma once

#include <string>

// Puts a file's text on the clipboard as a person's copy would: UTF-8 (with
// non-ASCII characters) as CF_UNICODETEXT, any other as CF_TEXT bytes, taken
// to be Windows-1251. False when the clipboard refuses.
bool PutTextOnClipboard(const std::string& bytes);
