#include "settingswnd/settings_window_win.h"

#include <memory>
#include <vector>

#include "host/host_call_guard.h"
#include "host/host_values.h"
#include "plugcommon/option_group.h"
#include "plugcommon/host_window_win.h"
#include "plugcommon/picture_button_win.h"
#include "plugcommon/window_registry.h"
#include "settingswnd/settings_layout.h"

namespace {

const wchar_t Title[] = L"Настройки";
const wchar_t Heading[] = L"Встретив заведомый комментарий,";
const wchar_t* const OptionTexts[SettingsOptionCount] = {L"автоматически добавить", L"автоматически пропустить",
                                                         L"спросить пользователя"};
// Button captions go to the host's class as ANSI text, in Windows-1251.
const char SaveCaption[] = "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC";  // Сохранить
const char CancelCaption[] = "\xCE\xF2\xEC\xE5\xED\xE0";            // Отмена
// The host entries that lend the buttons their pictures.
constexpr int32_t SaveButtonEntry = 20;
constexpr int32_t CancelButtonEntry = 21;
// Where and how big the host first makes the window, before the content sizes it.
constexpr int32_t InitialWidth = 246;
constexpr int32_t InitialHeight = 150;

// One call of ShowSettingsWindow, from asking the host for the window to its answer.
struct TSettingsOpening {
  TSettingsOpening(const THostApi& api, HWND owner, TCommentPolicy policy) : Api(api), Owner(owner), Policy(policy) {}

  const THostApi& Api;
  HWND Owner;
  TCommentPolicy Policy;  // on opening; once the window is gone, what its options say
};

// What one settings window keeps, from its first message to its destruction.
struct TSettingsWindow final : TWindowState {
  explicit TSettingsWindow(TSettingsOpening& opening) : Opening(opening) {}

  TSettingsOpening& Opening;
  TOptionGroup Options;
  TButInf Save;
  TButInf Cancel;
  int32_t LineHeight = 0;  // of the text measured last while building
  bool Built = false;      // once per opening, however often the window is shown
};

TWindowRegistry SettingsWindows;

// One message's handling of a settings window, its state held until it returns.
class TSettingsDispatch {
 public:
  explicit TSettingsDispatch(HWND window) : dispatch_(SettingsWindows, window) {}
  TSettingsWindow* State() const { return static_cast<TSettingsWindow*>(dispatch_.State()); }

 private:
  TWindowRegistry::TDispatch dispatch_;
};

// Modal runs in progress, innermost last: the buttons' clicks come without
// saying whose they are.
std::vector<TSettingsOpening*> Openings;

void WriteModalResult(const THostApi& api, int32_t value) {
  if (int32_t* result = HostStateValue<int32_t>(api, tidModalResult)) *result = value;
}

void AnswerInnermost(int32_t value) {
  if (!Openings.empty()) WriteModalResult(Openings.back()->Api, value);
}

void HOSTCALL SaveClick() { AnswerInnermost(1); }
void HOSTCALL CancelClick() { AnswerInnermost(-1); }

TSettingsMetrics Metrics(const THostApi& api) {
  auto style = [&api](TStyleId id) { return ReadHostValue(HostStyleValue<const int32_t>(api, id)); };
  return {ReadFrameMetrics(api), style(sidRadioGlyphWidth), style(sidRadioGlyphHeight)};
}

TTextSize Measure(HDC dc, const wchar_t* text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
  return {size.cx, size.cy};
}

TSettingsTexts MeasureTexts(const THostApi& api, HWND window) {
  HDC dc = GetDC(window);
  TSettingsTexts texts;
  {
    const THostUiFontSelected font(dc, api);
    texts.Heading = Measure(dc, Heading);
    for (int32_t i = 0; i < SettingsOptionCount; ++i) texts.Options[i] = Measure(dc, OptionTexts[i]);
  }
  ReleaseDC(window, dc);
  return texts;
}

void CentreOverOwner(HWND window, HWND owner, const TSettingsLayout& layout) {
  RECT r{};
  // Without an owner to stand over, the middle of the work area.
  if (!owner || !GetWindowRect(owner, &r)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
  const TPoint32 place = CentreOver(r.left, r.top, r.right, r.bottom, layout.Width, layout.Height);
  MoveWindow(window, place.X, place.Y, layout.Width, layout.Height, TRUE);
}

// A host with fewer buttons lends no pictures from the entries it lacks: the
// button then has none, and works all the same.
void BorrowPictures(TButInf& button, const THostApi& api, int32_t entry) {
  const TButtonList* list = HostStateValue<const TButtonList>(api, tidButtonList);
  if (!list || entry >= list->Length()) return;
  const TButInf& lender = (*list)[entry];
  button.Picture1 = lender.Picture1;
  button.Picture2 = lender.Picture2;
  button.Picture3 = lender.Picture3;
}

void MakeButton(TButInf& button, const char* caption, const TBox& box, TClickProc onClick, HWND window,
                const THostApi& api) {
  HRGN shape = CreateRoundRectRgn(-1, -1, box.Width + 2, box.Height + 2, SettingsButtonCorner, SettingsButtonCorner);
  MakePictureButton(button, caption, {box.Left, box.Top, box.Width, box.Height}, window, shape, onClick, api);
}

void BuildSettingsWindow(TSettingsWindow& state, HWND window) {
  const TSettingsOpening& opening = state.Opening;
  const THostApi& api = opening.Api;
  const TSettingsLayout layout = LayOutSettings(Metrics(api), MeasureTexts(api, window));
  state.LineHeight = layout.LineHeight;
  state.Options.Make(SettingsOptionCount, OptionForPolicy(opening.Policy), api, [&layout, window](int32_t i) {
    return TOptionPlace{layout.Marks[i].X, layout.Marks[i].Y, window};
  });
  CentreOverOwner(window, opening.Owner, layout);
  // Both borrow before either is registered: a registered button joins the list.
  BorrowPictures(state.Save, api, SaveButtonEntry);
  BorrowPictures(state.Cancel, api, CancelButtonEntry);
  MakeButton(state.Save, SaveCaption, layout.SaveButton, SaveClick, window, api);
  MakeButton(state.Cancel, CancelCaption, layout.CancelButton, CancelClick, window, api);
  state.Built = true;
}

// The options' answer is kept before the records that hold it go.
void ForgetWindow(TSettingsWindow& state) {
  state.Opening.Policy = PolicyFromOptions(state.Options.Options(), state.Opening.Policy);
  SettingsWindows.Destroyed(state.Window);
}

THostLResult RouteSettingsMessage(THostWnd window, uint32_t message, THostWParam wParam, THostLParam lParam) {
  const TSettingsDispatch dispatch(window);
  TSettingsWindow* state = dispatch.State();
  if (!state) return DefWindowProcW(window, message, wParam, lParam);
  const THostApi& api = state->Opening.Api;
  switch (message) {
    case WM_SHOWWINDOW:
      if (!wParam && !lParam) return 0;
      if (!state->Built) BuildSettingsWindow(*state, window);
      break;
    case WM_CHAR:
      // Typed characters stop here: Enter saves, Escape cancels, others do nothing.
      if (wParam == VK_RETURN) WriteModalResult(api, 1);
      if (wParam == VK_ESCAPE) WriteModalResult(api, -1);
      return 0;
    case WM_NCDESTROY: {
      const THostLResult result = HostDefault(api, window, message, wParam, lParam);
      ForgetWindow(*state);
      return result;
    }
  }
  return HostDefault(api, window, message, wParam, lParam);
}

THostLResult HOSTCALL SettingsProc(THostWnd window, uint32_t message, THostWParam wParam, THostLParam lParam) {
  return GuardHostCall(THostLResult(0), [&] { return RouteSettingsMessage(window, message, wParam, lParam); });
}

void PaintSettings(THostWnd window, THostDc dc) {
  const TSettingsDispatch dispatch(window);
  const TSettingsWindow* state = dispatch.State();
  if (!state) return;
  const THostApi& api = state->Opening.Api;
  if (api.HostPaintWindow) api.HostPaintWindow(window, dc);
  const TSettingsMetrics metrics = Metrics(api);
  const THostUiFontSelected font(dc, api);
  SetTextColor(dc, RGB(0, 0, 0));
  const TPoint32 heading = HeadingPlace(metrics);
  TextOutW(dc, heading.X, heading.Y, Heading, lstrlenW(Heading));
  for (int32_t i = 0; i < SettingsOptionCount; ++i) {
    const TPoint32 place = OptionTextPlace(metrics, state->LineHeight, i);
    TextOutW(dc, place.X, place.Y, OptionTexts[i], lstrlenW(OptionTexts[i]));
  }
}

void HOSTCALL SettingsPaint(THostWnd window, THostDc dc) {
  GuardHostCall([&] { PaintSettings(window, dc); });
}

// A host that returned with the window still open would leave its marks and
// buttons pointing at records about to go.
void CloseLeftOpen(const TSettingsOpening& opening) {
  for (HWND window : SettingsWindows.Windows()) {
    const TSettingsDispatch dispatch(window);
    TSettingsWindow* state = dispatch.State();
    if (&state->Opening != &opening) continue;
    if (IsWindow(window)) DestroyWindow(window);
    // Again if its last message came: the options still say the same.
    ForgetWindow(*state);
  }
}

}  // namespace

void ShowSettingsWindow(const THostApi& api, HWND owner, TCommentPolicy& policy) {
  if (!api.HostShowModalWindow) return;
  TSettingsOpening opening(api, owner, policy);
  Openings.push_back(&opening);
  SettingsWindows.Await(std::make_unique<TSettingsWindow>(opening));
  const int32_t result =
      api.HostShowModalWindow(Title, 0, 0, InitialWidth, InitialHeight, owner, SettingsProc, SettingsPaint);
  SettingsWindows.BindAwaited(nullptr);
  CloseLeftOpen(opening);
  Openings.pop_back();
  if (result >= 0) policy = opening.Policy;
}
