// The stand-in host's windows as a plug-in meets them: entries taken from the
// host's lookup, real windows, input posted as a person's would arrive.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_api.h"
#include "hostsim/core/frame_zones.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/board_view_win.h"
#include "hostsim/win32/clipboard_win.h"
#include "hostsim/win32/host_buttons_win.h"
#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/input_win.h"
#include "hostsim/win32/main_window_win.h"
#include "hostsim/win32/notation_view_win.h"
#include "hostsim/win32/script_runner_win.h"
#include "plugcommon/option_group.h"
#include "win_pump.h"

namespace {

THostApi Api;
const COLORREF PluginInk = RGB(10, 200, 30);

// ---- a tiny plug-in window: everything to the host, a green square painted

std::vector<UINT> KeysSeen;
std::vector<POINT> ReleasesSeen;  // button releases the host did not claim
RECT PlaceAfterMove{};

THostLResult HOSTCALL TinyProc(THostWnd w, uint32_t m, THostWParam wp, THostLParam lp) {
  auto* moving = reinterpret_cast<uint8_t*>(Api.HostGetStateValue(tidMoveInProgress));
  if (m == WM_KEYDOWN) KeysSeen.push_back(static_cast<UINT>(wp));
  if (m == WM_LBUTTONUP && *moving) {
    THostLResult r = Api.HostDefWindowProc(w, m, wp, lp);
    GetWindowRect(w, &PlaceAfterMove);
    return r;
  }
  if (m == WM_LBUTTONUP) ReleasesSeen.push_back({static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))});
  if (m == WM_KEYDOWN && wp == VK_RETURN && KeysSeen.size() >= 4) Api.HostCloseWindow(w);
  return Api.HostDefWindowProc(w, m, wp, lp);
}

void HOSTCALL TinyPaint(THostWnd, THostDc dc) {
  HBRUSH brush = CreateSolidBrush(PluginInk);
  RECT r{40, 40, 60, 60};
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

POINT OnScreen(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return p;
}

void Click(HWND window, int x, int y) {
  POINT p = OnScreen(window, x, y);
  for (TMouseAction a : {TMouseAction::Move, TMouseAction::Press, TMouseAction::Release}) {
    PostMouse(p, a);
    Pump(2);
  }
}

template <class T>
T& StateValue(int32_t id) {
  return *reinterpret_cast<T*>(Api.HostGetStateValue(id));
}

class HostWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    Host() = THostState{};
    hostsim::ResetSimGame();
    HWND main = CreateMainWindow(GetModuleHandleW(nullptr));
    ShowWindow(main, SW_SHOW);
    BindHostApi(Api, HostLookup);
    KeysSeen.clear();
    ReleasesSeen.clear();
    Pump();
  }
  void TearDown() override {
    for (THostPluginWindow& record : Host().Variables.PluginWindowList) DestroyWindow(record.Window);
    DestroyWindow(Host().MainWindow);
    Pump();
  }
  HWND Framed(int left = 100, int top = 100, int width = 300, int height = 200) {
    HWND w = Api.HostCreateWindow(L"Окно", left, top, width, height, Host().MainWindow, 0, 1, 0, TinyProc, TinyPaint);
    Pump();
    return w;
  }
};

TEST_F(HostWindows, AFramedWindowIsListedPaintedByHostAndPlugInAndGoneWhenClosed) {
  HWND w = Framed();
  ASSERT_NE(w, nullptr);
  TPluginWindowList& list = StateValue<TPluginWindowList>(tidPluginWindowList);
  ASSERT_EQ(list.Length(), 1);
  EXPECT_EQ(list[0].Window, w);
  EXPECT_EQ(list[0].CloseWhenHidden, 0);
  RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(PixelAt(w, 50, 50), PluginInk);
  COLORREF caption = PixelAt(w, 100, 3), side = PixelAt(w, 2, 100), bottom = PixelAt(w, 150, 198);
  EXPECT_EQ(caption, side);
  EXPECT_EQ(caption, bottom);
  EXPECT_NE(caption, PixelAt(w, 150, 100)) << "the frame differs from the inside";
  Api.HostCloseWindow(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(list.Length(), 0);
}

TEST_F(HostWindows, ACaptionDragMovesTheWindowWhileMoveInProgressIsSet) {
  HWND w = Framed(100, 100);
  uint8_t& moving = StateValue<uint8_t>(tidMoveInProgress);
  POINT grab = OnScreen(w, 150, 12);
  PostMouse(grab, TMouseAction::Move);
  PostMouse(grab, TMouseAction::Press);
  Pump();
  EXPECT_EQ(moving, 1);
  EXPECT_EQ(GetCapture(), w);
  PostMouse({grab.x + 40, grab.y + 30}, TMouseAction::Move);
  Pump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 140);
  EXPECT_EQ(r.top, 130);
  EXPECT_EQ(moving, 1) << "still moving until the button is up";
  PostMouse({grab.x + 40, grab.y + 30}, TMouseAction::Release);
  Pump();
  EXPECT_EQ(moving, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(PlaceAfterMove.left, 140) << "the plug-in reads the new place after the release";
}

TEST_F(HostWindows, TheResizeZoneNamesTheFramePartUnderTheMouse) {
  HWND w = Framed(100, 100, 300, 200);
  uint8_t& zone = StateValue<uint8_t>(tidResizeZone);
  struct Case {
    int X, Y;
    uint8_t Zone;
    LPCWSTR Cursor;
  } cases[] = {
      {1, 1, rzTopLeft, IDC_SIZENWSE},      {2, 100, rzLeft, IDC_SIZEWE},
      {1, 198, rzBottomLeft, IDC_SIZENESW}, {150, 1, rzTop, IDC_SIZENS},
      {150, 198, rzBottom, IDC_SIZENS},     {298, 1, rzTopRight, IDC_SIZENESW},
      {297, 100, rzRight, IDC_SIZEWE},      {298, 198, rzBottomRight, IDC_SIZENWSE},
      {150, 100, rzNone, IDC_ARROW},
  };
  for (const Case& c : cases) {
    PostMouse(OnScreen(w, c.X, c.Y), TMouseAction::Move);
    Pump(2);
    EXPECT_EQ(zone, c.Zone) << c.X << "," << c.Y;
    Api.HostTrackMouse(w, c.X, c.Y);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, c.Cursor)) << c.X << "," << c.Y;
  }
}

TEST_F(HostWindows, TheCloseMarkClosesAWindow) {
  HWND w = Framed(100, 100, 300, 200);
  hostsim::TFrameRect mark = hostsim::CloseMarkRect(300, {24, 6, 6});
  Click(w, (mark.Left + mark.Right) / 2, (mark.Top + mark.Bottom) / 2);
  Pump();
  EXPECT_FALSE(IsWindow(w));
}

THostLResult HOSTCALL RefusingProc(THostWnd w, uint32_t m, THostWParam wp, THostLParam lp) {
  if (m == WM_CREATE) return -1;
  return Api.HostDefWindowProc(w, m, wp, lp);
}

TEST_F(HostWindows, AWindowThePlugInRefusesToCreateIsNotOpenedNorListed) {
  EXPECT_EQ(Api.HostCreateWindow(L"Отказ", 100, 100, 300, 200, Host().MainWindow, 0, 1, 0, RefusingProc, nullptr),
            nullptr);
  EXPECT_EQ(Api.HostShowModalWindow(L"Отказ", 0, 0, 246, 150, Host().MainWindow, RefusingProc, nullptr), -1);
  EXPECT_EQ(StateValue<TPluginWindowList>(tidPluginWindowList).Length(), 0);
  EXPECT_NE(Framed(), nullptr) << "the host still opens windows afterwards";
}

// ---- modal windows

int32_t ModalAnswer = 0;
bool OwnerWasDisabled = false;

THostLResult HOSTCALL ModalProc(THostWnd w, uint32_t m, THostWParam wp, THostLParam lp) {
  if (m == WM_SHOWWINDOW && wp) PostMessageW(w, WM_APP, 0, 0);
  if (m == WM_APP) {
    OwnerWasDisabled = !IsWindowEnabled(GetWindow(w, GW_OWNER));
    if (ModalAnswer != 0) {
      StateValue<int32_t>(tidModalResult) = ModalAnswer;
    } else {  // the close mark, as a person would
      hostsim::TFrameRect mark = hostsim::CloseMarkRect(246, {24, 6, 6});
      POINT p = OnScreen(w, mark.Left + 4, mark.Top + 4);
      PostMouse(p, TMouseAction::Press);
      PostMouse(p, TMouseAction::Release);
    }
  }
  return Api.HostDefWindowProc(w, m, wp, lp);
}

TEST_F(HostWindows, AModalWindowReturnsWhatThePlugInWritesOrMinusOneWhenClosed) {
  HWND owner = Framed();
  StateValue<int32_t>(tidModalResult) = 7;  // left over from before: the host resets it
  for (int32_t answer : {1, -1, 0}) {
    ModalAnswer = answer;
    OwnerWasDisabled = false;
    int32_t result = Api.HostShowModalWindow(L"Настройки", 0, 0, 246, 150, owner, ModalProc, nullptr);
    EXPECT_EQ(result, answer == 0 ? -1 : answer);
    EXPECT_TRUE(OwnerWasDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(StateValue<TPluginWindowList>(tidPluginWindowList).Length(), 1) << "the modal window is gone";
  }
}

// ---- picture buttons and option marks

int Clicks = 0;
void HOSTCALL CountClick() { ++Clicks; }

TEST_F(HostWindows, AKnopButtonIsDrawnFromItsRecordAndCallsOnClick) {
  HWND w = Framed();
  TButtonList& list = StateValue<TButtonList>(tidButtonList);
  ASSERT_EQ(list.Length(), HostButtonCount);
  for (int32_t i = 0; i < HostButtonCount; ++i) EXPECT_EQ(bool(list[i].Picture1), i >= 20) << i;

  TButInf save = list[20];
  save.OnClick = CountClick;
  save.Wnd = CreateWindowExA(0, "knop", "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC", WS_CHILD | WS_VISIBLE, 16, 60, 105, 28,
                             w, nullptr, reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(w, GWLP_HINSTANCE)), nullptr);
  ASSERT_NE(save.Wnd, nullptr);
  Api.HostRegisterButton(&save);
  ASSERT_EQ(list.Length(), HostButtonCount + 1);
  EXPECT_EQ(list[HostButtonCount].Wnd, save.Wnd);
  EXPECT_EQ(list[HostButtonCount].Picture1.Get(), list[20].Picture1.Get());

  wchar_t caption[32];
  GetWindowTextW(save.Wnd, caption, 32);
  EXPECT_STREQ(caption, L"Сохранить");
  RedrawWindow(save.Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_NE(PixelAt(save.Wnd, 4, 14), GetSysColor(COLOR_BTNFACE)) << "the picture is drawn";

  Clicks = 0;
  Click(save.Wnd, 50, 14);
  EXPECT_EQ(Clicks, 1);
  DestroyWindow(save.Wnd);
  EXPECT_EQ(list.Length(), HostButtonCount) << "a destroyed button leaves the list";
}

TComboGroup Group;
void HOSTCALL GroupClick(int32_t value) { Api.HostRadioGroupClick(Group.Data(), value); }

TEST_F(HostWindows, OptionMarksShowTheirStateAndAGroupClickMovesTheChoice) {
  HWND w = Framed();
  Group.SetLength(3);
  for (int32_t i = 0; i < 3; ++i) {
    Group[i].State = i == 2 ? osSelected : osNotSelected;
    Group[i].OnClick = GroupClick;
    Group[i].Enabled = 1;
    Api.HostCreateRadioButton(&Group[i], 20, 40 + 20 * i, w);
  }
  Pump();
  auto dotOf = [](int i) { return PixelAt(Group[i].Wnd, 6, 6); };
  EXPECT_EQ(dotOf(2), RGB(0, 0, 0));
  EXPECT_EQ(dotOf(0), RGB(255, 255, 255));

  Click(Group[0].Wnd, 6, 6);
  Pump();
  EXPECT_EQ(Group[0].State, osSelected);
  EXPECT_EQ(Group[1].State, osNotSelected);
  EXPECT_EQ(Group[2].State, osNotSelected);
  EXPECT_EQ(dotOf(0), RGB(0, 0, 0));
  EXPECT_EQ(dotOf(2), RGB(255, 255, 255));

  Api.HostRadioGroupClick(Group.Data(), 12345);
  EXPECT_EQ(Group[0].State, osSelected) << "a value of no option changes nothing";
  Group.Free();
}

// The plug-in's groups, as two windows of it would hold them at once: each
// click reaches the group whose mark was clicked, not the group made last.
TEST_F(HostWindows, TwoPlugInOptionGroupsInTwoWindowsEachTakeTheirOwnClicks) {
  TOptionGroup first, second;
  HWND firstWindow = Framed(100, 100), secondWindow = Framed(450, 100);
  first.Make(3, 0, Api, [&](int32_t i) { return TOptionPlace{20, 40 + 20 * i, firstWindow}; });
  second.Make(2, 1, Api, [&](int32_t i) { return TOptionPlace{20, 40 + 20 * i, secondWindow}; });
  Pump();
  Click(first.Options()[2].Wnd, 6, 6);
  EXPECT_EQ(first.Selected(), 2);
  EXPECT_EQ(second.Selected(), 1);
  Click(second.Options()[0].Wnd, 6, 6);
  EXPECT_EQ(second.Selected(), 0);
  EXPECT_EQ(first.Selected(), 2);
  // The marks read their options while they live: they go before the groups.
  DestroyWindow(firstWindow);
  DestroyWindow(secondWindow);
  Pump();
}

TEST_F(HostWindows, StyleAndStateValuesAndTheTooOldSwitch) {
  for (int32_t id : {18, 19, 20, 21, 22, 23, 30, 31, 37}) EXPECT_NE(Api.HostGetStyleValue(id), 0) << id;
  for (int32_t id : {8, 14, 15, 45, 59}) EXPECT_NE(Api.HostGetStateValue(id), 0) << id;
  EXPECT_STREQ(reinterpret_cast<const LOGFONTA*>(Api.HostGetStyleValue(37))->lfFaceName, "Tahoma");
  Host().TooOld = true;
  EXPECT_EQ(Api.HostGetStateValue(tidResizeZone), 0);
}

TEST_F(HostWindows, PluginWindowsHiddenWithTheMinimisedHostAreMarkedAndComeBack) {
  HWND w = Framed();
  SendMessageW(Host().MainWindow, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_EQ(StateValue<TPluginWindowList>(tidPluginWindowList)[0].CloseWhenHidden, 1);
  ShowWindow(Host().MainWindow, SW_RESTORE);
  Pump();
  EXPECT_TRUE(IsWindowVisible(w));
  EXPECT_EQ(StateValue<TPluginWindowList>(tidPluginWindowList)[0].CloseWhenHidden, 0);
}

// ---- the clipboard

std::string ClipboardBytes(UINT format) {
  std::string bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  if (HANDLE data = GetClipboardData(format)) {
    const char* p = static_cast<const char*>(GlobalLock(data));
    bytes.assign(p, format == CF_UNICODETEXT ? lstrlenW(reinterpret_cast<const wchar_t*>(p)) * 2 : lstrlenA(p));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

TEST(HostClipboard, Utf8GoesOnAsUnicodeAndOtherBytesAsWindows1251Text) {
  ASSERT_TRUE(PutTextOnClipboard("1.e4 \xD0\x9A\xD1\x80"));  // "Кр" in UTF-8
  std::wstring wide = L"1.e4 Кр";
  EXPECT_EQ(ClipboardBytes(CF_UNICODETEXT), std::string(reinterpret_cast<const char*>(wide.c_str()), wide.size() * 2));
  ASSERT_TRUE(PutTextOnClipboard("1.e4 \xCA\xF0"));  // "Кр" in Windows-1251
  EXPECT_EQ(ClipboardBytes(CF_TEXT), "1.e4 \xCA\xF0");
  ASSERT_TRUE(PutTextOnClipboard("1.e4 e5"));
  EXPECT_EQ(ClipboardBytes(CF_TEXT), "1.e4 e5");
}

// ---- the main window

const TNotationMove* FindMove(const std::wstring& text) {
  for (const TNotationMove& m : NotationMoves())
    if (m.Text == text) return &m;
  return nullptr;
}

TEST_F(HostWindows, TheMainWindowShowsBoardAndNotationAndAClickGoesToAMove) {
  HWND main = Host().MainWindow;
  ASSERT_TRUE(hostsim::LoadSimGamePgn("1. e4 e5 2. Nf3 (2. f4 exf4) Nc6 *"));
  Api.HostRefreshViews(1, 1, 1);
  POINT board = MainBoardOrigin();
  auto disc = [&](int file, int rank) {
    POINT c = SquareCentre(board, file, rank);
    return PixelAt(main, c.x, c.y + BoardSquareSize / 3);  // below the letter, inside the disc
  };
  auto square = [&](int file, int rank) {
    POINT c = SquareCentre(board, file, rank);
    return PixelAt(main, c.x - BoardSquareSize / 2 + 2, c.y - BoardSquareSize / 2 + 2);
  };
  EXPECT_EQ(disc(4, 3), WhitePieceColor);      // e4
  EXPECT_EQ(disc(2, 5), BlackPieceColor);      // c6
  EXPECT_EQ(square(1, 7), LastMoveDarkColor);  // b8, where Nc6 came from
  EXPECT_EQ(square(4, 1), LightSquareColor);   // e2, empty now

  std::vector<std::wstring> texts;
  for (const TNotationMove& m : NotationMoves()) texts.push_back(m.Text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"e4", L"e5", L"Nf3", L"f4", L"exf4", L"Nc6"}));
  const TNotationMove* current = FindMove(L"Nc6");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(PixelAt(main, current->Box.left, current->Box.top), Host().Variables.HighlightColor);

  const TNotationMove* f4 = FindMove(L"f4");
  ASSERT_NE(f4, nullptr);
  POINT click = OnScreen(main, (f4->Box.left + f4->Box.right) / 2, (f4->Box.top + f4->Box.bottom) / 2);
  PostMouse(click, TMouseAction::Press);
  PostMouse(click, TMouseAction::Release);
  Pump();
  EXPECT_EQ(hostsim::SimGame().Current().San, "f4");
  EXPECT_TRUE(hostsim::SimGame().InSideLine());
  EXPECT_EQ(disc(5, 3), WhitePieceColor);  // f4
  f4 = FindMove(L"f4");
  EXPECT_EQ(PixelAt(main, f4->Box.left, f4->Box.top), Host().Variables.HighlightColor);

  // A move the plug-in adds shows after its refresh.
  Api.HostStepForward(Api.HostAddMove(6, 7, 6, 5, 0, 1, 0));  // f7-f5
  Api.HostRefreshViews(1, 1, 1);
  EXPECT_NE(FindMove(L"f5"), nullptr);
  EXPECT_EQ(disc(5, 4), BlackPieceColor);
}

TEST_F(HostWindows, MovesPaintedFromAGameSinceReplacedAreNotFoundUnderTheMouse) {
  ASSERT_TRUE(hostsim::LoadSimGamePgn("1. e4 e5 *"));
  Api.HostRefreshViews(1, 1, 1);
  const TNotationMove* e4 = FindMove(L"e4");
  ASSERT_NE(e4, nullptr);
  POINT at{(e4->Box.left + e4->Box.right) / 2, (e4->Box.top + e4->Box.bottom) / 2};
  ASSERT_NE(NotationMoveAt(at), nullptr);
  // Two loads: the second new game is likely to take the first game's freed place.
  ASSERT_TRUE(hostsim::LoadSimGamePgn("1. d4 *"));
  ASSERT_TRUE(hostsim::LoadSimGamePgn("1. c4 *"));
  EXPECT_EQ(NotationMoveAt(at), nullptr);
}

// ---- the script driver, in this process

THostLResult HOSTCALL DecisionStandIn(THostWnd w, uint32_t m, THostWParam wp, THostLParam lp) {
  return TinyProc(w, m, wp, lp);
}
void HOSTCALL OpenDecisionStandIn() {
  Api.HostCreateWindow(L"Копирование партии", 100, 100, 300, 200, Host().MainWindow, 0, 1, 0, DecisionStandIn,
                       TinyPaint);
}

int RunSteps(const std::string& script, bool keepGoing = false) {
  std::vector<hostsim::TScriptStep> steps;
  std::string error;
  std::vector<std::string> skipped;
  EXPECT_TRUE(hostsim::ParseScript(script, steps, error, keepGoing ? &skipped : nullptr)) << error;
  StartScript(steps, keepGoing);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

TEST_F(HostWindows, AScriptDrivesPlugInWindowsThroughEveryKindOfStep) {
  TCommandRecord record;
  Api.HostRegisterCommand(&record, OpenDecisionStandIn);
  ASSERT_TRUE(hostsim::LoadSimGamePgn("1. d4 d5 2. c4 (2. Nf3 Nf6) e6 *"));
  DeleteFileA("script_shot.bmp");
  DeleteFileA("script_main.png");
  int status = RunSteps(
      "menu; wait Копирование партии; key Down; key q; click 50 60; drag 150 12 190 52; shot script_shot.bmp;"
      "enter-until-closed; goto 2; goto-side 1 2; shot-main script_main.png");
  EXPECT_EQ(status, 0) << ScriptError();
  EXPECT_EQ(ScriptError(), "");
  ASSERT_GE(KeysSeen.size(), 4u);
  EXPECT_EQ(KeysSeen[0], UINT(VK_DOWN));
  EXPECT_EQ(KeysSeen[1], UINT('Q'));
  EXPECT_EQ(KeysSeen[2], UINT(VK_RETURN));
  EXPECT_EQ(KeysSeen.size(), 4u) << "Enter stops once the window has closed";
  ASSERT_EQ(ReleasesSeen.size(), 1u);
  EXPECT_EQ(ReleasesSeen[0].x, 50);
  EXPECT_EQ(ReleasesSeen[0].y, 60);
  EXPECT_EQ(PlaceAfterMove.left, 140);
  EXPECT_EQ(PlaceAfterMove.top, 140);
  EXPECT_EQ(FindWindowW(nullptr, L"Копирование партии"), nullptr);
  EXPECT_TRUE(FileExists("script_shot.bmp"));
  EXPECT_TRUE(FileExists("script_main.png"));
  EXPECT_EQ(hostsim::SimGame().Current().San, "Nf6");
}

TEST_F(HostWindows, AStepThatCannotBeCarriedOutStopsTheScriptWithItsReason) {
  struct Case {
    const char* Script;
    const char* Error;
  } cases[] = {
      {"goto 0; click 10 10; goto 2", "step \"click 10 10\": no plug-in window is open"},
      {"goto 9", "step \"goto 9\": the game has no such move"},
      {"menu", "step \"menu\": the plug-in registered no command"},
      {"enter-until-closed", "step \"enter-until-closed\": no plug-in window is open"},
      {"wait Нет такого окна", "step \"wait Нет такого окна\": still not done after 5 s"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunSteps(c.Script), 2) << c.Script;
    EXPECT_EQ(ScriptError(), c.Error);
  }
  Framed();
  EXPECT_EQ(RunSteps("click 10 900"), 2);
  EXPECT_EQ(ScriptError(), "step \"click 10 900\": point 10,900 is outside the plug-in window (300 x 200)");
}

// Random input: what cannot be done is skipped and the rest still runs; a
// drag may end anywhere, where a real pointer would stop at the screen's edge.
TEST_F(HostWindows, KeepingGoingSkipsWhatCannotBeDoneAndDragsEndOffTheWindow) {
  TCommandRecord record;
  Api.HostRegisterCommand(&record, OpenDecisionStandIn);
  ASSERT_TRUE(hostsim::LoadSimGamePgn("1. d4 d5 2. c4 e6 *"));
  EXPECT_EQ(RunSteps("goto 0; click 10 10; goto 9; key F99; menu; wait Копирование партии; key F7; "
                     "click 10 900; key 5; drag 150 12 2000 -5000; goto 2",
                     true),
            0);
  EXPECT_EQ(ScriptError(), "");
  EXPECT_EQ(KeysSeen, (std::vector<UINT>{VK_F7, '5'}));
  const int right = GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1;
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  // The caption was held 150, 12 into the window; the pointer stopped at the screen's top right.
  EXPECT_EQ(PlaceAfterMove.left, right - 150);
  EXPECT_EQ(PlaceAfterMove.top, top - 12);
  EXPECT_EQ(hostsim::SimGame().CurrentPly(), 2);

  // Without keeping going the same drag is carried out, and the first failure still stops.
  EXPECT_EQ(RunSteps("drag 150 12 190 -5000; click 10 900; goto 1"), 2);
  EXPECT_EQ(ScriptError(), "step \"click 10 900\": point 10,900 is outside the plug-in window (300 x 200)");
  EXPECT_EQ(PlaceAfterMove.top, top - 12);
  EXPECT_EQ(hostsim::SimGame().CurrentPly(), 2);
}

}  // namespace
