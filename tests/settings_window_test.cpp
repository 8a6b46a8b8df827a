// The settings window in the stand-in host: real windows, input posted as a
// person's would arrive from a timer inside the host's modal loop, pixels read
// back from the screen.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "host/host_api.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/framed_window_win.h"
#include "hostsim/win32/host_buttons_win.h"
#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/input_win.h"
#include "hostsim/win32/main_window_win.h"
#include "settingswnd/settings_window_win.h"
#include "win_pump.h"

namespace {

const wchar_t* const Texts[] = {L"Встретив заведомый комментарий,", L"автоматически добавить",
                                L"автоматически пропустить", L"спросить пользователя"};
const char SaveCaption[] = "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC";
const char CancelCaption[] = "\xCE\xF2\xEC\xE5\xED\xE0";
const COLORREF White = RGB(255, 255, 255);

THostApi HostTable;  // as the host hands it out
THostApi Api;        // what the window is given: the host's, with default handling recorded
std::vector<UINT> DefaultHandled;

THostLResult HOSTCALL RecordingDefProc(THostWnd w, uint32_t m, THostWParam wp, THostLParam lp) {
  DefaultHandled.push_back(m);
  return HostTable.HostDefWindowProc(w, m, wp, lp);
}

THostLResult HOSTCALL OwnerProc(THostWnd w, uint32_t m, THostWParam wp, THostLParam lp) {
  return HostTable.HostDefWindowProc(w, m, wp, lp);
}

// ---- steps run from a timer while the host's modal loop runs

using TStep = std::function<void(HWND settings)>;
std::vector<TStep> Steps;
size_t NextStep = 0;
int IdleTicks = 0;
HWND Owner = nullptr;

// The window that takes input: the settings window while it is open.
HWND OpenSettingsWindow() {
  HWND front = ForegroundFramedWindow();
  return front != Owner ? front : nullptr;
}

void CALLBACK StepTimer(HWND, UINT, UINT_PTR, DWORD) {
  HWND settings = OpenSettingsWindow();
  if (settings && NextStep < Steps.size()) {
    Steps[NextStep++](settings);
    IdleTicks = 0;
  } else if (++IdleTicks == 100) {
    ADD_FAILURE() << "the settings window is still open after " << NextStep << " steps";
    Host().Variables.ModalResult = -1;  // ends the host's modal loop
  }
}

void Opens(TCommentPolicy& policy, std::vector<TStep> steps) {
  Steps = std::move(steps);
  NextStep = 0;
  IdleTicks = 0;
  UINT_PTR timer = SetTimer(nullptr, 0, 20, StepTimer);
  ShowSettingsWindow(Api, Owner, policy);
  KillTimer(nullptr, timer);
  EXPECT_EQ(NextStep, Steps.size()) << "every step ran while the window was open";
}

// ---- input

// To the focused window, or to the settings window when none has the focus.
void Key(HWND settings, int virtualKey) { PostKey(virtualKey, settings); }

POINT OnScreen(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return p;
}

void ClickAt(HWND window, int x, int y) {
  const POINT p = OnScreen(window, x, y);
  for (TMouseAction a : {TMouseAction::Move, TMouseAction::Press, TMouseAction::Release}) PostMouse(p, a);
}

void ClickMiddle(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  ClickAt(window, r.right / 2, r.bottom / 2);
}

// ---- what the window is made of

BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string AnsiCaption(HWND window) {
  char text[64] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

HWND ButtonCaptioned(HWND settings, const char* caption) {
  for (HWND child : Children(settings))
    if (AnsiCaption(child) == caption) return child;
  ADD_FAILURE() << "no button captioned " << caption;
  return nullptr;
}

RECT PlaceIn(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The option marks from the top down.
std::vector<HWND> Marks(HWND settings) {
  std::vector<HWND> marks;
  for (HWND child : Children(settings)) {
    wchar_t name[64] = L"";
    GetClassNameW(child, name, 64);
    if (lstrcmpW(name, L"HostSimOptionMark") == 0) marks.push_back(child);
  }
  std::sort(marks.begin(), marks.end(),
            [settings](HWND a, HWND b) { return PlaceIn(settings, a).top < PlaceIn(settings, b).top; });
  return marks;
}

// The host paints a selected mark with a black dot in its middle.
int SelectedMark(HWND settings) {
  const std::vector<HWND> marks = Marks(settings);
  int selected = -1;
  for (size_t i = 0; i < marks.size(); ++i) {
    RedrawWindow(marks[i], nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(marks[i]);
    if (GetPixel(dc, 6, 6) == RGB(0, 0, 0)) selected = selected == -1 ? int(i) : -2;
    ReleaseDC(marks[i], dc);
  }
  return selected;
}

TButtonList& HostButtons() { return Host().Variables.ButtonList; }

// ---- pixels

// The screen's pixels in `r` (screen coordinates), rows from the top, as 0x00RRGGBB.
std::vector<uint32_t> ScreenPixels(const RECT& r) {
  const int width = r.right - r.left, height = r.bottom - r.top;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + width * height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

SIZE TextSize(const wchar_t* text) {
  HDC dc = GetDC(nullptr);
  HFONT font = CreateFontIndirectA(&Host().Variables.UiFont);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text, lstrlenW(text), &size);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  return size;
}

// The text as TextOutW draws it in the host's font, black on white.
std::vector<uint32_t> RenderedText(const wchar_t* text) {
  const SIZE size = TextSize(text);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HFONT font = CreateFontIndirectA(&Host().Variables.UiFont);
  HGDIOBJ oldFont = SelectObject(memory, font);
  SetTextColor(memory, RGB(0, 0, 0));
  SetBkColor(memory, White);
  TextOutW(memory, 0, 0, text, lstrlenW(text));
  GdiFlush();
  std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                               static_cast<const uint32_t*>(bits) + size.cx * size.cy);
  SelectObject(memory, oldFont);
  DeleteObject(font);
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

RECT ScreenBox(HWND window, int x, int y, int width, int height) {
  const POINT p = OnScreen(window, x, y);
  return {p.x, p.y, p.x + width, p.y + height};
}

bool AllWhite(const std::vector<uint32_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0xFFFFFF; });
}

COLORREF ScreenPixel(POINT p) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return c;
}

class SettingsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Host() = THostState{};
    hostsim::ResetSimGame();
    ShowWindow(CreateMainWindow(GetModuleHandleW(nullptr)), SW_SHOW);
    BindHostApi(HostTable, HostLookup);
    Api = HostTable;
    Api.HostDefWindowProc = RecordingDefProc;
    DefaultHandled.clear();
    // Where and how big a decision window stands by default.
    Owner = HostTable.HostCreateWindow(L"Копирование партии", 100, 100, 400, 400, Host().MainWindow, 0, 1, 0, OwnerProc,
                                       nullptr);
    Pump();
  }
  void TearDown() override {
    for (THostPluginWindow& record : Host().Variables.PluginWindowList) DestroyWindow(record.Window);
    DestroyWindow(Host().MainWindow);
    Pump();
  }
};

// ---- choosing, saving, cancelling

TEST_F(SettingsWindow, ThePolicyShowsItsOptionAndEnterOrSaveKeepsTheChoice) {
  struct Case {
    const char* What;
    uint8_t Policy;
    int ShownOption;
    int Clicked;        // option clicked before leaving, -1 for none
    bool BySaveButton;  // or by Enter
    TCommentPolicy After;
  } cases[] = {
      {"ask, Enter at once", cpAsk, 2, -1, false, cpAsk},
      {"add, skip chosen, saved", cpAdd, 0, 1, true, cpSkip},
      {"a value from an edited file asks", 5, 2, -1, true, cpAsk},
      {"skip, add chosen, Enter", cpSkip, 1, 0, false, cpAdd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto policy = static_cast<TCommentPolicy>(c.Policy);
    int shown = -1, selectedAfterClick = -1;
    Opens(policy, {
                      [&](HWND w) { shown = SelectedMark(w); },
                      [&](HWND w) {
                        if (c.Clicked >= 0) ClickMiddle(Marks(w)[c.Clicked]);
                      },
                      [&](HWND w) {
                        selectedAfterClick = SelectedMark(w);
                        if (c.BySaveButton)
                          ClickMiddle(ButtonCaptioned(w, SaveCaption));
                        else
                          Key(w, VK_RETURN);
                      },
                  });
    EXPECT_EQ(shown, c.ShownOption);
    EXPECT_EQ(selectedAfterClick, c.Clicked >= 0 ? c.Clicked : c.ShownOption);
    EXPECT_EQ(policy, c.After);
    EXPECT_TRUE(IsWindowEnabled(Owner)) << "the owner takes input again";
  }
}

TEST_F(SettingsWindow, EscapeOrCancelDiscardsTheChoice) {
  for (bool byButton : {false, true}) {
    SCOPED_TRACE(byButton ? "Cancel" : "Escape");
    TCommentPolicy policy = cpAdd;
    Opens(policy, {
                      [](HWND w) { ClickMiddle(Marks(w)[1]); },
                      [byButton](HWND w) {
                        EXPECT_EQ(SelectedMark(w), 1);
                        if (byButton)
                          ClickMiddle(ButtonCaptioned(w, CancelCaption));
                        else
                          Key(w, VK_ESCAPE);
                      },
                  });
    EXPECT_EQ(policy, cpAdd);
  }
}

TEST_F(SettingsWindow, OtherKeysDoNothingAndDoNotReachTheHostsDefaultHandling) {
  TCommentPolicy policy = cpSkip;
  std::vector<UINT> charsHandled;
  Opens(policy,
        {
            [](HWND) { DefaultHandled.clear(); },
            [](HWND w) { Key(w, 'X'); },
            [](HWND w) { Key(w, VK_SPACE); },
            [](HWND w) { Key(w, '1'); },
            [&](HWND w) {
              std::copy_if(DefaultHandled.begin(), DefaultHandled.end(), std::back_inserter(charsHandled),
                           [](UINT m) { return m == WM_CHAR; });
              EXPECT_NE(std::find(DefaultHandled.begin(), DefaultHandled.end(), UINT(WM_KEYDOWN)), DefaultHandled.end())
                  << "the keys did arrive";
              EXPECT_EQ(Host().Variables.ModalResult, 0);
              EXPECT_EQ(SelectedMark(w), 1);
              ClickMiddle(Marks(w)[0]);
            },
            [](HWND w) { Key(w, VK_ESCAPE); },
        });
  EXPECT_TRUE(charsHandled.empty());
  EXPECT_EQ(policy, cpSkip);
}

// ---- layout and pixels

TEST_F(SettingsWindow, CentredOverTheOwnerBySizeTheHostsFontAndValuesGiveIt) {
  THostVariables& v = Host().Variables;
  v.UiFont.lfHeight = -11;
  const int lineHeight = TextSize(Texts[0]).cy;
  int needed = TextSize(Texts[0]).cx + v.FrameSideWidth + 4;  // inset 2 on each side of the heading
  for (int i = 1; i <= 3; ++i)
    needed = std::max<int>(needed, TextSize(Texts[i]).cx + v.FrameSideWidth + 12 + v.RadioGlyphWidth + 4);
  ASSERT_LT(needed, 220) << "the font leaves room for a gap";
  v.ControlGap = 220 - needed;
  const int textBottom = v.FrameTopHeight + 2 + 3 * (lineHeight + 2) + lineHeight;
  v.FrameBottomHeight = 160 - 38 - textBottom;
  ASSERT_GT(v.FrameBottomHeight, 0);

  TCommentPolicy policy = cpAsk;
  RECT placed{};
  Opens(policy, {[&](HWND w) {
          GetWindowRect(w, &placed);
          Key(w, VK_ESCAPE);
        }});
  EXPECT_EQ(placed.left, 190);
  EXPECT_EQ(placed.top, 220);
  EXPECT_EQ(placed.right - placed.left, 220);
  EXPECT_EQ(placed.bottom - placed.top, 160);
}

TEST_F(SettingsWindow, TheTextsArePaintedBesideTheMarksAndNothingElseThere) {
  const THostVariables& v = Host().Variables;
  const int lineHeight = TextSize(Texts[0]).cy;
  const int headingX = v.FrameSideWidth + 2, headingY = v.FrameTopHeight + 2;
  TCommentPolicy policy = cpAsk;
  Opens(policy, {[&](HWND w) {
          RECT client;
          GetClientRect(w, &client);
          for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const int x = i == 0 ? headingX : headingX + v.RadioGlyphWidth + 12;
            const int y = headingY + i * (lineHeight + 2);
            const SIZE size = TextSize(Texts[i]);
            EXPECT_EQ(ScreenPixels(ScreenBox(w, x, y, size.cx, size.cy)), RenderedText(Texts[i]));
            const int right = x + size.cx, width = client.right - v.FrameSideWidth - right;
            EXPECT_TRUE(AllWhite(ScreenPixels(ScreenBox(w, right, y, width, size.cy)))) << "nothing right of the text";
            if (i > 0) {
              const RECT mark = PlaceIn(w, Marks(w)[i - 1]);
              EXPECT_LT(mark.right, x);
              EXPECT_GE(mark.top, y);
              EXPECT_LE(mark.bottom, y + lineHeight + 2);
            }
          }
          Key(w, VK_RETURN);
        }});
}

TEST_F(SettingsWindow, TheButtonsAreRoundedBelowTheTextsWithTheHostsPictures) {
  TCommentPolicy policy = cpAsk;
  Opens(policy, {[&](HWND w) {
          const int side = Host().Variables.FrameSideWidth;
          const RECT lastMark = PlaceIn(w, Marks(w)[2]);
          for (const char* caption : {SaveCaption, CancelCaption}) {
            SCOPED_TRACE(caption);
            HWND button = ButtonCaptioned(w, caption);
            const RECT place = PlaceIn(w, button);
            EXPECT_EQ(place.left, side + (caption == SaveCaption ? 10 : 125));
            EXPECT_EQ(place.right - place.left, 105);
            EXPECT_EQ(place.bottom - place.top, 28);
            EXPECT_GT(place.top, lastMark.bottom);
            const TButInf* hosted = FindHostButton(button);
            ASSERT_NE(hosted, nullptr) << "registered with the host";
            EXPECT_EQ(hosted->Picture1.Get(), HostButtons()[caption == SaveCaption ? 20 : 21].Picture1.Get());

            const POINT corner = OnScreen(button, 1, 1), middle = OnScreen(button, 52, 14);
            EXPECT_EQ(WindowFromPoint(corner), w) << "a rounded corner is the window's, not the button's";
            EXPECT_EQ(ScreenPixel(corner), White);
            EXPECT_EQ(WindowFromPoint(middle), button);
            EXPECT_NE(ScreenPixel(OnScreen(button, 4, 14)), White) << "the picture is drawn";
          }
          Key(w, VK_ESCAPE);
        }});
}

// ---- built once, and hosts that lack something

TEST_F(SettingsWindow, ShowingTheWindowAgainBuildsNothingNew) {
  TCommentPolicy policy = cpAsk;
  std::vector<HWND> before;
  int32_t buttons = 0;
  Opens(policy, {
                    [&](HWND w) {
                      ClickMiddle(Marks(w)[0]);
                      before = Children(w);
                      buttons = HostButtons().Length();
                    },
                    [](HWND w) { SendMessageW(w, WM_SHOWWINDOW, TRUE, 0); },
                    [](HWND w) {
                      // As when the owner is minimised and restored.
                      SendMessageW(w, WM_SHOWWINDOW, FALSE, SW_PARENTCLOSING);
                      SendMessageW(w, WM_SHOWWINDOW, TRUE, SW_PARENTOPENING);
                    },
                    [&](HWND w) {
                      EXPECT_EQ(Children(w), before);
                      EXPECT_EQ(before.size(), 5u) << "three marks, two buttons";
                      EXPECT_EQ(HostButtons().Length(), buttons);
                      EXPECT_EQ(SelectedMark(w), 0) << "the choice made stays";
                      SetFocus(w);  // the window shown again without activation: the player comes back to it
                      Key(w, VK_RETURN);
                    },
                });
  EXPECT_EQ(policy, cpAdd);
}

TEST_F(SettingsWindow, AShortButtonListLendsWhatItHasAndTheButtonsStillWork) {
  for (int32_t length : {3, 21}) {
    SCOPED_TRACE(length);
    HostButtons().Free();
    InstallHostControls(GetModuleHandleW(nullptr));
    HostButtons().SetLength(length);
    TCommentPolicy policy = cpAsk;
    bool savePictured = true, cancelPictured = true;
    Opens(policy, {
                      [](HWND w) { ClickMiddle(Marks(w)[1]); },
                      [&](HWND w) {
                        savePictured = bool(FindHostButton(ButtonCaptioned(w, SaveCaption))->Picture1);
                        cancelPictured = bool(FindHostButton(ButtonCaptioned(w, CancelCaption))->Picture1);
                        ClickMiddle(ButtonCaptioned(w, SaveCaption));
                      },
                  });
    EXPECT_EQ(savePictured, length > 20);
    EXPECT_FALSE(cancelPictured);
    EXPECT_EQ(policy, cpSkip);
    EXPECT_EQ(HostButtons().Length(), length) << "the window's buttons left the list with it";
  }
}

TEST_F(SettingsWindow, AHostWithoutModalWindowsOpensNothing) {
  Api.HostShowModalWindow = nullptr;
  TCommentPolicy policy = cpSkip;
  ShowSettingsWindow(Api, Owner, policy);
  EXPECT_EQ(policy, cpSkip);
  EXPECT_EQ(Host().Variables.PluginWindowList.Length(), 1) << "only the owner";
}

TEST_F(SettingsWindow, AHostWithoutMarksButtonsPaintingOrValuesStillRunsTheWindow) {
  for (int32_t lack : {idHostCreateRadioButton, idHostRegisterButton, idHostPaintWindow, idHostDefWindowProc}) {
    SCOPED_TRACE(lack);
    Api = HostTable;
    *HostApiSlot(Api, lack) = nullptr;
    TCommentPolicy policy = cpSkip;
    Opens(policy, {[](HWND w) {
            RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            Key(w, VK_RETURN);
          }});
    EXPECT_EQ(policy, cpSkip);
  }
  Api = HostTable;
  Api.HostGetStyleValue = nullptr;
  Api.HostGetStateValue = nullptr;
  TCommentPolicy policy = cpSkip;
  Opens(policy, {[](HWND w) {
          EXPECT_EQ(Marks(w).size(), 3u);
          PostMessageW(w, WM_CLOSE, 0, 0);  // Enter cannot answer without the result's address
        }});
  EXPECT_EQ(policy, cpSkip);
}

}  // namespace
