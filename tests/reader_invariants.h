#pragma once
// The promises a list returned by ReadGameText makes to its consumers, checked on a real
// result. Shared by the reader's unit tests and its fuzz target.

#include <cstdint>
#include <string>

#include "reader/thod.h"

// Empty when every promise holds, else a description of the first one broken.
std::string CheckReaderInvariants(const std::string& GameText, const thody& Moves, int32_t CurMove, int32_t pos);
