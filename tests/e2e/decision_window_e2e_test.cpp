// The decision window and the insertion command: the real DLL in the stand-in
// host, driven by posted input, checked by the window's pixels and messages,
// the host's game and the settings file.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decision_e2e_support.h"
#include "host/host_ids.h"
#include "hostsim/core/sim_game.h"
#include "hostsim/win32/framed_window_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/main_window_win.h"

namespace {

const char OverviewGame[] = "1.e4 e5 2.Nf3 {good} Nc6 1-0";

using Decision = TDecisionFixture;

// ---- a new window

TEST_F(Decision, ANewWindowShowsTheWholeTextWithEntryZeroSelectedAndItsProposal) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  HWND view = TextView(w);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ViewText(view), OverviewGame);
  EXPECT_EQ(Selection(view), EntryRange(OverviewGame, 0));
  EXPECT_EQ(GetWindowLongW(view, GWL_STYLE) & ~WS_VSCROLL, 0x50001944) << std::hex << GetWindowLongW(view, GWL_STYLE);
  EXPECT_TRUE(GetWindowLongW(view, GWL_STYLE) & WS_VSCROLL) << "the vertical scroll bar is always there";
  Repaint(w);
  // A move at the start of the game: continue proposed, the three line choices grey.
  ExpectRows(w, {Row::Selected, Row::Grey, Row::Grey, Row::Grey, Row::White, Row::White});
}

TEST_F(Decision, ACommentEntryGreysTheFourMoveChoicesAndProposesTheComment) {
  HWND w = Open("{a comment first} 1.e4");
  ASSERT_NE(w, nullptr);
  Repaint(w);
  ExpectRows(w, {Row::Grey, Row::Grey, Row::Grey, Row::Grey, Row::Selected, Row::White});
}

TEST_F(Decision, ASelectedRowThatDoesNotApplyWearsTheHighlight) {
  // A promotion to the first rank is Black's move where White is to move: a
  // new branch is proposed, which does not apply at the start of the game.
  HWND w = Open("a1Q");
  ASSERT_NE(w, nullptr);
  Repaint(w);
  ExpectRows(w, {Row::White, Row::Selected, Row::Grey, Row::Grey, Row::White, Row::White});
}

TEST_F(Decision, TheTextViewIsOnTheWindowColourNotGrey) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  HWND view = TextView(w);
  Repaint(w);
  RECT r;
  GetClientRect(view, &r);
  EXPECT_EQ(PixelAt(view, r.right - 30, r.bottom - 3), GetSysColor(COLOR_WINDOW));
}

// ---- keyboard

TEST_F(Decision, UpAndDownWrapOverTheEnabledRows) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  const struct {
    int Key;
    int Row;
  } steps[] = {{VK_UP, 5}, {VK_UP, 4}, {VK_UP, 0}, {VK_DOWN, 4}, {VK_DOWN, 5}, {VK_DOWN, 0}};
  for (const auto& s : steps) {
    Key(s.Key);
    EXPECT_EQ(HighlightedRow(w), s.Row) << "after key " << s.Key;
  }
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "") << "stepping carries out nothing";
}

TEST_F(Decision, EnterSpaceAndRightCarryOutTheChoiceAlsoFromTheTextView) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  HWND view = TextView(w);
  Key(VK_RETURN);
  SetFocus(view);
  ASSERT_EQ(GetFocus(), view);
  Key(VK_SPACE);
  Key(VK_RIGHT);
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5 2. Nf3");
  EXPECT_EQ(Selection(view), EntryRange(OverviewGame, 3));
}

TEST_F(Decision, TypingInTheTextViewChangesNothing) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  HWND view = TextView(w);
  SetFocus(view);
  for (int key : {int('A'), VK_BACK, VK_DELETE, int('1'), VK_TAB}) Key(key);
  SendMessageW(view, WM_CHAR, L'x', 0);
  SendMessageW(view, WM_PASTE, 0, 0);
  EXPECT_EQ(ViewText(view), OverviewGame);
  EXPECT_EQ(Selection(view), EntryRange(OverviewGame, 0));
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "");
  EXPECT_TRUE(IsWindow(w));
}

TEST_F(Decision, EscapeClosesAndTheMovesInsertedStay) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  Key(VK_RETURN);
  Key(VK_RETURN);
  Key(VK_ESCAPE);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(OpenDecisionWindows(), 0);
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5");
}

// ---- mouse

// After «1.e4 e5 1...c5» the host stands in the side line 1...c5 and the next
// move, 2.Nf3, may take any of the six choices.
HWND OpenInSideLine(Decision& test) {
  HWND w = test.Open("1.e4 e5 1...c5 2.Nf3");
  for (int i = 0; i < 3; ++i) test.Key(VK_RETURN);
  return w;
}

TEST_F(Decision, PressAndReleaseOnDifferentRowsOnlySelectsTheFirst) {
  HWND w = OpenInSideLine(*this);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5 (1... c5)");
  Mouse(w, RowMiddle(w, 3), TMouseAction::Press);
  Mouse(w, RowMiddle(w, 4), TMouseAction::Release);
  EXPECT_EQ(HighlightedRow(w), 3);
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5 (1... c5)");
  Click(w, RowMiddle(w, 4));
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5 (1... c5 {2.Nf3})");
}

TEST_F(Decision, PressingADisabledRowChangesNothing) {
  HWND w = Open("{first} 1.e4");
  ASSERT_NE(w, nullptr);
  Mouse(w, RowMiddle(w, 0), TMouseAction::Press);
  Mouse(w, RowMiddle(w, 0), TMouseAction::Release);
  EXPECT_EQ(HighlightedRow(w), 4);
  EXPECT_EQ(Selection(TextView(w)), EntryRange("{first} 1.e4", 0));
}

TEST_F(Decision, ClicksInTheMarginsHitTheRowUnderThem) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  RECT r;
  GetClientRect(w, &r);
  // Far left and far right of the caption, next to the frame.
  Click(w, {7, RowMiddle(w, 0).y});
  Click(w, {r.right - 7, RowMiddle(w, 0).y});
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5");
}

TEST_F(Decision, RowsFollowTheHostsFontInPaintingAndHitTesting) {
  // A larger host font than the system's: rows painted and rows hit-tested agree.
  Host().Variables.UiFont.lfHeight = -24;
  HWND w = Open("1.e4 e5");
  ASSERT_NE(w, nullptr);
  Repaint(w);
  ExpectRows(w, {Row::Selected, Row::Grey, Row::Grey, Row::Grey, Row::White, Row::White});
  Click(w, RowMiddle(w, 0));
  Click(w, RowMiddle(w, 4));
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 {e5}");
}

// ---- frame

TEST_F(Decision, DraggingTheBottomRightCornerResizesDownTo300) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  const RECT before = WindowRect(w);
  Drag(w, {399, 399}, {429, 419});
  RECT after = WindowRect(w);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.right - after.left, 430);
  EXPECT_EQ(after.bottom - after.top, 420);
  ExpectContentsFit(w);

  Drag(w, {428, 418}, {100, 50});
  after = WindowRect(w);
  EXPECT_EQ(after.right - after.left, 300);
  EXPECT_EQ(after.bottom - after.top, 300);
  EXPECT_EQ(after.left, before.left);
  ExpectContentsFit(w);
}

TEST_F(Decision, DraggingTheLeftEdgeKeepsTheRightEdge) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  const RECT before = WindowRect(w);
  Drag(w, {2, 200}, {-48, 210});
  RECT after = WindowRect(w);
  EXPECT_EQ(after.right, before.right);
  EXPECT_EQ(after.left, before.left - 50);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(after.bottom, before.bottom);
  ExpectContentsFit(w);

  Drag(w, {2, 200}, {250, 200});
  after = WindowRect(w);
  EXPECT_EQ(after.right, before.right);
  EXPECT_EQ(after.right - after.left, 300);
}

TEST_F(Decision, ACaptionMoveIsStoredAndTheNextRunOpensThere) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  const RECT before = WindowRect(w);
  Drag(w, {150, 10}, {190, 40});
  const RECT moved = WindowRect(w);
  EXPECT_EQ(moved.left, before.left + 40);
  EXPECT_EQ(moved.top, before.top + 30);
  Key(VK_ESCAPE);
  ASSERT_FALSE(IsWindow(w));

  HWND again = Open(OverviewGame);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(WindowRect(again).left, moved.left);
  EXPECT_EQ(WindowRect(again).top, moved.top);
  StopPlugin();
  EXPECT_EQ(SettingsFile(), SettingsBytes(moved.left, moved.top, 400, 400, cpAsk));
}

TEST_F(Decision, CaptureLostDuringAFrameDragEndsTheDrag) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  const POINT corner = {399, 399};
  Mouse(w, corner, TMouseAction::Move);
  Mouse(w, corner, TMouseAction::Press);
  ASSERT_EQ(GetCapture(), w);
  ReleaseCapture();  // another program takes the mouse; the button-up goes there
  Pump();
  const RECT before = WindowRect(w);
  // Still in the corner zone, but no button is down.
  PostMessageW(w, WM_MOUSEMOVE, 0, MAKELPARAM(390, 395));
  Pump();
  EXPECT_EQ(WindowRect(w).right, before.right) << "a move without the drag resizes nothing";
  EXPECT_EQ(WindowRect(w).bottom, before.bottom);
}

// ---- activation

TEST_F(Decision, DeactivatingSwitchesTheOptionsPicture) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  HWND button = OptionsButton(w);
  ASSERT_NE(button, nullptr);
  const std::vector<COLORREF> active = Pixels(button);
  SetActiveWindow(Host().MainWindow);
  Pump();
  const std::vector<COLORREF> inactive = Pixels(button);
  EXPECT_NE(active, inactive);
  SetActiveWindow(w);
  Pump();
  EXPECT_EQ(Pixels(button), active);
}

TEST_F(Decision, ActivationAfterTheHostMovedProposesAgainWhenTheChoiceNoLongerApplies) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  Key(VK_RETURN);
  Key(VK_RETURN);
  Key(VK_DOWN);  // 2.Nf3 as a new branch
  ASSERT_EQ(HighlightedRow(w), 1);

  // Still applies after 1.e4: kept.
  GoToPly(w, 1);
  EXPECT_EQ(HighlightedRow(w), 1);
  EXPECT_EQ(Selection(TextView(w)), EntryRange(OverviewGame, 2));
  // At the start there is no move to branch beside: proposed afresh.
  GoToPly(w, 0);
  Repaint(w);
  ExpectRows(w, {Row::Selected, Row::Grey, Row::Grey, Row::Grey, Row::White, Row::White});
}

// ---- closing when hidden

TEST_F(Decision, HiddenByACallItClosesHiddenWithTheHostItStays) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  HidePluginWindowsWithHost();
  Pump();
  EXPECT_TRUE(IsWindow(w)) << "the host hides it while minimised and shows it again";
  ShowPluginWindowsWithHost();
  Pump();
  ShowWindow(w, SW_HIDE);
  Pump();
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(Decision, AHiddenWindowTheHostDoesNotListStaysOpen) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  TPluginWindowList& list = Host().Variables.PluginWindowList;
  const THostPluginWindow record = list[0];
  list.SetLength(0);
  ShowWindow(w, SW_HIDE);
  Pump();
  EXPECT_TRUE(IsWindow(w));
  list.SetLength(1);
  list[0] = record;
}

// ---- the command

TEST_F(Decision, TheFirstRunOpensCentredOnTheWorkArea) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const RECT r = WindowRect(w);
  EXPECT_EQ(r.left, (work.right - 400) / 2);
  EXPECT_EQ(r.top, (work.bottom - 400) / 2);
  EXPECT_EQ(r.right - r.left, 400);
  EXPECT_EQ(r.bottom - r.top, 400);
}

TEST_F(Decision, ASecondRunClosesTheOpenWindowFirst) {
  HWND first = Open(OverviewGame);
  ASSERT_NE(first, nullptr);
  Key(VK_RETURN);
  HWND second = Open("1.d4 d5");
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(OpenDecisionWindows(), 1);
  EXPECT_EQ(ViewText(TextView(second)), "1.d4 d5");
  // The second walk from where the first left the host: skip 1.d4, continue with d5.
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN);
  Key(VK_RETURN);
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 d5");
  EXPECT_FALSE(IsWindow(second)) << "the second walk ends its own window";
}

TEST_F(Decision, ABlankTextIsOneCommentThatAddsNothing) {
  for (const char* text : {"   ", "\r\n", "()"}) {
    SCOPED_TRACE(text);
    HWND w = Open(text);
    ASSERT_NE(w, nullptr);
    Repaint(w);
    EXPECT_EQ(HighlightedRow(w), 4);
    Key(VK_RETURN);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "") << "no empty comment";
  }
}

const struct TClipboardCase {
  const char* Name;
  void (*Fill)();
  bool OldHost;
  const wchar_t* Caption;
  const wchar_t* Text;
} ClipboardCases[] = {
    {"empty", PutNothing, false, L"Ошибка", L"Не могу скопировать партию. Буфер обмена пуст."},
    {"not text", PutNonText, false, L"Ошибка", L"Не могу скопировать партию. Буфер обмена пуст."},
    {"too large", PutTooLarge, false, L"Ошибка", L"Не могу скопировать партию: текст в буфере обмена длиннее 32 МБ."},
    {"empty, old host", PutNothing, true, L"Ошибка", L"Не могу скопировать партию. Буфер обмена пуст."},
    {"old host", PutOverviewGame, true, L"Ошибка!",
     L"Извините, но данной версией Тарвика плагин \"Вставка партий\" не поддерживается. "
     L"Требуется версия не ниже 2.3"},
};

TEST_F(Decision, TheCommandReportsWhatItCannotWalkAndOpensNoWindow) {
  for (const TClipboardCase& c : ClipboardCases) {
    SCOPED_TRACE(c.Name);
    c.Fill();
    Host().TooOld = c.OldHost;
    const TShownMessage shown = PickMenuAnsweringMessageBox();
    EXPECT_TRUE(shown.Found);
    EXPECT_EQ(shown.Caption, c.Caption);
    EXPECT_EQ(shown.Text, c.Text);
    EXPECT_EQ(OpenDecisionWindows(), 0);
  }
  Host().TooOld = false;
  StopPlugin();
  EXPECT_EQ(SettingsFile(), "") << "no window was placed";
}

TEST_F(Decision, AHostLackingAnythingTheWindowsCallGetsTheVersionMessage) {
  const struct {
    int32_t Entry, Style, State;
  } missing[] = {{idHostCreateWindow, 0, 0}, {idHostCloseWindow, 0, 0}, {idHostDefWindowProc, 0, 0},
                 {0, sidUiFont, 0},          {0, sidHighlightColor, 0}, {0, sidFrameSideWidth, 0},
                 {0, 0, tidMoveInProgress},  {0, 0, tidButtonList}};
  for (const auto& m : missing) {
    SCOPED_TRACE(std::to_string(m.Entry) + "/" + std::to_string(m.Style) + "/" + std::to_string(m.State));
    RestartWithout(m.Entry, m.Style, m.State);
    PutOverviewGame();
    const TShownMessage shown = PickMenuAnsweringMessageBox();
    EXPECT_EQ(shown.Caption, L"Ошибка!");
    EXPECT_EQ(OpenDecisionWindows(), 0);
  }
}

// ---- stop

TEST_F(Decision, StopWritesThePlaceAndPolicyIn17Bytes) {
  WriteSettingsFile(SettingsBytes(120, 80, 450, 500, cpAdd));
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(WindowRect(w).left, 120);
  EXPECT_EQ(WindowRect(w).top, 80);
  Key(VK_ESCAPE);
  StopPlugin();
  EXPECT_EQ(SettingsFile(), SettingsBytes(120, 80, 450, 500, cpAdd));
}

TEST_F(Decision, StopWithTheWindowOpenClosesItRemovesTheItemAndTheHostRunsOn) {
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  Key(VK_RETURN);
  const RECT r = WindowRect(w);
  StopPlugin();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(OpenDecisionWindows(), 0);
  const std::vector<TMenuItem> items = MenuItems(Host().PluginMenu);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Id, HostMenuAnchorCommand);
  EXPECT_EQ(SettingsFile(), SettingsBytes(r.left, r.top, 400, 400, cpAsk));
  UnloadPluginNow();
  // The host carries on: its windows paint and take input without the plug-in.
  RedrawWindow(Host().MainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  PostMessageW(Host().MainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
  Pump();
  EXPECT_TRUE(IsWindow(Host().MainWindow));
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4");
}

// ---- whole games

TEST_F(Decision, TheOverviewWalkThroughGivesItsTree) {
  WriteSettingsFile(SettingsBytes(100, 100, 400, 400, cpAdd));
  HWND w = Open(OverviewGame);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Selection(TextView(w)), EntryRange(OverviewGame, 0));
  EXPECT_EQ(EnterUntilClosed(w), 5) << "e4, e5, Nf3 (its comment without stopping), Nc6, the result";
  EXPECT_EQ(MovetextOf(hostsim::SimGamePgn()), "1. e4 e5 2. Nf3 {good} Nc6 {1-0}");
}

TEST_F(Decision, ARealGameWalkedWithEnterGivesTheTreeTheWindowlessWalkGives) {
  const std::string text = ExampleText("opera_game_ru.txt");
  ASSERT_FALSE(text.empty());
  const std::string expected = WalkWithoutWindow(text);
  ASSERT_NE(expected.find("(4... dxe5 5. Qxd8+ Kxd8 6. Nxe5"), std::string::npos) << expected;

  HWND w = Open(text);
  ASSERT_NE(w, nullptr);
  EnterUntilClosed(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(hostsim::SimGamePgn(), expected);
}

TEST_F(Decision, FigurinesOnTheClipboardGiveTheSameTree) {
  const std::string letters = ExampleText("opera_game_ru.txt"), figurines = ExampleText("opera_game_figurines.txt");
  ASSERT_NE(figurines.find("\xE2\x99\x98"), std::string::npos) << "the text holds knight figurines";
  const std::string expected = WalkWithoutWindow(letters);

  HWND w = Open(figurines);
  ASSERT_NE(w, nullptr);
  EnterUntilClosed(w);
  EXPECT_EQ(hostsim::SimGamePgn(), expected);
}

}  // namespace
