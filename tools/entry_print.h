#pragma once
// How copygame-read shows the entries: one line each, or a JSON array keyed by field name.

#include <ostream>

#include "reader/thod.h"

#include <string>

// GameText: the text the entries were read from, which holds their texts.
void PrintEntryLines(std::ostream& out, const std::string& GameText, const thody& Moves);
void PrintEntriesJson(std::ostream& out, const std::string& GameText, const thody& Moves);
