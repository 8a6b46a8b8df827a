#include <gtest/gtest.h>

#include <windows.h>
#include <olectl.h>

#include <fstream>
#include <string>

#include "host/host_records.h"
#include "settings/picture_win.h"
#include "settings/settings_file.h"

namespace {

unsigned long RefCount(HostUnknown* object) {
  object->AddRef();
  return object->Release();
}

unsigned long RefCount(const CountedRef& ref) { return RefCount(ref.Get()); }

SIZE PixelSize(IPicture* picture) {
  OLE_XSIZE_HIMETRIC w = 0;
  OLE_YSIZE_HIMETRIC h = 0;
  picture->get_Width(&w);
  picture->get_Height(&h);
  HDC screen = GetDC(nullptr);
  const SIZE size{MulDiv(w, GetDeviceCaps(screen, LOGPIXELSX), 2540),
                  MulDiv(h, GetDeviceCaps(screen, LOGPIXELSY), 2540)};
  ReleaseDC(nullptr, screen);
  return size;
}

// The picture drawn upright over white, one pixel read back.
COLORREF RenderedPixel(IPicture* picture, int x, int y) {
  const SIZE size = PixelSize(picture);
  OLE_XSIZE_HIMETRIC w = 0;
  OLE_YSIZE_HIMETRIC h = 0;
  picture->get_Width(&w);
  picture->get_Height(&h);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size.cx, size.cy);
  HGDIOBJ old = SelectObject(dc, bitmap);
  const RECT all{0, 0, size.cx, size.cy};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  picture->Render(dc, 0, 0, size.cx, size.cy, 0, h, w, -h, nullptr);
  const COLORREF pixel = GetPixel(dc, x, y);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return pixel;
}

TEST(LoadPictureFileTest, GifsBesideTheHostLoadWithTheirSize) {
  const struct {
    const char* path;
    LONG width, height;
  } cases[] = {
      {"plugins\\opt_u.gif", 16, 16},
      {"plugins\\opt_g.gif", 16, 16},
      {"plugins\\btn_20.gif", 105, 28},
      {"plugins\\btn_21.gif", 105, 28},
  };
  for (const auto& c : cases) {
    CountedRef picture;
    LoadPictureFile(picture, c.path);
    ASSERT_TRUE(picture) << c.path;
    const SIZE size = PixelSize(AsPicture(picture));
    EXPECT_EQ(size.cx, c.width) << c.path;
    EXPECT_EQ(size.cy, c.height) << c.path;
    EXPECT_EQ(RefCount(picture), 1u) << "the loader keeps no reference of its own";
  }
}

TEST(LoadPictureFileTest, ActiveOptionsGlyphIsInColourAndTheInactiveOneGrey) {
  CountedRef active, inactive;
  LoadPictureFile(active, "plugins\\opt_u.gif");
  LoadPictureFile(inactive, "plugins\\opt_g.gif");
  ASSERT_TRUE(active && inactive);
  // A point on the disc beside the bars.
  const COLORREF blue = RenderedPixel(AsPicture(active), 3, 8);
  const COLORREF grey = RenderedPixel(AsPicture(inactive), 3, 8);
  EXPECT_GT(GetBValue(blue), GetRValue(blue) + 60);
  EXPECT_LT(abs(GetRValue(grey) - GetBValue(grey)), 12);
  EXPECT_LT(GetRValue(grey), 230) << "not the white background";
  // The corner lies outside the disc: the background shows through.
  EXPECT_EQ(RenderedPixel(AsPicture(active), 0, 0), RGB(255, 255, 255));
}

TEST(LoadPictureFileTest, MissingFileLeavesTheReferenceEmptyAndReleasesTheOldPicture) {
  CountedRef picture;
  LoadPictureFile(picture, "plugins\\opt_u.gif");
  ASSERT_TRUE(picture);
  const CountedRef old = picture;
  ASSERT_EQ(RefCount(old), 2u);
  LoadPictureFile(picture, "plugins\\no_such_picture.gif");
  EXPECT_FALSE(picture);
  EXPECT_EQ(RefCount(old), 1u);
}

TEST(LoadPictureFileTest, FileThatIsNoPictureLeavesTheReferenceEmpty) {
  const std::string relative = "plugins\\cg_test_not_a_picture.gif";
  const std::string path = GetHostFolder() + relative;
  std::ofstream(path, std::ios::binary) << "GIF? not really";
  CountedRef picture;
  LoadPictureFile(picture, "plugins\\opt_g.gif");
  LoadPictureFile(picture, relative);
  EXPECT_FALSE(picture);
  DeleteFileA(path.c_str());
}

TEST(LoadPictureFileTest, LoadingAgainReplacesThePicture) {
  CountedRef picture;
  LoadPictureFile(picture, "plugins\\opt_u.gif");
  const CountedRef first = picture;
  LoadPictureFile(picture, "plugins\\opt_u.gif");
  ASSERT_TRUE(picture);
  EXPECT_NE(picture.Get(), first.Get());
  EXPECT_EQ(RefCount(first), 1u);
  EXPECT_EQ(RefCount(picture), 1u);
}

class ButInfCountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadPictureFile(p, "plugins\\opt_u.gif");
    LoadPictureFile(q, "plugins\\opt_g.gif");
    ASSERT_TRUE(p && q);
  }
  static TButInf ThreeTimes(const CountedRef& picture) {
    TButInf button;
    button.Picture1 = button.Picture2 = button.Picture3 = picture;
    return button;
  }

  CountedRef p, q;
};

TEST_F(ButInfCountsTest, CopyingAddsAReferencePerPictureAndCopyingAgainChangesNothing) {
  const TButInf source = ThreeTimes(p);
  EXPECT_EQ(RefCount(p), 4u);
  TButInf copy;
  copy = source;
  EXPECT_EQ(RefCount(p), 7u);
  copy = source;
  EXPECT_EQ(RefCount(p), 7u);
}

TEST_F(ButInfCountsTest, OverwritingReleasesTheOldPicturesAndTakesTheNew) {
  TButInf target = ThreeTimes(p);
  const TButInf source = ThreeTimes(q);
  target = source;
  EXPECT_EQ(RefCount(p), 1u);
  EXPECT_EQ(RefCount(q), 7u);
}

TEST_F(ButInfCountsTest, ClearingAndDroppingReleaseEveryPicture) {
  {
    TButInf held = ThreeTimes(p);
    held.Picture3 = q;
    EXPECT_EQ(RefCount(p), 3u);
    EXPECT_EQ(RefCount(q), 2u);
    held = TButInf{};
    EXPECT_EQ(RefCount(p), 1u);
    EXPECT_EQ(RefCount(q), 1u);
    held = ThreeTimes(q);
  }
  EXPECT_EQ(RefCount(q), 1u);
}

}  // namespace
