#pragma once
// The host's main window: a menu bar whose "Плагины" menu receives plug-in
// items, and a client area that lists that menu so a screenshot shows it.

#include <windows.h>

#include <string>
#include <vector>

#include "host/host_ids.h"

HWND CreateMainWindow(HINSTANCE instance);

struct TMenuItem {
  UINT Id;
  std::wstring Caption;
};
std::vector<TMenuItem> MenuItems(HMENU menu);

// Runs the handler registered for a command id; false when none is.
bool RunPluginCommand(int32_t id);
