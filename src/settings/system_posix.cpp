// The settings' system side on Linux, where the portable code runs in tools
// and tests: no screen, so a fixed notional one.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "settings/settings_system.h"

namespace {

std::string ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

class TPosixSettingsSystem : public TSettingsSystem {
 public:
  std::string HostFolder() override { return FolderOf(ExecutablePath()); }

  std::string ProfileFolder() override {
    const char* profile = std::getenv("USERPROFILE");
    return profile ? profile : "";
  }

  void MakeFolder(const std::string& path) override { ::mkdir(path.c_str(), 0777); }

  TScreenRect WorkArea() override { return {0, 0, 1920, 1040}; }

  bool OnSomeMonitor(int64_t left, int64_t top, int64_t right, int64_t bottom) override {
    return left < 1920 && right > 0 && top < 1080 && bottom > 0;
  }
};

}  // namespace

TSettingsSystem& RealSettingsSystem() {
  static TPosixSettingsSystem system;
  return system;
}
