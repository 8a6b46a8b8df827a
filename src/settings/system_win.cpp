#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "settings/settings_system.h"

namespace {

std::string ExecutablePath() {
  std::string buffer(MAX_PATH, '\0');
  for (;;) {
    const DWORD n = GetModuleFileNameA(nullptr, &buffer[0], static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return buffer.substr(0, n);
    buffer.resize(buffer.size() * 2);  // the name was cut: long paths exceed MAX_PATH
  }
}

std::string Expand(const char* text) {
  std::string buffer(1, '\0');
  for (;;) {
    const DWORD needed = ExpandEnvironmentStringsA(text, &buffer[0], static_cast<DWORD>(buffer.size()));
    if (needed == 0) return {};
    // The ANSI call may ask for more than it then uses: the text ends at its zero.
    if (needed <= buffer.size()) return buffer.c_str();
    buffer.resize(needed);
  }
}

LONG Clamp(int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

class TWinSettingsSystem : public TSettingsSystem {
 public:
  std::string HostFolder() override { return FolderOf(ExecutablePath()); }

  std::string ProfileFolder() override {
    const char* variable = "%userprofile%";
    const std::string profile = Expand(variable);
    // An unset variable comes back unexpanded: no profile, not a folder named so.
    return profile == variable ? "" : profile;
  }

  void MakeFolder(const std::string& path) override { CreateDirectoryA(path.c_str(), nullptr); }

  TScreenRect WorkArea() override {
    RECT r{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &r, 0);
    return {r.left, r.top, r.right, r.bottom};
  }

  bool OnSomeMonitor(int64_t left, int64_t top, int64_t right, int64_t bottom) override {
    const RECT r{Clamp(left), Clamp(top), Clamp(right), Clamp(bottom)};
    return MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
  }
};

}  // namespace

TSettingsSystem& RealSettingsSystem() {
  static TWinSettingsSystem system;
  return system;
}
