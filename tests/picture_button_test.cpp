#include <gtest/gtest.h>

#include <string>

#include "plugcommon/picture_button_win.h"
#include "settings/picture_win.h"

namespace {

// A stand-in for the host's button class, counting what it paints.
int Paints = 0;

LRESULT CALLBACK KnopProc(HWND wnd, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    ++Paints;
    PAINTSTRUCT ps;
    BeginPaint(wnd, &ps);
    EndPaint(wnd, &ps);
    return 0;
  }
  return DefWindowProcA(wnd, message, w, l);
}

TButInf Registered;
TButInf* RegisteredAddress = nullptr;
void HOSTCALL FakeRegisterButton(TButInf* button) {
  RegisteredAddress = button;
  Registered = *button;
}

void HOSTCALL Clicked() {}

unsigned long RefCount(const CountedRef& ref) {
  ref.Get()->AddRef();
  return ref.Get()->Release();
}

class PictureButtonTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASSA knop{};
    knop.lpfnWndProc = KnopProc;
    knop.hInstance = GetModuleHandleA(nullptr);
    knop.lpszClassName = "knop";
    RegisterClassA(&knop);
    WNDCLASSA frame{};
    frame.lpfnWndProc = DefWindowProcA;
    frame.hInstance = GetModuleHandleA(nullptr);
    frame.lpszClassName = "cg_test_frame";
    RegisterClassA(&frame);
    // One frame for the whole run: showing and destroying top-level windows is
    // slow under Wine.
    if (!parent) {
      parent = CreateWindowExA(0, "cg_test_frame", "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
  }

  void SetUp() override {
    ASSERT_NE(parent, nullptr);
    api.HostRegisterButton = FakeRegisterButton;
    LoadPictureFile(active, "plugins\\opt_u.gif");
    LoadPictureFile(inactive, "plugins\\opt_g.gif");
    ASSERT_TRUE(active && inactive);
    Paints = 0;
  }
  void TearDown() override {
    Registered = TButInf{};
    RegisteredAddress = nullptr;
    // Leave the frame as the next test expects it: without buttons.
    while (HWND child = GetWindow(parent, GW_CHILD)) DestroyWindow(child);
  }

  static inline HWND parent = nullptr;
  THostApi api;
  CountedRef active, inactive;
};

TEST_F(PictureButtonTest, MadeButtonIsAVisibleKnopChildRegisteredLast) {
  TButInf button;
  SetButtonPictures(button, active);
  MakePictureButton(button, "X", {300, 5, 16, 16}, parent, CreateEllipticRgn(-1, -1, 18, 18), Clicked, api);
  ASSERT_NE(button.Wnd, nullptr);
  char className[16] = {};
  GetClassNameA(button.Wnd, className, sizeof className);
  EXPECT_STREQ(className, "knop");
  char caption[16] = {};
  GetWindowTextA(button.Wnd, caption, sizeof caption);
  EXPECT_STREQ(caption, "X");
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(button.Wnd, GWL_STYLE)) & 0xFFFF0000u, 0x50000000u);
  EXPECT_EQ(GetParent(button.Wnd), parent);
  EXPECT_EQ(GetWindowLongA(button.Wnd, GWL_HINSTANCE), GetWindowLongA(parent, GWL_HINSTANCE));
  RECT r;
  GetWindowRect(button.Wnd, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right - r.left, 16);
  EXPECT_EQ(r.bottom - r.top, 16);

  EXPECT_EQ(RegisteredAddress, &button);
  EXPECT_EQ(Registered.Wnd, button.Wnd);
  EXPECT_EQ(Registered.OnClick, Clicked);
  EXPECT_EQ(Registered.Picture2.Get(), active.Get());

  HRGN shape = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(button.Wnd, shape), ERROR);
  EXPECT_TRUE(PtInRegion(shape, 8, 8));
  EXPECT_FALSE(PtInRegion(shape, 0, 0)) << "the corner lies outside the ellipse";
  DeleteObject(shape);
}

// The host is promised a record whose window exists.
TEST_F(PictureButtonTest, ButtonWhoseWindowCannotBeMadeIsNotRegistered) {
  TButInf button;
  SetButtonPictures(button, active);
  MakePictureButton(button, "X", {300, 5, 16, 16}, nullptr, CreateEllipticRgn(-1, -1, 18, 18), Clicked, api);
  EXPECT_EQ(button.Wnd, nullptr);
  EXPECT_EQ(RegisteredAddress, nullptr);
}

TEST_F(PictureButtonTest, HostWithoutRegistrationGetsNoButtonWindow) {
  api.HostRegisterButton = nullptr;
  TButInf button;
  SetButtonPictures(button, active);
  const HRGN shape = CreateEllipticRgn(-1, -1, 18, 18);
  MakePictureButton(button, "X", {300, 5, 16, 16}, parent, shape, Clicked, api);
  EXPECT_EQ(button.Wnd, nullptr);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
  EXPECT_EQ(GetObjectType(shape), 0u) << "the shape was not freed";
  ChangeButtonPictures(button, inactive, nullptr);
  EXPECT_EQ(button.Picture1.Get(), inactive.Get());
}

TEST_F(PictureButtonTest, CyrillicCaptionReachesTheWindowAsAnsiText) {
  TButInf button;
  const char save[] = "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC";  // "Сохранить" in Windows-1251
  CreateButtonWindow(button, save, {10, 40, 105, 28}, parent, nullptr);
  wchar_t caption[16] = {};
  GetWindowTextW(button.Wnd, caption, 16);
  EXPECT_STREQ(caption, L"\u0421\u043e\u0445\u0440\u0430\u043d\u0438\u0442\u044c");
}

class ChangePicturesTest : public PictureButtonTest {
 protected:
  void SetUp() override {
    PictureButtonTest::SetUp();
    SetButtonPictures(button, active);
    CreateButtonWindow(button, "X", {300, 5, 16, 16}, parent, nullptr);
    UpdateWindow(button.Wnd);
    hostList.SetLength(4);
    hostList[1].Wnd = reinterpret_cast<HWND>(0x1234);
    hostList[2] = button;          // the host's copy
    hostList[3].Wnd = button.Wnd;  // never reached: the first match wins
    Paints = 0;
  }
  void TearDown() override {
    hostList.Free();
    PictureButtonTest::TearDown();
  }

  TButInf button;
  TButtonList hostList;
};

TEST_F(ChangePicturesTest, HostsCopyTakesTheNewPicturesAndTheButtonIsRepaintedAtOnce) {
  ChangeButtonPictures(button, inactive, &hostList);
  for (const TButInf* record : {&button, &hostList[2]}) {
    EXPECT_EQ(record->Picture1.Get(), inactive.Get());
    EXPECT_EQ(record->Picture2.Get(), inactive.Get());
    EXPECT_EQ(record->Picture3.Get(), inactive.Get());
  }
  EXPECT_FALSE(hostList[3].Picture1);
  EXPECT_FALSE(hostList[1].Picture1);
  EXPECT_EQ(RefCount(inactive), 7u);
  EXPECT_EQ(RefCount(active), 1u);
  EXPECT_EQ(Paints, 1);
}

TEST_F(ChangePicturesTest, ChangingBackAndForthKeepsTheCountsOfOneCopy) {
  ChangeButtonPictures(button, inactive, &hostList);
  ChangeButtonPictures(button, active, &hostList);
  ChangeButtonPictures(button, active, &hostList);
  EXPECT_EQ(RefCount(active), 7u);
  EXPECT_EQ(RefCount(inactive), 1u);
}

TEST_F(ChangePicturesTest, ButtonTheHostDoesNotListIsStillRepainted) {
  hostList[2].Wnd = nullptr;
  hostList[3].Wnd = nullptr;
  ChangeButtonPictures(button, inactive, &hostList);
  EXPECT_EQ(button.Picture1.Get(), inactive.Get());
  EXPECT_EQ(hostList[2].Picture1.Get(), active.Get());
  EXPECT_EQ(Paints, 1);
  ChangeButtonPictures(button, active, nullptr);
  EXPECT_EQ(Paints, 2);
}

// A button whose window could not be made must not be taken for one of the
// host's entries that have no window either.
TEST_F(ChangePicturesTest, ButtonWithoutAWindowLeavesTheHostsEntriesAlone) {
  TButInf windowless;
  windowless.OnClick = Clicked;
  ChangeButtonPictures(windowless, inactive, &hostList);
  EXPECT_EQ(windowless.Picture1.Get(), inactive.Get());
  EXPECT_FALSE(hostList[0].Picture1);
  EXPECT_EQ(hostList[0].OnClick, nullptr);
  EXPECT_EQ(RefCount(inactive), 4u);
}

}  // namespace
