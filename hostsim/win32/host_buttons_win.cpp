#include "hostsim/win32/host_buttons_win.h"

#include <ocidl.h>
#include <olectl.h>

#include "hostsim/win32/host_state_win.h"
#include "settings/picture_win.h"

namespace {

const wchar_t ButtonClass[] = L"knop";
const wchar_t MarkClass[] = L"HostSimOptionMark";
const wchar_t OptionProperty[] = L"HostSimOption";

TButtonList& Buttons() { return Host().Variables.ButtonList; }

// ---- picture buttons

// What the mouse is doing to a button: 1 nothing, 2 over it, 3 pressing it.
enum TButtonLook { blNormal = 1, blHot = 2, blPressed = 3 };

const wchar_t LookProperty[] = L"HostSimButtonLook";

TButtonLook LookOf(HWND window) {
  auto look = reinterpret_cast<intptr_t>(GetPropW(window, LookProperty));
  return look ? TButtonLook(look) : blNormal;
}

void SetLook(HWND window, TButtonLook look) {
  if (LookOf(window) == look) return;
  SetPropW(window, LookProperty, reinterpret_cast<HANDLE>(intptr_t(look)));
  InvalidateRect(window, nullptr, FALSE);
}

const CountedRef& PictureFor(const TButInf& button, TButtonLook look) {
  const CountedRef& wanted = look == blPressed ? button.Picture3 : look == blHot ? button.Picture2 : button.Picture1;
  return wanted ? wanted : button.Picture1;
}

void RenderPicture(HDC dc, const CountedRef& picture, const RECT& r) {
  IPicture* p = AsPicture(picture);
  OLE_XSIZE_HIMETRIC w = 0;
  OLE_YSIZE_HIMETRIC h = 0;
  if (!p || FAILED(p->get_Width(&w)) || FAILED(p->get_Height(&h))) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  p->Render(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, 0, h, w, -h, nullptr);
}

void PaintCaption(HWND window, HDC dc, const RECT& r) {
  wchar_t caption[128] = L"";
  GetWindowTextW(window, caption, 128);
  HFONT font = CreateFontIndirectA(&Host().Variables.UiFont);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  RECT text = r;
  DrawTextW(dc, caption, -1, &text, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteObject(font);
}

void PaintButton(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT r;
  GetClientRect(window, &r);
  if (const TButInf* button = FindHostButton(window))
    RenderPicture(dc, PictureFor(*button, LookOf(window)), r);
  else
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  PaintCaption(window, dc, r);
  EndPaint(window, &ps);
}

bool MouseInside(HWND window, LPARAM lParam) {
  RECT r;
  GetClientRect(window, &r);
  POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  return PtInRect(&r, p) != 0;
}

void ReleaseButton(HWND window, LPARAM lParam) {
  bool pressed = GetCapture() == window && LookOf(window) == blPressed;
  ReleaseCapture();
  SetLook(window, MouseInside(window, lParam) ? blHot : blNormal);
  if (!pressed || !MouseInside(window, lParam)) return;
  const TButInf* button = FindHostButton(window);
  if (button && button->OnClick) button->OnClick();  // may run a modal window
}

void ButtonMouseMove(HWND window, LPARAM lParam) {
  if (GetCapture() == window) {
    SetLook(window, MouseInside(window, lParam) ? blPressed : blNormal);
    return;
  }
  SetLook(window, blHot);
  TRACKMOUSEEVENT t{sizeof(t), TME_LEAVE, window, 0};
  TrackMouseEvent(&t);
}

// Plug-in buttons follow the host's own, however many those are; the host's
// have no window and never match.
void ForgetButton(HWND window) { RemoveWindowRecord(Buttons(), &TButInf::Wnd, window); }

LRESULT CALLBACK ButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintButton(window); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEMOVE: ButtonMouseMove(window, lParam); return 0;
    case WM_MOUSELEAVE:
      if (GetCapture() != window) SetLook(window, blNormal);
      return 0;
    case WM_LBUTTONDOWN:
      SetCapture(window);
      SetLook(window, blPressed);
      return 0;
    case WM_LBUTTONUP: ReleaseButton(window, lParam); return 0;
    case WM_DESTROY:
      ForgetButton(window);
      RemovePropW(window, LookProperty);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// ---- option marks

TComboInf* OptionOf(HWND mark) { return static_cast<TComboInf*>(GetPropW(mark, OptionProperty)); }

void PaintMark(HWND mark) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(mark, &ps);
  RECT r;
  GetClientRect(mark, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
  const TComboInf* option = OptionOf(mark);
  bool enabled = option && option->Enabled;
  HPEN pen = CreatePen(PS_SOLID, 1, enabled ? RGB(40, 40, 40) : RGB(160, 160, 160));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Ellipse(dc, r.left, r.top, r.right, r.bottom);
  if (option && option->State == osSelected) {
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    int dx = (r.right - r.left) / 4, dy = (r.bottom - r.top) / 4;
    Ellipse(dc, r.left + dx, r.top + dy, r.right - dx, r.bottom - dy);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  EndPaint(mark, &ps);
}

LRESULT CALLBACK MarkWndProc(HWND mark, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintMark(mark); return 0;
    case WM_LBUTTONUP: {
      const TComboInf* option = OptionOf(mark);
      if (option && option->Enabled && option->OnClick)
        option->OnClick(static_cast<int32_t>(reinterpret_cast<intptr_t>(mark)));
      return 0;
    }
    case WM_DESTROY: RemovePropW(mark, OptionProperty); return 0;
  }
  return DefWindowProcW(mark, message, wParam, lParam);
}

void RegisterControlClass(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
  WNDCLASSW wc{};
  wc.style = CS_GLOBALCLASS;  // plug-ins create them with their parent's instance
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

void LoadHostButtonPictures(TButInf& button, const char* file) {
  LoadPictureFile(button.Picture1, file);
  button.Picture2 = button.Picture1;
  button.Picture3 = button.Picture1;
}

}  // namespace

void InstallHostControls(HINSTANCE instance) {
  RegisterControlClass(instance, ButtonClass, ButtonWndProc);
  RegisterControlClass(instance, MarkClass, MarkWndProc);
  TButtonList& list = Buttons();
  if (list.Length() >= HostButtonCount) return;
  list.SetLength(HostButtonCount);
  LoadHostButtonPictures(list[20], "plugins\\btn_20.gif");
  LoadHostButtonPictures(list[21], "plugins\\btn_21.gif");
}

void HOSTCALL HostRegisterButton(TButInf* button) {
  if (!button || !button->Wnd || !IsWindow(button->Wnd)) return;
  TButInf* known = FindHostButton(button->Wnd);
  if (!known) {
    TButtonList& list = Buttons();
    int32_t n = list.Length();
    list.SetLength(n + 1);
    known = &list[n];
  }
  *known = *button;  // pictures counted
  InvalidateRect(button->Wnd, nullptr, FALSE);
}

void HOSTCALL HostCreateRadioButton(TComboInf* option, int32_t x, int32_t y, THostWnd parent) {
  if (!option || !parent) return;
  const THostVariables& v = Host().Variables;
  HWND mark = option->Wnd;
  if (mark && IsWindow(mark) && OptionOf(mark) && GetParent(mark) == parent) {
    // The same window built again: the old mark moves rather than doubling.
    MoveWindow(mark, x, y, v.RadioGlyphWidth, v.RadioGlyphHeight, TRUE);
  } else {
    mark = CreateWindowExW(0, MarkClass, L"", WS_CHILD | WS_VISIBLE, x, y, v.RadioGlyphWidth, v.RadioGlyphHeight,
                           parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!mark) return;
  }
  SetPropW(mark, OptionProperty, option);
  option->Wnd = mark;
  InvalidateRect(mark, nullptr, TRUE);
}

void HOSTCALL HostRadioGroupClick(TComboInf* group, int32_t value) {
  TComboGroup options(group);
  HWND clicked = reinterpret_cast<HWND>(static_cast<intptr_t>(value));
  bool known = false;
  for (const TComboInf& option : options) known = known || (clicked && option.Wnd == clicked);
  if (!known) return;  // a stray value must not leave the group with nothing chosen
  for (TComboInf& option : options) {
    option.State = option.Wnd == clicked ? osSelected : osNotSelected;
    if (!option.Wnd || !IsWindow(option.Wnd) || !OptionOf(option.Wnd)) continue;
    SetPropW(option.Wnd, OptionProperty, &option);  // the group may have moved since the mark was made
    InvalidateRect(option.Wnd, nullptr, TRUE);
  }
}

TButInf* FindHostButton(HWND window) {
  if (!window) return nullptr;
  for (TButInf& button : Buttons())
    if (button.Wnd == window) return &button;
  return nullptr;
}
