#include "hostsim/win32/main_window_win.h"

#include "hostsim/win32/host_state_win.h"

namespace {

const wchar_t MainWindowClass[] = L"HostSimMain";

HMENU CreateHostMenu(HMENU& pluginMenu) {
  HMENU bar = CreateMenu();
  pluginMenu = CreatePopupMenu();
  AppendMenuW(pluginMenu, MF_STRING, HostMenuAnchorCommand, L"Настройка плагинов...");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(pluginMenu), L"Плагины");
  return bar;
}

void PaintMenuList(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  int y = 8;
  const std::wstring title = L"Меню «Плагины»:";
  TextOutW(dc, 8, y, title.c_str(), static_cast<int>(title.size()));
  for (const TMenuItem& item : MenuItems(Host().PluginMenu)) {
    y += 20;
    std::wstring line = std::to_wstring(item.Id) + L"  " + item.Caption;
    TextOutW(dc, 24, y, line.c_str(), static_cast<int>(line.size()));
  }
  EndPaint(window, &ps);
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (RunPluginCommand(LOWORD(wParam))) return 0;
      break;
    case WM_PAINT:
      PaintMenuList(window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateMainWindow(HINSTANCE instance) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = MainWindowClass;
  RegisterClassW(&wc);
  THostState& host = Host();
  HMENU bar = CreateHostMenu(host.PluginMenu);
  host.MainWindow = CreateWindowW(MainWindowClass, L"Тарвик (стенд)", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                  nullptr, bar, instance, nullptr);
  return host.MainWindow;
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
