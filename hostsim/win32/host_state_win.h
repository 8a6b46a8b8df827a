#pragma once
// What the stand-in host keeps about its plug-in: the ids it was asked for,
// the commands it registered, and the host variables it hands out by address.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/host_api.h"

// Drops the first record in a host list whose window is `window`, closing the gap.
template <class T>
void RemoveWindowRecord(HostArray<T>& list, THostWnd T::*windowOf, HWND window) {
  int32_t n = list.Length();
  for (int32_t i = 0; i < n; ++i) {
    if (list[i].*windowOf != window) continue;
    for (int32_t j = i + 1; j < n; ++j) list[j - 1] = list[j];
    list.SetLength(n - 1);
    return;
  }
}

struct TRegisteredCommand {
  int32_t Id;
  TCommandRecord Record;  // as the plug-in filled it
  TCommandHandler Handler;
};

// The font of the host's own dialogs, which plug-ins are to use as well.
inline LOGFONTA DefaultUiFont() {
  LOGFONTA font{};
  font.lfHeight = -13;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = DEFAULT_CHARSET;
  lstrcpyA(font.lfFaceName, "Tahoma");
  return font;
}

struct THostVariables {
  COLORREF HighlightColor = RGB(49, 106, 197);
  COLORREF HighlightTextColor = RGB(255, 255, 255);
  int32_t FrameTopHeight = 24;
  int32_t FrameBottomHeight = 6;
  int32_t FrameSideWidth = 6;
  int32_t ControlGap = 4;
  int32_t RadioGlyphHeight = 13;
  int32_t RadioGlyphWidth = 13;
  LOGFONTA UiFont = DefaultUiFont();
  uint8_t MoveInProgress = 0;
  int32_t ModalResult = 0;
  TButtonList ButtonList;
  TPluginWindowList PluginWindowList;
  uint8_t ResizeZone = 0;
};

struct THostState {
  // Every call the plug-in made into this host, in order: "lookup 10003",
  // "HostGetHandle 6", "HostRegisterCommand".
  std::vector<std::string> Calls;
  std::vector<TRegisteredCommand> Commands;
  int32_t CommandRuns = 0;  // handlers run through menu picks
  HWND MainWindow = nullptr;
  HMENU PluginMenu = nullptr;
  bool TooOld = false;  // hands out no resize zone, as hosts before it had none
  THostVariables Variables;
};

// The one host this process plays.
THostState& Host();

void LogHostCall(const char* entry, int32_t argument);

// First command id handed to a plug-in: clear of the host's own items.
constexpr int32_t FirstPluginCommand = 1000;
