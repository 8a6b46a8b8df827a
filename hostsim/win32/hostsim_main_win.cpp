// The stand-in host: loads a plug-in DLL, starts it, shows its main window
// with the plug-in menu, and can be told from the command line what to do.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hostsim/core/script_steps.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/clipboard_win.h"
#include "hostsim/win32/host_files_win.h"
#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/main_window_win.h"
#include "hostsim/win32/plugin_loader_win.h"
#include "hostsim/win32/screenshot_win.h"
#include "hostsim/win32/script_runner_win.h"

namespace {

const char Usage[] =
    "usage: hostsim.exe --plugin PATH [--start FILE.pgn] [--text FILE] [--old-host] [--print-menu]\n"
    "                   [--pick-plugin-item] [--script STEPS [--keep-going]] [--screenshot FILE.bmp|FILE.png]\n"
    "                   [--pgn FILE] [--quit]\n"
    "STEPS, separated by ';': menu | menu-bar | key KEY | enter-until-closed | click X Y |\n"
    "  drag X1 Y1 X2 Y2 | wait TITLE | shot FILE | shot-main FILE | shot-screen FILE | goto N | goto-side K N\n"
    "KEY: Enter Space Tab Backspace Escape Delete Left Up Right Down Home End PageUp PageDown F1..F12,\n"
    "  a letter or a digit\n"
    "With --script the host quits when the script is done (status 2 when a step fails; with\n"
    "--keep-going a step that fails is named on stderr and skipped).\n";

struct TOptions {
  std::wstring Plugin;
  bool PrintMenu = false;
  bool PickPluginItem = false;
  std::wstring Screenshot;
  bool Quit = false;     // stop the plug-in and exit once the actions are done
  bool OldHost = false;  // a host from before resize zones
  std::wstring Start;    // a PGN file to open first
  std::wstring Text;     // a file whose text goes on the clipboard
  std::wstring Script;
  bool KeepGoing = false;  // skip the steps that cannot be carried out
  std::wstring Pgn;        // where the game goes as PGN at the end
};

bool ParseOptions(int argc, wchar_t** argv, TOptions& o) {
  for (int i = 1; i < argc; ++i) {
    std::wstring a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == L"--plugin" && hasValue)
      o.Plugin = argv[++i];
    else if (a == L"--screenshot" && hasValue)
      o.Screenshot = argv[++i];
    else if (a == L"--start" && hasValue)
      o.Start = argv[++i];
    else if (a == L"--text" && hasValue)
      o.Text = argv[++i];
    else if (a == L"--script" && hasValue)
      o.Script = argv[++i];
    else if (a == L"--pgn" && hasValue)
      o.Pgn = argv[++i];
    else if (a == L"--old-host")
      o.OldHost = true;
    else if (a == L"--print-menu")
      o.PrintMenu = true;
    else if (a == L"--pick-plugin-item")
      o.PickPluginItem = true;
    else if (a == L"--quit")
      o.Quit = true;
    else if (a == L"--keep-going")
      o.KeepGoing = true;
    else
      return false;
  }
  return !o.Plugin.empty();
}

std::string Utf8(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size_t(n > 0 ? n - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], n, nullptr, nullptr);
  return bytes;
}

void PrintUtf8(const std::wstring& text) { std::fputs(Utf8(text).c_str(), stdout); }

void Complain(const std::string& why) { std::fputs(("hostsim: " + why + "\n").c_str(), stderr); }

int Refuse(const std::string& why) {
  Complain(why);
  return 2;
}

bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
  FILE* in = _wfopen(path.c_str(), L"rb");
  if (!in) return false;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  fclose(in);
  return true;
}

// What the host is to hold before the plug-in starts: a game, a clipboard.
int PrepareHost(const TOptions& o) {
  Host().TooOld = o.OldHost;
  if (!o.Start.empty()) {
    std::string pgn, error;
    if (!ReadFileBytes(o.Start, pgn)) return Refuse("cannot read " + Utf8(o.Start));
    if (!hostsim::LoadSimGamePgn(pgn, &error)) return Refuse(Utf8(o.Start) + ": " + error);
  }
  if (o.Text.empty()) return 0;
  std::string text;
  if (!ReadFileBytes(o.Text, text)) return Refuse("cannot read " + Utf8(o.Text));
  return PutTextOnClipboard(text) ? 0 : Refuse("the clipboard refused the text of " + Utf8(o.Text));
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
  return static_cast<int>(msg.wParam);
}

int RunScript(const std::vector<hostsim::TScriptStep>& steps, bool keepGoing) {
  StartScript(steps, keepGoing);
  int status = RunMessageLoop();
  if (!ScriptError().empty()) Refuse(ScriptError());
  return status;
}

// Saving a result failed: status 1, not the 2 of a refused run.
int SaveFailed(const std::string& why) {
  Complain(why);
  return 1;
}

int SaveScreenshot(const std::wstring& path) {
  HWND main = Host().MainWindow;
  if (path.empty()) return 0;
  if (!IsWindow(main)) return SaveFailed("the main window is gone: no " + Utf8(path));
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  return SaveWindowBitmap(main, path) ? 0 : SaveFailed("cannot write " + Utf8(path));
}

int SavePgn(const std::wstring& path) {
  if (path.empty()) return 0;
  const std::string pgn = hostsim::SimGamePgn();
  if (WriteWholeFile(path, pgn.data(), pgn.size())) return 0;
  return SaveFailed("cannot write " + Utf8(path));
}

int Run(const TOptions& o, const std::vector<hostsim::TScriptStep>& steps) {
  HWND main = CreateMainWindow(GetModuleHandleW(nullptr));
  if (int refused = PrepareHost(o)) return refused;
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
  if (!o.Script.empty()) status = std::max(status, RunScript(steps, o.KeepGoing));
  status = std::max(status, SaveScreenshot(o.Screenshot));  // while the main window is still there
  if (o.Script.empty() && !o.Quit) RunMessageLoop();
  status = std::max(status, SavePgn(o.Pgn));

  plugin.Stop();
  if (IsWindow(main)) DestroyWindow(main);
  UnloadPlugin(plugin);
  return status;
}

}  // namespace

// The Unicode entry point (-municode); the runtime's headers do not declare it.
int wmain(int argc, wchar_t** argv);
int wmain(int argc, wchar_t** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(Usage, stderr);
    return 2;
  }
  std::vector<hostsim::TScriptStep> steps;
  std::string error;
  std::vector<std::string> skipped;
  if (!hostsim::ParseScript(Utf8(options.Script), steps, error, options.KeepGoing ? &skipped : nullptr))
    return Refuse(error);
  for (const std::string& step : skipped) Complain(step + "; skipped");
  return Run(options, steps);
}
