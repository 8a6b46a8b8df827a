#pragma once

#include "host/calling.h"

// Runs when the player picks the plug-in's menu item.
void HOSTCALL InsertionCommand();
