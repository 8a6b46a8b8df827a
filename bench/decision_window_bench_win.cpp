// The decision window's speed as the host sees it, under Wine with the real
// DLL: from the menu pick to the window painted, and from Enter to the next
// entry selected and the strip repainted. Beside each figure the same work of
// a bare EDIT control, which is the part the window cannot make faster.
// Run by scripts/bench_decision.sh; prints figures, judges nothing.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "host/host_ids.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/clipboard_win.h"
#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/main_window_win.h"
#include "hostsim/win32/plugin_loader_win.h"
#include "reader/read_game_text.h"

namespace {

const wchar_t DecisionTitle[] = L"Копирование партии";
const DWORD ViewStyle = 0x50001944;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The host's own repainting of its board and notation, timed apart: it is
// the stand-in host's work, not the plug-in's.
double HostRefreshTime = 0;

void HOSTCALL TimedRefreshViews(uint8_t board, uint8_t notation, uint8_t other) {
  static const THostRefreshViews host = reinterpret_cast<THostRefreshViews>(HostLookup(idHostRefreshViews));
  const double t0 = Now();
  host(board, notation, other);
  HostRefreshTime += Now() - t0;
}

intptr_t HOSTCALL TimingLookup(int32_t id) {
  return id == idHostRefreshViews ? reinterpret_cast<intptr_t>(TimedRefreshViews) : HostLookup(id);
}

// A knight shuffle as long as wanted, with a comment after every Black move
// padded so that `entries` entries fill `size` bytes, lines of about 70
// characters. Every entry is taken as written when Enter accepts its proposal.
std::string ShuffleGame(size_t entries, size_t size) {
  static const char* const moves[4] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  const size_t groups = (entries + 2) / 3;
  const size_t movesBytes = groups * 16;
  const size_t padding = size > movesBytes ? (size - movesBytes) / groups : 4;
  std::string text;
  size_t lineStart = 0;
  auto add = [&](const std::string& word) {
    if (text.size() - lineStart > 70) {
      text += "\r\n";
      lineStart = text.size();
    }
    text += word;
  };
  for (size_t g = 0; g < groups; ++g) {
    add(std::to_string(g + 1) + "." + moves[g % 2 * 2] + " ");
    add(std::string(moves[g % 2 * 2 + 1]) + " ");
    add("{");
    for (size_t n = 0; n + 6 <= padding; n += 6) add("words ");
    add("} ");
  }
  if (text.size() < size) text.append(size - text.size(), ' ');
  text.resize(size);
  return text;
}

struct TFigures {
  double Mean = 0, Median = 0, Max = 0;
};

TFigures Summarise(std::vector<double> times) {
  TFigures f;
  if (times.empty()) return f;
  std::sort(times.begin(), times.end());
  for (double t : times) f.Mean += t;
  f.Mean /= double(times.size());
  f.Median = times[times.size() / 2];
  f.Max = times.back();
  return f;
}

HWND PickMenu() {
  SendMessageW(Host().MainWindow, WM_COMMAND, WPARAM(Host().Commands.front().Id), 0);
  HWND window = FindWindowW(nullptr, DecisionTitle);
  if (!window) return nullptr;
  UpdateWindow(window);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return window;
}

// What the EDIT control alone takes for the text: set and painted.
double BareEditOpen(const std::string& text, HWND& edit) {
  const double t0 = Now();
  edit = CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE | (ViewStyle & 0xFFFF), 100, 100, 386, 240, nullptr,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
  // The window's font and margins: the wrapping costs depend on them.
  static HFONT font = CreateFontIndirectA(&Host().Variables.UiFont);
  SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  SendMessageA(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(5, 5));
  ShowScrollBar(edit, SB_VERT, TRUE);
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  UpdateWindow(edit);
  return Now() - t0;
}

// The EDIT control alone selecting each entry in turn and repainting.
TFigures BareEditSteps(HWND edit, const std::string& text, size_t count) {
  const thody entries = ReadGameText(text + '\0');
  std::vector<double> times;
  for (size_t i = 0; i < entries.size() && i < count; ++i) {
    const double t0 = Now();
    SendMessageA(edit, EM_SETSEL, WPARAM(entries[i].StartPos - 1), LPARAM(entries[i].EndPos - 1));
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    UpdateWindow(edit);
    times.push_back(Now() - t0);
  }
  return Summarise(times);
}

// Enter as the host delivers it, until the next entry is selected and painted.
// Answers the whole time and, apart, the time of it the host spent refreshing.
TFigures WindowSteps(HWND window, size_t count, size_t& done, TFigures& hostRefresh) {
  HWND view = FindWindowExW(window, nullptr, L"Edit", nullptr);
  std::vector<double> times, refreshes;
  for (done = 0; done < count && IsWindow(window); ++done) {
    HostRefreshTime = 0;
    const double t0 = Now();
    SendMessageW(window, WM_KEYDOWN, VK_RETURN, 1);
    if (IsWindow(view)) UpdateWindow(view);
    times.push_back(Now() - t0);
    refreshes.push_back(HostRefreshTime);
    Pump();
  }
  hostRefresh = Summarise(refreshes);
  return Summarise(times);
}

void OpenFigures(size_t size) {
  const std::string text = ShuffleGame(size / 12, size);
  PutTextOnClipboard(text);
  hostsim::ResetSimGame();
  const double t0 = Now();
  HWND window = PickMenu();
  const double open = Now() - t0;
  HWND edit = nullptr;
  const double bare = BareEditOpen(text, edit);
  std::printf("open %8zu bytes: %8.1f ms to the window painted; bare EDIT set and painted %8.1f ms\n", size, open,
              bare);
  DestroyWindow(edit);
  if (window) SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  Pump();
}

void StepFigures(size_t size, size_t entries) {
  const std::string text = ShuffleGame(entries, size);
  PutTextOnClipboard(text);
  hostsim::ResetSimGame();
  HWND window = PickMenu();
  if (!window) {
    std::printf("walk %8zu bytes: no window\n", size);
    return;
  }
  size_t done = 0;
  TFigures refresh;
  const TFigures walk = WindowSteps(window, entries, done, refresh);
  HWND edit = nullptr;
  BareEditOpen(text, edit);
  const TFigures bare = BareEditSteps(edit, text, entries);
  DestroyWindow(edit);
  std::printf(
      "walk %8zu bytes, %zu entries, per entry in ms (mean / median / max):\n"
      "  Enter to next entry shown %7.2f %7.2f %7.2f\n"
      "  of it the host's own repaint of board and notation %7.2f %7.2f %7.2f\n"
      "  bare EDIT select, scroll and paint %7.2f %7.2f %7.2f\n",
      size, done, walk.Mean, walk.Median, walk.Max, refresh.Mean, refresh.Median, refresh.Max, bare.Mean, bare.Median,
      bare.Max);
  if (IsWindow(window)) SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
  Pump();
}

}  // namespace

// The Unicode entry point (-municode); the runtime's headers do not declare it.
int wmain(int argc, wchar_t** argv);
int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fputs("usage: decision_window_bench.exe PATH\\copy_game.dll [quick]\n", stderr);
    return 2;
  }
  ShowWindow(CreateMainWindow(GetModuleHandleW(nullptr)), SW_SHOW);
  std::wstring error;
  TLoadedPlugin plugin = LoadPlugin(argv[1], error);
  if (!plugin.Module) {
    std::fputs("cannot load the plug-in\n", stderr);
    return 2;
  }
  plugin.Start(TimingLookup);
  Pump();
  if (Host().Commands.empty()) return 2;
  OpenFigures(1 << 10);  // warming up: fonts, pictures and the control's class loaded once
  std::puts("(the figures above warm up; those below count)");
  // "quick" leaves out the megabyte, whose walk under the stand-in host takes minutes.
  const bool quick = argc > 2 && std::wstring(argv[2]) == L"quick";
  for (size_t size : {size_t(1) << 10, size_t(100) << 10, size_t(1) << 20})
    if (!quick || size < (size_t(1) << 20)) OpenFigures(size);
  for (size_t size : {size_t(4) << 10, size_t(100) << 10, size_t(1) << 20})
    if (!quick || size < (size_t(1) << 20)) StepFigures(size, 500);
  plugin.Stop();
  UnloadPlugin(plugin);
  return 0;
}
