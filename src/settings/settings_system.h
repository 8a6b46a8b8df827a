#pragma once
// What the settings need of the system: the host's folder, the user's profile,
// folder creation, the work area and the monitors. The real side is chosen at
// build time (system_win.cpp, system_posix.cpp); tests put in their own.

#include <cstdint>
#include <string>

#ifdef _WIN32
constexpr char PathSeparator = '\\';
#else
constexpr char PathSeparator = '/';
#endif

// Screen pixels; Right and Bottom lie just outside.
struct TScreenRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
};

class TSettingsSystem {
 public:
  virtual ~TSettingsSystem() = default;
  // Folder of the host process's executable, ending with the separator;
  // empty when it cannot be told.
  virtual std::string HostFolder() = 0;
  // The user's profile folder; empty when the user has none.
  virtual std::string ProfileFolder() = 0;
  // Creates the last level of `path`; an existing folder is fine.
  virtual void MakeFolder(const std::string& path) = 0;
  virtual TScreenRect WorkArea() = 0;
  // Whether any monitor shows part of the rectangle. 64-bit edges: a place
  // read from a file may reach past the 32-bit range.
  virtual bool OnSomeMonitor(int64_t left, int64_t top, int64_t right, int64_t bottom) = 0;
};

// The folder part of a path, ending with the separator; empty without one.
std::string FolderOf(const std::string& path);

TSettingsSystem& RealSettingsSystem();
// The one in use: the real one unless a test put another in.
TSettingsSystem& SettingsSystem();
// nullptr goes back to the real one.
void UseSettingsSystem(TSettingsSystem* system);
