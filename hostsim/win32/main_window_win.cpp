#include "hostsim/win32/main_window_win.h"

#include <windowsx.h>

#include "hostsim/core/notation_places.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/board_view_win.h"
#include "hostsim/win32/framed_window_win.h"
#include "hostsim/win32/host_buttons_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/notation_view_win.h"

namespace {

const wchar_t MainWindowClass[] = L"HostSimMain";
const int Margin = 12;

HMENU CreateHostMenu(HMENU& pluginMenu) {
  HMENU bar = CreateMenu();
  pluginMenu = CreatePopupMenu();
  AppendMenuW(pluginMenu, MF_STRING, HostMenuAnchorCommand, L"Настройка плагинов...");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(pluginMenu), L"Плагины");
  return bar;
}

RECT NotationBox(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  int left = MainBoardOrigin().x + 8 * BoardSquareSize + 2 * Margin;
  return {left, Margin, client.right - Margin, client.bottom - Margin};
}

void PaintMainWindow(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  PaintBoard(dc, MainBoardOrigin(), hostsim::SimGame().Current(), hostsim::SimGame().CurrentBoard());
  PaintNotation(dc, NotationBox(window));
  EndPaint(window, &ps);
}

void ClickNotation(LPARAM lParam) {
  const hostsim::Node* move = NotationMoveAt({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  if (!move) return;
  hostsim::SimGame().SetPlace(hostsim::PlaceOf(*move));
  RefreshMainWindow();
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (RunPluginCommand(LOWORD(wParam))) return 0;
      break;
    case WM_PAINT: PaintMainWindow(window); return 0;
    case WM_LBUTTONDOWN: ClickNotation(lParam); return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_MINIMIZE) HidePluginWindowsWithHost();
      break;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) ShowPluginWindowsWithHost();
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

POINT MainBoardOrigin() { return {Margin + 16, Margin}; }

HWND CreateMainWindow(HINSTANCE instance) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = MainWindowClass;
  RegisterClassW(&wc);
  RegisterFramedWindowClass(instance);
  InstallHostControls(instance);
  THostState& host = Host();
  HMENU bar = CreateHostMenu(host.PluginMenu);
  host.MainWindow = CreateWindowW(MainWindowClass, L"Тарвик (стенд)", WS_OVERLAPPEDWINDOW, 0, 0, 940, 470, nullptr, bar,
                                  instance, nullptr);
  return host.MainWindow;
}

void RefreshMainWindow() {
  HWND main = Host().MainWindow;
  if (!main || !IsWindow(main)) return;
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
}

std::vector<TMenuItem> MenuItems(HMENU menu) {
  std::vector<TMenuItem> items;
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t caption[256] = L"";
    GetMenuStringW(menu, i, caption, 256, MF_BYPOSITION);
    items.push_back({GetMenuItemID(menu, i), caption});
  }
  return items;
}

bool RunPluginCommand(int32_t id) {
  THostState& host = Host();
  for (const TRegisteredCommand& command : host.Commands) {
    if (command.Id == id) {
      ++host.CommandRuns;
      command.Handler();
      return true;
    }
  }
  return false;
}
