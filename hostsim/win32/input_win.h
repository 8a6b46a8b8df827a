#pragma once
// Input as a person's would arrive: mouse messages to the window under the
// pointer (or the one holding the capture), keys to the focused window, all
// posted to the thread's queue.

#include <windows.h>

enum class TMouseAction { Move, Press, Release };

// `screen`: where the pointer is, in screen coordinates.
void PostMouse(POINT screen, TMouseAction action);

// Down and up of one virtual key to the focused window of this thread, or to
// `fallback` when nothing has the focus. False when there is no window.
bool PostKey(int virtualKey, HWND fallback);
