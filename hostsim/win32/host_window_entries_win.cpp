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

template <class F>
intptr_t Entry(F f) {
  return reinterpret_cast<intptr_t>(f);
}

}  // namespace

intptr_t WindowEntryLookup(int32_t id) {
  switch (id) {
    case idHostTrackMouse: return Entry(HostTrackMouse);
    case idHostCreateWindow: return Entry(HostCreateWindow);
    case idHostCloseWindow: return Entry(HostCloseWindow);
    case idHostShowModalWindow: return Entry(HostShowModalWindow);
    case idHostDefWindowProc: return Entry(HostDefWindowProc);
    case idHostPaintWindow: return Entry(HostPaintWindow);
    case idHostCreateRadioButton: return Entry(HostCreateRadioButton);
    case idHostRadioGroupClick: return Entry(HostRadioGroupClick);
    case idHostRegisterButton: return Entry(HostRegisterButton);
    case idHostRefreshViews: return Entry(RefreshViews);
    default: return 0;
  }
}
