#pragma once
// A game text file as the clipboard would give it: Windows-1251 bytes with one NUL appended.

#include <string>

#include "reader/text_decode.h"

// False with a message for the user when the file cannot be read or is too large.
bool LoadGameTextFile(const std::string& path, TTextEncoding encoding, std::string& gameText,
                      std::string& error);
