#pragma once
// The host's framed windows for plug-ins: a window class without a system
// frame whose frame, caption, moving and closing the host does itself, while
// every message also goes to the plug-in's message procedure.

#include <windows.h>

#include "host/host_api.h"

void RegisterFramedWindowClass(HINSTANCE instance);

THostWnd HOSTCALL HostCreateWindow(const wchar_t* title, int32_t left, int32_t top, int32_t width, int32_t height,
                                   THostWnd parent, int32_t, int32_t, int32_t, TWndProc proc, TPaintProc paint);
void HOSTCALL HostCloseWindow(THostWnd window);
int32_t HOSTCALL HostShowModalWindow(const wchar_t* title, int32_t left, int32_t top, int32_t width, int32_t height,
                                     THostWnd owner, TWndProc proc, TPaintProc paint);
THostLResult HOSTCALL HostDefWindowProc(THostWnd window, uint32_t message, THostWParam wParam, THostLParam lParam);
void HOSTCALL HostPaintWindow(THostWnd window, THostDc dc);
void HOSTCALL HostTrackMouse(THostWnd window, int32_t x, int32_t y);

// The topmost framed window that takes input (a modal one over its owner),
// or null when none is open.
HWND ForegroundFramedWindow();

// While the main window is minimised the host hides its plug-in windows
// itself, and says so in their records so that they do not close.
void HidePluginWindowsWithHost();
void ShowPluginWindowsWithHost();
