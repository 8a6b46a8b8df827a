#pragma once
// The host's picture buttons (window class "knop", drawn from the button
// list) and option marks, as plug-ins' windows use them.

#include <windows.h>

#include "host/host_api.h"

// The host's own buttons come first in its list; plug-ins borrow the
// pictures of entries 20 and 21.
constexpr int32_t HostButtonCount = 22;

// Registers "knop" and the mark class, and gives the button list its host
// entries (pictures from the plugins folder beside the program).
void InstallHostControls(HINSTANCE instance);

void HOSTCALL HostRegisterButton(TButInf* button);
void HOSTCALL HostCreateRadioButton(TComboInf* option, int32_t x, int32_t y, THostWnd parent);
void HOSTCALL HostRadioGroupClick(TComboInf* group, int32_t value);

// The list entry drawn in that window, null when none is.
TButInf* FindHostButton(HWND window);
