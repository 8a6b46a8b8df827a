#pragma once
// The reader's entry point: cuts the whole game text into entries. Never fails; whatever it
// cannot read becomes comment text.

#include <cstdint>
#include <string>
#include <string_view>

#include "reader/thod.h"

// GameText ends with the appended NUL; pos starts at 1 and is left at the length + 1.
// Moves is rebuilt; CurMove is left equal to the number of entries.
void ReadGameText(const std::string& GameText, thody& Moves, int32_t& CurMove, int32_t& pos);

// An entry's text, read off its range: a comment's whole range, a move's or result's range
// less its trailing blanks. The view lives as long as GameText stays unchanged.
std::string EntryText(const std::string& GameText, const thod& m);
std::string_view EntryView(const std::string& GameText, const thod& m);

// Convenience for tools and tests: the entries of a whole text.
thody ReadGameText(const std::string& GameText);
