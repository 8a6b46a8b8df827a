#pragma once
// What both of the plug-in's windows need of the host, on the Windows side:
// its default handling and its user-interface font.

#include <windows.h>

#include "host/host_api.h"

// The host's default handling; a host without it gets the system's.
LRESULT HostDefault(const THostApi& api, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The font the host draws its own windows' text in, or the system's GUI font
// where the host gives none. The caller deletes it (a stock font ignores that).
HFONT CreateHostUiFont(const THostApi& api);

// The host's font selected into a device context for one measuring or
// painting, and let go of after it.
class THostUiFontSelected {
 public:
  THostUiFontSelected(HDC dc, const THostApi& api)
      : dc_(dc), font_(CreateHostUiFont(api)), previous_(SelectObject(dc, font_)) {}
  ~THostUiFontSelected() {
    SelectObject(dc_, previous_);
    DeleteObject(font_);
  }
  THostUiFontSelected(const THostUiFontSelected&) = delete;
  THostUiFontSelected& operator=(const THostUiFontSelected&) = delete;

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};
