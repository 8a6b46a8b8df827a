#include "hostsim/win32/framed_window_win.h"

#include <windowsx.h>

#include <memory>

#include "hostsim/core/frame_zones.h"
#include "hostsim/win32/host_state_win.h"

namespace {

const wchar_t FramedWindowClass[] = L"HostSimFramed";
const COLORREF FrameColor = RGB(58, 86, 132);
const COLORREF CaptionTextColor = RGB(255, 255, 255);

struct TFramedWindow {
  TWndProc Proc;
  TPaintProc Paint;
  bool Modal;
  POINT Grab{};  // where in the window a caption drag took hold
  bool ClosePressed = false;
};

// A window property rather than the user data, which is the plug-in's to use.
const wchar_t FramedProperty[] = L"HostSimFramedWindow";

TFramedWindow* Framed(HWND window) { return static_cast<TFramedWindow*>(GetPropW(window, FramedProperty)); }

bool IsFramedWindow(HWND window) { return window && IsWindow(window) && Framed(window); }

hostsim::TFrameSizes FrameSizes() {
  const THostVariables& v = Host().Variables;
  return {v.FrameTopHeight, v.FrameBottomHeight, v.FrameSideWidth};
}

SIZE WindowSize(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

POINT MousePoint(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// ---- the plug-in window list

TPluginWindowList& WindowList() { return Host().Variables.PluginWindowList; }

void ListWindow(HWND window) {
  TPluginWindowList& list = WindowList();
  int32_t n = list.Length();
  list.SetLength(n + 1);
  list[n].Window = window;
}

void UnlistWindow(HWND window) { RemoveWindowRecord(WindowList(), &THostPluginWindow::Window, window); }

// ---- what the host does with the mouse on its frame, before the plug-in
// sees the message (a plug-in need not pass presses on to the host)

void TrackLeave(HWND window) {
  TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, window, 0};
  TrackMouseEvent(&t);
}

void FrameMouse(HWND window, TFramedWindow& fw, UINT message, WPARAM wParam, LPARAM lParam) {
  THostVariables& v = Host().Variables;
  POINT p = MousePoint(lParam);
  SIZE size = WindowSize(window);
  hostsim::TFrameSizes frame = FrameSizes();
  switch (message) {
    case WM_MOUSEMOVE:
      // A zone stays put while a button is down: a plug-in resizing by it reads it on every move.
      if (!(wParam & MK_LBUTTON) && !v.MoveInProgress) {
        v.ResizeZone = hostsim::FrameZoneAt(p.x, p.y, size.cx, size.cy, frame);
        TrackLeave(window);
      }
      break;
    case WM_MOUSELEAVE:
      if (!v.MoveInProgress && GetCapture() != window) v.ResizeZone = rzNone;
      break;
    case WM_LBUTTONDOWN:
      if (hostsim::CloseMarkRect(size.cx, frame).Contains(p.x, p.y)) {
        fw.ClosePressed = true;
      } else if (hostsim::IsCaptionGrab(p.x, p.y, size.cx, size.cy, frame)) {
        fw.Grab = p;
        v.MoveInProgress = 1;
        SetCapture(window);
      }
      break;
    case WM_LBUTTONUP:
      if (fw.ClosePressed && hostsim::CloseMarkRect(size.cx, frame).Contains(p.x, p.y))
        PostMessageW(window, WM_CLOSE, 0, 0);
      fw.ClosePressed = false;
      break;
    case WM_CAPTURECHANGED:
      if (v.MoveInProgress && reinterpret_cast<HWND>(lParam) != window) v.MoveInProgress = 0;
      break;
  }
}

LRESULT CALLBACK FramedWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // From here on the window owns its record: WM_NCDESTROY frees it even when creation fails.
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* owned = static_cast<std::unique_ptr<TFramedWindow>*>(create->lpCreateParams);
    SetPropW(window, FramedProperty, owned->release());
  }
  TFramedWindow* fw = Framed(window);
  if (!fw) return DefWindowProcW(window, message, wParam, lParam);
  FrameMouse(window, *fw, message, wParam, lParam);
  TWndProc proc = fw->Proc;
  LRESULT result = proc(window, message, static_cast<THostWParam>(wParam), static_cast<THostLParam>(lParam));
  if (message == WM_NCDESTROY) {
    UnlistWindow(window);
    RemovePropW(window, FramedProperty);
    delete fw;
  }
  return result;
}

HWND CreateFramed(const wchar_t* title, RECT place, HWND owner, TWndProc proc, TPaintProc paint, bool modal) {
  if (!proc) return nullptr;
  auto fw = std::make_unique<TFramedWindow>(TFramedWindow{proc, paint, modal});
  HWND window = CreateWindowExW(0, FramedWindowClass, title ? title : L"", WS_POPUP | WS_CLIPCHILDREN, place.left,
                                place.top, place.right, place.bottom, owner, nullptr, GetModuleHandleW(nullptr), &fw);
  if (!window) return nullptr;  // fw still holds the record only if WM_NCCREATE never came
  ListWindow(window);
  return window;
}

// ---- painting the frame

HFONT CreateCaptionFont() {
  LOGFONTA font = Host().Variables.UiFont;
  font.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&font);
}

void FillBand(HDC dc, int left, int top, int right, int bottom, HBRUSH brush) {
  RECT r{left, top, right, bottom};
  FillRect(dc, &r, brush);
}

void PaintCloseMark(HDC dc, const hostsim::TFrameRect& mark) {
  HPEN pen = CreatePen(PS_SOLID, 2, CaptionTextColor);
  HGDIOBJ old = SelectObject(dc, pen);
  int inset = 4;
  MoveToEx(dc, mark.Left + inset, mark.Top + inset, nullptr);
  LineTo(dc, mark.Right - inset, mark.Bottom - inset);
  MoveToEx(dc, mark.Right - inset, mark.Top + inset, nullptr);
  LineTo(dc, mark.Left + inset, mark.Bottom - inset);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void PaintCaptionText(HDC dc, HWND window, const hostsim::TFrameSizes& f, int closeLeft) {
  wchar_t title[256] = L"";
  GetWindowTextW(window, title, 256);
  HFONT font = CreateCaptionFont();
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, CaptionTextColor);
  RECT text{f.Side + 4, 0, closeLeft - 4, f.Top};
  DrawTextW(dc, title, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(font);
}

void PaintFrame(HWND window, HDC dc) {
  SIZE size = WindowSize(window);
  hostsim::TFrameSizes f = FrameSizes();
  HBRUSH brush = CreateSolidBrush(FrameColor);
  FillBand(dc, 0, 0, size.cx, f.Top, brush);
  FillBand(dc, 0, f.Top, f.Side, size.cy, brush);
  FillBand(dc, size.cx - f.Side, f.Top, size.cx, size.cy, brush);
  FillBand(dc, 0, size.cy - f.Bottom, size.cx, size.cy, brush);
  DeleteObject(brush);
  hostsim::TFrameRect mark = hostsim::CloseMarkRect(size.cx, f);
  PaintCloseMark(dc, mark);
  PaintCaptionText(dc, window, f, mark.Left);
}

void PaintWindow(HWND window, TFramedWindow& fw) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  PaintFrame(window, dc);
  if (fw.Paint) fw.Paint(window, dc);
  EndPaint(window, &ps);
}

// ---- moving by the caption

void MoveWithMouse(HWND window, const TFramedWindow& fw, POINT p) {
  RECT r;
  GetWindowRect(window, &r);
  SetWindowPos(window, nullptr, r.left + p.x - fw.Grab.x, r.top + p.y - fw.Grab.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LPCWSTR ZoneCursor(uint8_t zone) {
  switch (zone) {
    case rzTopLeft:
    case rzBottomRight: return IDC_SIZENWSE;
    case rzTopRight:
    case rzBottomLeft: return IDC_SIZENESW;
    case rzLeft:
    case rzRight: return IDC_SIZEWE;
    case rzTop:
    case rzBottom: return IDC_SIZENS;
    default: return IDC_ARROW;
  }
}

void ShowZoneCursor() { SetCursor(LoadCursorW(nullptr, ZoneCursor(Host().Variables.ResizeZone))); }

void CloseByHost(HWND window, const TFramedWindow& fw) {
  int32_t& result = Host().Variables.ModalResult;
  if (!fw.Modal)
    DestroyWindow(window);
  else if (result == 0)
    result = -1;  // the modal loop ends it as a cancel
}

}  // namespace

void RegisterFramedWindowClass(HINSTANCE instance) {
  WNDCLASSW wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = FramedWndProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = FramedWindowClass;
  RegisterClassW(&wc);
}

THostWnd HOSTCALL HostCreateWindow(const wchar_t* title, int32_t left, int32_t top, int32_t width, int32_t height,
                                   THostWnd parent, int32_t, int32_t, int32_t, TWndProc proc, TPaintProc paint) {
  HWND window = CreateFramed(title, RECT{left, top, width, height}, parent, proc, paint, false);
  if (window) ShowWindow(window, SW_SHOW);
  return window;
}

void HOSTCALL HostCloseWindow(THostWnd window) {
  if (IsFramedWindow(window)) DestroyWindow(window);
}

int32_t HOSTCALL HostShowModalWindow(const wchar_t* title, int32_t left, int32_t top, int32_t width, int32_t height,
                                     THostWnd owner, TWndProc proc, TPaintProc paint) {
  int32_t& result = Host().Variables.ModalResult;
  result = 0;
  HWND window = CreateFramed(title, RECT{left, top, width, height}, owner, proc, paint, true);
  if (!window) return -1;
  bool disabledOwner = owner && IsWindowEnabled(owner);
  if (disabledOwner) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  SetFocus(window);
  MSG msg;
  while (result == 0 && IsWindow(window)) {
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      PostQuitMessage(got == 0 ? static_cast<int>(msg.wParam) : 0);  // the outer loop must see it too
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  int32_t answer = result == 0 ? -1 : result;  // gone without an answer: a cancel
  if (disabledOwner) EnableWindow(owner, TRUE);
  if (IsWindow(window)) DestroyWindow(window);
  return answer;
}

THostLResult HOSTCALL HostDefWindowProc(THostWnd window, uint32_t message, THostWParam wParam, THostLParam lParam) {
  TFramedWindow* fw = Framed(window);
  THostVariables& v = Host().Variables;
  if (fw) {
    switch (message) {
      case WM_PAINT: PaintWindow(window, *fw); return 0;
      case WM_MOUSEMOVE:
        if (v.MoveInProgress && GetCapture() == window) MoveWithMouse(window, *fw, MousePoint(lParam));
        return 0;
      case WM_LBUTTONUP:
        if (v.MoveInProgress) {
          v.MoveInProgress = 0;
          ReleaseCapture();
        }
        return 0;
      case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT) break;
        ShowZoneCursor();
        return TRUE;
      case WM_CLOSE: CloseByHost(window, *fw); return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void HOSTCALL HostPaintWindow(THostWnd window, THostDc dc) {
  if (IsFramedWindow(window) && dc) PaintFrame(window, dc);
}

void HOSTCALL HostTrackMouse(THostWnd, int32_t, int32_t) { ShowZoneCursor(); }

HWND ForegroundFramedWindow() {
  TPluginWindowList& list = WindowList();
  for (int32_t i = list.Length() - 1; i >= 0; --i)
    if (IsWindowVisible(list[i].Window) && IsWindowEnabled(list[i].Window)) return list[i].Window;
  return nullptr;
}

void HidePluginWindowsWithHost() {
  for (THostPluginWindow& record : WindowList()) {
    record.CloseWhenHidden = 1;
    ShowWindow(record.Window, SW_HIDE);
  }
}

void ShowPluginWindowsWithHost() {
  for (THostPluginWindow& record : WindowList()) {
    if (!record.CloseWhenHidden) continue;
    ShowWindow(record.Window, SW_SHOWNA);
    record.CloseWhenHidden = 0;
  }
}
