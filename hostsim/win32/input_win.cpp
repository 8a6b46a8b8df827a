#include "hostsim/win32/input_win.h"

namespace {

bool ButtonDown = false;

HWND MouseTarget(POINT screen) {
  HWND capture = GetCapture();
  return capture ? capture : WindowFromPoint(screen);
}

UINT MouseMessage(TMouseAction action) {
  switch (action) {
    case TMouseAction::Press: return WM_LBUTTONDOWN;
    case TMouseAction::Release: return WM_LBUTTONUP;
    default: return WM_MOUSEMOVE;
  }
}

LPARAM KeyLParam(int virtualKey, bool up) {
  LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC)) << 16;
  return 1 | scan | (up ? (3L << 30) : 0);
}

}  // namespace

void PostMouse(POINT screen, TMouseAction action) {
  SetCursorPos(screen.x, screen.y);
  HWND target = MouseTarget(screen);
  if (!target) return;
  if (action == TMouseAction::Press) ButtonDown = true;
  if (action == TMouseAction::Release) ButtonDown = false;
  POINT client = screen;
  ScreenToClient(target, &client);
  WPARAM buttons = ButtonDown ? MK_LBUTTON : 0;
  PostMessageW(target, MouseMessage(action), buttons, MAKELPARAM(client.x, client.y));
}

bool PostKey(int virtualKey, HWND fallback) {
  HWND target = GetFocus();
  if (!target) target = fallback;
  if (!target) return false;
  PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), KeyLParam(virtualKey, false));
  PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(virtualKey), KeyLParam(virtualKey, true));
  return true;
}
