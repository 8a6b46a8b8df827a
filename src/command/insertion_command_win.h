#pragma once

#include "host/calling.h"

// Runs when the player picks the plug-in's menu item: takes the game text
// from the clipboard and opens the decision window over it.
void HOSTCALL InsertionCommand();

// Before the plug-in is unloaded: its windows close, so the host never calls
// into unloaded code.
void CloseInsertionWindows();
