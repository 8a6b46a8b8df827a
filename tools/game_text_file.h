#pragma once
// A game text file as the clipboard would give it: Windows-1251 bytes with one NUL appended.

#include <cstddef>
#include <string>

#include "reader/text_decode.h"

// The most a tool reads of a file: far beyond any game, and well within memory.
constexpr size_t MaxGameFileBytes = size_t(512) << 20;

// "-" reads standard input. A larger file is refused by its size before any reading; a pipe
// or device is read up to the limit. The text ends at its first NUL character, as the
// clipboard's does; `note` then says so. False with `error` for the user when the file
// cannot be read or is too large.
bool LoadGameTextFile(const std::string& path, TTextEncoding encoding, std::string& gameText, std::string& note,
                      std::string& error);

// How messages name the file: "standard input" for "-", other names escaped.
std::string ShownFileName(const std::string& path);
