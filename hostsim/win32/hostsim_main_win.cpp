// The stand-in host: loads a plug-in DLL, starts it, shows its main window
// with the plug-in menu, and can be told from the command line what to do.

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/main_window_win.h"
#include "hostsim/win32/plugin_loader_win.h"
#include "hostsim/win32/screenshot_win.h"

namespace {

const char Usage[] =
    "usage: hostsim.exe --plugin PATH [--print-menu] [--pick-plugin-item] [--screenshot FILE.bmp] [--quit]\n";

struct TOptions {
  std::wstring Plugin;
  bool PrintMenu = false;
  bool PickPluginItem = false;
  std::wstring Screenshot;
  bool Quit = false;  // stop the plug-in and exit once the actions are done
};

bool ParseOptions(int argc, wchar_t** argv, TOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::wstring a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == L"--plugin" && hasValue) o.Plugin = argv[++i];
    else if (a == L"--screenshot" && hasValue) o.Screenshot = argv[++i];
    else if (a == L"--print-menu") o.PrintMenu = true;
    else if (a == L"--pick-plugin-item") o.PickPluginItem = true;
    else if (a == L"--quit") o.Quit = true;
    else return false;
  }
  return !o.Plugin.empty();
}

void PrintUtf8(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], n, nullptr, nullptr);
  std::fputs(bytes.c_str(), stdout);
}

void PrintMenu() {
  PrintUtf8(L"Меню «Плагины»:\n");
  for (const TMenuItem& item : MenuItems(Host().PluginMenu))
    PrintUtf8(L"  " + std::to_wstring(item.Id) + L"  " + item.Caption + L"\n");
}

bool PickPluginItem() {
  THostState& host = Host();
  if (host.Commands.empty()) return false;
  SendMessageW(host.MainWindow, WM_COMMAND, static_cast<WPARAM>(host.Commands.front().Id), 0);
  PrintUtf8(L"picked command " + std::to_wstring(host.Commands.front().Id) + L": handler ran " +
            std::to_wstring(host.CommandRuns) + L" time(s)\n");
  return true;
}

void PumpPendingMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

int Run(const TOptions& o) {
  HWND main = CreateMainWindow(GetModuleHandleW(nullptr));
  std::wstring error;
  TLoadedPlugin plugin = LoadPlugin(o.Plugin, error);
  if (!plugin.Module) {
    PrintUtf8(L"hostsim: " + error + L"\n");
    return 2;
  }
  plugin.Start(HostLookup);
  ShowWindow(main, SW_SHOW);
  UpdateWindow(main);
  PumpPendingMessages();

  int status = 0;
  if (o.PrintMenu) PrintMenu();
  if (o.PickPluginItem && !PickPluginItem()) {
    PrintUtf8(L"hostsim: the plug-in registered no command\n");
    status = 1;
  }
  if (!o.Screenshot.empty()) {
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    if (!SaveWindowBitmap(main, o.Screenshot)) status = 1;
  }
  if (!o.Quit) RunMessageLoop();

  plugin.Stop();
  if (IsWindow(main)) DestroyWindow(main);
  UnloadPlugin(plugin);
  return status;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  return Run(options);
}
