#pragma once

#include "host/calling.h"

// Runs when the player picks the plug-in's menu item: takes the game text
// from the clipboard and opens the decision window over it.
void HOSTCALL InsertionCommand();
