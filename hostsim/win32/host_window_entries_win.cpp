#include "hostsim/win32/host_window_entries_win.h"

#include "hostsim/core/host_entries.h"
#include "hostsim/win32/framed_window_win.h"
#include "hostsim/win32/host_buttons_win.h"
#include "hostsim/win32/main_window_win.h"

namespace {

void HOSTCALL RefreshViews(uint8_t board, uint8_t notation, uint8_t other) {
  hostsim::HostRefreshViews(board, notation, other);
  RefreshMainWindow();
}

}  // namespace

void AddWindowEntries(THostApi& api) {
  api.HostTrackMouse = HostTrackMouse;
  api.HostCreateWindow = HostCreateWindow;
  api.HostCloseWindow = HostCloseWindow;
  api.HostShowModalWindow = HostShowModalWindow;
  api.HostDefWindowProc = HostDefWindowProc;
  api.HostPaintWindow = HostPaintWindow;
  api.HostCreateRadioButton = HostCreateRadioButton;
  api.HostRadioGroupClick = HostRadioGroupClick;
  api.HostRegisterButton = HostRegisterButton;
  api.HostRefreshViews = RefreshViews;
}
