#pragma once
// Loading a plug-in DLL and calling its two entry points.

#include <windows.h>

#include <string>

#include "host/plugin_exports.h"

struct TLoadedPlugin {
  HMODULE Module = nullptr;
  TStartTarvikProc Start = nullptr;
  TStopTarvikProc Stop = nullptr;
};

// Empty Module with an error text when the DLL or one of its entry points is
// missing.
TLoadedPlugin LoadPlugin(const std::wstring& path, std::wstring& error);
void UnloadPlugin(TLoadedPlugin& plugin);
