#pragma once
// Helpers for reading texts in tests: Windows-1251 from readable UTF-8 sources, and entries
// rendered as short strings that tables can compare.

#include <string>
#include <vector>

#include "reader/thod.h"

// The Windows-1251 game text of a UTF-8 source string (no NUL appended).
std::string Cp1251(const std::string& utf8);

// Reads text + NUL with explicit state, fails the current test on any broken invariant.
thody ReadChecked(const std::string& cp1251Text);

// "P-e4 no=1 white", "Nb-d7", "pg-f1=q x + black", "Pc-d4 x alt=B".
std::string DescribeMove(const thod& m);

// "1-6 move P-e4 no=1 white", "15-22 comment", "26-30 result".
std::string DescribeEntry(const thod& m);

std::vector<std::string> DescribeAll(const thody& Moves);

// The moves of a text, ignoring everything else.
std::vector<std::string> DescribeMoves(const thody& Moves);
