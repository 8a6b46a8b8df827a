#pragma once
// The entry the walk stands on, for the engine's own files.

#include "plugin/module_state.h"

inline bool HasEntry(int32_t index) { return index >= 0 && size_t(index) < Moves.size(); }
inline bool HasCurrentEntry() { return HasEntry(CurMove); }
inline thod& CurrentEntry() { return Moves[size_t(CurMove)]; }
