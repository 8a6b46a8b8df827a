#pragma once
// The host's main window: a menu bar whose "Плагины" menu receives plug-in
// items, the board of the current position and the game's notation.

#include <windows.h>

#include <string>
#include <vector>

#include "host/host_ids.h"

// Also sets up what plug-in windows need of the host (window classes, the
// button list).
HWND CreateMainWindow(HINSTANCE instance);

// Board and notation drawn anew from the game as it stands now.
void RefreshMainWindow();

// Where the board's a8 corner is in the main window's client area.
POINT MainBoardOrigin();

struct TMenuItem {
  UINT Id;
  std::wstring Caption;
};
std::vector<TMenuItem> MenuItems(HMENU menu);

// Runs the handler registered for a command id; false when none is.
bool RunPluginCommand(int32_t id);
