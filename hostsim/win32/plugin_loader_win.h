#pragma once
// Loading a plug-in DLL and calling its two entry points.

#include <windows.h>

#include <string>

#include "host/host_api.h"

struct TLoadedPlugin {
  HMODULE Module = nullptr;
  void(HOSTCALL* Start)(THostLookup) = nullptr;
  void(HOSTCALL* Stop)() = nullptr;
};

// Empty Module with an error text when the DLL or one of its entry points is
// missing.
TLoadedPlugin LoadPlugin(const std::wstring& path, std::wstring& error);
void UnloadPlugin(TLoadedPlugin& plugin);
