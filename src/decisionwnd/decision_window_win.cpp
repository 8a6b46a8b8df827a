// The decision window's life: opening, building its contents, laying them
// out, the view the walk shows itself in, and the routing of its messages.

#include "decisionwnd/decision_window_win.h"

#include <memory>
#include <utility>

#include "decisionwnd/decision_state_win.h"
#include "host/host_call_guard.h"
#include "host/host_constants.h"
#include "plugcommon/picture_button_win.h"
#include "reader/text_decode.h"
#include "settings/picture_win.h"
#include "settingswnd/settings_window_win.h"

namespace {

// One window open at a time; a closed one's state may still be in use by the
// handling that closed it.
TWindowRegistry DecisionWindows;

HINSTANCE PluginInstance() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&DecisionWndProc), &module);
  return module;
}

LRESULT RouteViewMessage(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  const TDecisionDispatch dispatch(GetParent(view));
  TDecisionWindow* state = dispatch.State();
  if (!state || !state->TextViewProc) return DefWindowProcW(view, message, wParam, lParam);
  // The player reads and selects here but never types.
  if (message == WM_KEYDOWN) {
    DecisionKeyDown(*state, wParam);
    return 0;
  }
  return CallWindowProcW(state->TextViewProc, view, message, wParam, lParam);
}

LRESULT CALLBACK GameTextViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardHostCall(LRESULT(0), [&] { return RouteViewMessage(view, message, wParam, lParam); });
}

void MeasureRowHeight(TDecisionWindow& state) {
  HDC dc = GetDC(state.Window);
  SIZE size{};
  {
    // Measured in the font the rows are painted in, so painting and hit-testing agree.
    const THostUiFontSelected font(dc, state.Api());
    size = MeasureCaption(dc, chContinue);
  }
  ReleaseDC(state.Window, dc);
  state.RowHeight = RowHeightFor(size.cy);
}

void CreateTextView(TDecisionWindow& state) {
  const TBox box = state.Layout().TextView();
  state.TextView = CreateWindowExW(
      0, L"EDIT", L"",
      WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | ES_READONLY | ES_WANTRETURN, box.Left,
      box.Top, box.Width, box.Height, state.Window, nullptr, PluginInstance(), nullptr);
  if (!state.TextView) return;
  state.TextFont = CreateHostUiFont(state.Api());
  SendMessageW(state.TextView, WM_SETFONT, reinterpret_cast<WPARAM>(state.TextFont), 0);
  SendMessageW(state.TextView, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(5, 5));
  // The scroll bar narrows the view: shown after the text, it would have the
  // control wrap the whole text a second time (as long again as the first).
  ShowScrollBar(state.TextView, SB_VERT, TRUE);
  // Wide, so the text reads the same whatever the system's code page; one
  // unit per byte keeps the walk's offsets valid for selecting.
  const std::u16string text = Cp1251ToUtf16(state.Walk.GameText());
  SendMessageW(state.TextView, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  state.TextViewProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(state.TextView, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GameTextViewProc)));
}

void CreateOptionsButton(TDecisionWindow& state) {
  LoadPictureFile(state.PictureActive, "plugins\\opt_u.gif");
  LoadPictureFile(state.PictureInactive, "plugins\\opt_g.gif");
  SetButtonPictures(state.OptionsButton, state.PictureActive);
  const TBox box = state.Layout().OptionsButton();
  MakePictureButton(state.OptionsButton, "X", {box.Left, box.Top, box.Width, box.Height}, state.Window,
                    CreateEllipticRgn(-1, -1, 18, 18), ShowDecisionSettings, state.Api());
}

// On the first showing. The walk starts last: an empty walk closes the window.
void BuildDecisionWindow(TDecisionWindow& state) {
  MeasureRowHeight(state);
  CreateTextView(state);
  CreateOptionsButton(state);
  state.Walk.Start();
}

void LayoutDecisionWindow(TDecisionWindow& state, int32_t width, int32_t height) {
  const TDecisionLayout layout(width, height, ReadFrameMetrics(state.Api()), state.RowHeight);
  const TBox view = layout.TextView();
  if (state.TextView) MoveWindow(state.TextView, view.Left, view.Top, view.Width, view.Height, FALSE);
  const TBox button = layout.OptionsButton();
  if (state.OptionsButton.Wnd)
    MoveWindow(state.OptionsButton.Wnd, button.Left, button.Top, button.Width, button.Height, TRUE);
}

// Through the host; a host that keeps the window anyway keeps it without its state.
void CloseOpenWindows() {
  for (HWND window : DecisionWindows.Windows()) {
    const TDecisionDispatch dispatch(window);
    dispatch.State()->Close();
    DecisionWindows.Destroyed(window);
  }
}

}  // namespace

TDecisionWindow::TDecisionWindow(const TDecisionContext& context, std::string gameText)
    : Context(context), Walk(*context.Api, *this, *context.Policy, std::move(gameText)) {}

TDecisionWindow::~TDecisionWindow() {
  if (TextFont) DeleteObject(TextFont);
}

TDecisionLayout TDecisionWindow::Layout() const {
  return TDecisionLayout(Place().Width, Place().Height, ReadFrameMetrics(Api()), RowHeight);
}

LRESULT TDecisionWindow::Default(UINT message, WPARAM wParam, LPARAM lParam) const {
  return HostDefault(Api(), Window, message, wParam, lParam);
}

void TDecisionWindow::RememberPlace() {
  RECT r;
  if (IsIconic(Window) || !GetWindowRect(Window, &r)) return;
  Place() = {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void TDecisionWindow::SelectText(int32_t start, int32_t end) {
  if (!TextView) return;
  SendMessageW(TextView, EM_SETSEL, WPARAM(start), LPARAM(end));
  SendMessageW(TextView, EM_SCROLLCARET, 0, 0);
}

void TDecisionWindow::RepaintChoices() {
  HDC dc = GetDC(Window);
  DecisionPaint(Window, dc);
  ReleaseDC(Window, dc);
}

void TDecisionWindow::Beep() { MessageBeep(MB_OK); }

void TDecisionWindow::Close() {
  if (Api().HostCloseWindow) Api().HostCloseWindow(Window);
}

TDecisionDispatch::TDecisionDispatch(HWND window) : dispatch_(DecisionWindows, window) {}

void OpenDecisionWindow(const TDecisionContext& context, std::string gameText) {
  CloseOpenWindows();
  DecisionWindows.Await(std::make_unique<TDecisionWindow>(context, std::move(gameText)));
  const TWindowPlace& place = *context.Place;
  HWND window = context.Api->HostCreateWindow(L"Копирование партии", place.Left, place.Top, place.Width, place.Height,
                                              context.MainWindow, NonModalWindow.First, NonModalWindow.Second,
                                              NonModalWindow.Third, DecisionWndProc, DecisionPaint);
  DecisionWindows.BindAwaited(window);
}

void CloseDecisionWindows() {
  CloseOpenWindows();
  DecisionWindows.Clear();
}

void HOSTCALL ShowDecisionSettings() {
  GuardHostCall([] {
    for (HWND window : DecisionWindows.Windows()) {
      const TDecisionDispatch dispatch(window);
      if (TDecisionWindow* state = dispatch.State()) ShowSettingsWindow(state->Api(), window, *state->Context.Policy);
      return;
    }
  });
}

namespace {

LRESULT RouteMessage(TDecisionWindow* state, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!state) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case WM_SHOWWINDOW:
      if (!wParam && !lParam) {
        CloseHiddenDecisionWindow(*state);
        return 0;
      }
      if (!state->TextView) BuildDecisionWindow(*state);
      return state->Default(message, wParam, lParam);
    case WM_SIZE: {
      const LRESULT result = state->Default(message, wParam, lParam);
      state->RememberPlace();
      LayoutDecisionWindow(*state, LOWORD(lParam), HIWORD(lParam));
      return result;
    }
    case WM_MOVE: {
      const LRESULT result = state->Default(message, wParam, lParam);
      state->RememberPlace();
      return result;
    }
    case WM_ACTIVATE: return ActivateDecisionWindow(*state, message, wParam, lParam);
    case WM_KEYDOWN: DecisionKeyDown(*state, wParam); return 0;
    case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return DecisionMouse(*state, message, wParam, lParam);
    case WM_CAPTURECHANGED:
      // The button-up that ends a drag goes elsewhere now: later moves must not resize.
      state->Resizing = false;
      return state->Default(message, wParam, lParam);
    case WM_NCDESTROY: {
      const LRESULT result = state->Default(message, wParam, lParam);
      DecisionWindows.Destroyed(window);
      return result;
    }
    default: return state->Default(message, wParam, lParam);
  }
}

}  // namespace

LRESULT CALLBACK DecisionWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return GuardHostCall(LRESULT(0), [&] {
    const TDecisionDispatch dispatch(window);
    return RouteMessage(dispatch.State(), window, message, wParam, lParam);
  });
}
