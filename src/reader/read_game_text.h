#pragma once
// The reader's entry point: cuts the whole game text into entries. Never fails; whatever it
// cannot read becomes comment text.

#include <cstdint>
#include <string>

#include "reader/thod.h"

// GameText ends with the appended NUL; pos starts at 1 and is left at the length + 1.
// Moves is rebuilt; CurMove is left equal to the number of entries.
void ReadGameText(const std::string& GameText, thody& Moves, int32_t& CurMove, int32_t& pos);

// Convenience for tools and tests: the entries of a whole text.
thody ReadGameText(const std::string& GameText);
