#include "hostsim/win32/host_state_win.h"

THostState& Host() {
  static THostState host;
  return host;
}

void LogHostCall(const char* entry, int32_t argument) {
  Host().Calls.push_back(std::string(entry) + " " + std::to_string(argument));
}
