// The stand-in host's frame geometry: which part of a framed window is where.

#include <gtest/gtest.h>

#include "hostsim/core/frame_zones.h"

namespace hostsim {
namespace {

constexpr TFrameSizes Frame{24, 6, 6};
constexpr int32_t W = 300, H = 200;

TEST(FrameZones, EachFramePartReportsItsZone) {
  struct Case {
    int32_t X, Y;
    TResizeZone Zone;
  } cases[] = {
      {0, 0, rzTopLeft},
      {2, 100, rzLeft},
      {0, H - 1, rzBottomLeft},
      {150, 0, rzTop},
      {150, H - 1, rzBottom},
      {W - 1, 0, rzTopRight},
      {W - 1, 100, rzRight},
      {W - 1, H - 1, rzBottomRight},
      // near a corner along an edge: still the corner
      {3, 20, rzTopLeft},
      {20, 2, rzTopLeft},
      {W - 20, H - 2, rzBottomRight},
      {W - 3, H - 20, rzBottomRight},
      // inside, caption, and outside the window
      {150, 100, rzNone},
      {150, 12, rzNone},
      {-1, 5, rzNone},
      {W, 100, rzNone},
      {150, H, rzNone},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameZoneAt(c.X, c.Y, W, H, Frame), c.Zone) << c.X << "," << c.Y;
}

TEST(FrameZones, ThicknessFollowsTheHostsFrameSizes) {
  TFrameSizes wide{30, 10, 12};
  EXPECT_EQ(FrameZoneAt(11, 100, W, H, wide), rzLeft);
  EXPECT_EQ(FrameZoneAt(12, 100, W, H, wide), rzNone);
  EXPECT_EQ(FrameZoneAt(150, H - 10, W, H, wide), rzBottom);
  EXPECT_EQ(FrameZoneAt(150, H - 11, W, H, wide), rzNone);
}

TEST(FrameZones, CaptionGrabExcludesGripsAndTheCloseMark) {
  TFrameRect mark = CloseMarkRect(W, Frame);
  EXPECT_EQ(mark.Right, W - Frame.Side);
  EXPECT_GT(mark.Top, 0);
  EXPECT_LE(mark.Bottom, Frame.Top);
  EXPECT_TRUE(IsCaptionGrab(150, 12, W, H, Frame));
  EXPECT_FALSE(IsCaptionGrab((mark.Left + mark.Right) / 2, (mark.Top + mark.Bottom) / 2, W, H, Frame));
  EXPECT_FALSE(IsCaptionGrab(150, 2, W, H, Frame)) << "top grip";
  EXPECT_FALSE(IsCaptionGrab(150, Frame.Top, W, H, Frame)) << "below the caption";
}

}  // namespace
}  // namespace hostsim
