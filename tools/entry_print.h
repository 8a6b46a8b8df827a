#pragma once
// How copygame-read shows the entries: one line each, or a JSON array keyed by field name.

#include <ostream>

#include "reader/thod.h"

void PrintEntryLines(std::ostream& out, const thody& Moves);
void PrintEntriesJson(std::ostream& out, const thody& Moves);
