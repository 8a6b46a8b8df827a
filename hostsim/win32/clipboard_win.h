#pragma once

#include <string>

// Puts the file's text on the clipboard as a person's copy would: a UTF-8
// file (one with non-ASCII characters) as CF_UNICODETEXT, any other as
// CF_TEXT bytes, taken to be Windows-1251. False with error when it cannot.
bool PutFileOnClipboard(const std::wstring& path, std::wstring& error);
