#include "plugcommon/host_window_win.h"

#include "host/host_values.h"

LRESULT HostDefault(const THostApi& api, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return api.HostDefWindowProc ? api.HostDefWindowProc(window, message, wParam, lParam)
                               : DefWindowProcW(window, message, wParam, lParam);
}

HFONT CreateHostUiFont(const THostApi& api) {
  const LOGFONTA* font = HostStyleValue<const LOGFONTA>(api, sidUiFont);
  return font ? CreateFontIndirectA(font) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}
