#pragma once
// The decision window "Копирование партии": the game text with the current
// entry selected, the strip of six choices, and the options button. The host
// frames, moves and closes it; these procedures fill and drive it.

#include <windows.h>

#include <string>

#include "host/host_api.h"
#include "settings/window_place.h"

// What the window uses of the plug-in's own state, which outlives it.
struct TDecisionContext {
  const THostApi* Api = nullptr;
  TWindowPlace* Place = nullptr;
  TCommentPolicy* Policy = nullptr;
  HWND MainWindow = nullptr;
};

// Asks the host for a new window walking `gameText` (with its appended NUL,
// already read by nobody); a window still open from an earlier run is closed
// first. The entries are read here, before the window opens.
void OpenDecisionWindow(const TDecisionContext& context, std::string gameText);

// Closes an open window through the host and lets go of every window's state:
// the plug-in is about to be unloaded.
void CloseDecisionWindows();

LRESULT CALLBACK DecisionWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void HOSTCALL DecisionPaint(HWND window, HDC dc);
