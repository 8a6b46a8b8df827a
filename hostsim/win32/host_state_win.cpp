#include "hostsim/win32/host_state_win.h"

THostState& Host() {
  static THostState host;
  return host;
}
