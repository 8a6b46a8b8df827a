#include "hostsim/win32/plugin_loader_win.h"

TLoadedPlugin LoadPlugin(const std::wstring& path, std::wstring& error) {
  TLoadedPlugin plugin;
  HMODULE module = LoadLibraryW(path.c_str());
  if (!module) {
    error = L"cannot load " + path + L" (error " + std::to_wstring(GetLastError()) + L")";
    return plugin;
  }
  auto start = GetProcAddress(module, StartExportName);
  auto stop = GetProcAddress(module, StopExportName);
  if (!start || !stop) {
    error = path + L" does not export both entry points";
    FreeLibrary(module);
    return plugin;
  }
  plugin.Module = module;
  plugin.Start = reinterpret_cast<decltype(plugin.Start)>(reinterpret_cast<void*>(start));
  plugin.Stop = reinterpret_cast<decltype(plugin.Stop)>(reinterpret_cast<void*>(stop));
  return plugin;
}

void UnloadPlugin(TLoadedPlugin& plugin) {
  if (plugin.Module) FreeLibrary(plugin.Module);
  plugin = TLoadedPlugin{};
}
