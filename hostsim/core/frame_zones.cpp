#include "hostsim/core/frame_zones.h"

namespace hostsim {

TResizeZone FrameZoneAt(int32_t x, int32_t y, int32_t width, int32_t height, const TFrameSizes& f) {
  if (x < 0 || y < 0 || x >= width || y >= height) return rzNone;
  bool left = x < f.Side, right = x >= width - f.Side;
  bool top = y < f.Side, bottom = y >= height - f.Bottom;
  if (!left && !right && !top && !bottom) return rzNone;
  int32_t corner = f.Top;
  bool horizontalGrip = top || bottom, verticalGrip = left || right;
  int column = (left || (horizontalGrip && x < corner))             ? 0
               : (right || (horizontalGrip && x >= width - corner)) ? 2
                                                                    : 1;
  int row = (top || (verticalGrip && y < corner)) ? 0 : (bottom || (verticalGrip && y >= height - corner)) ? 2 : 1;
  static constexpr TResizeZone Zones[3][3] = {
      {rzTopLeft, rzTop, rzTopRight}, {rzLeft, rzNone, rzRight}, {rzBottomLeft, rzBottom, rzBottomRight}};
  return Zones[row][column];
}

TFrameRect CloseMarkRect(int32_t width, const TFrameSizes& f) {
  int32_t size = f.Top > 8 ? f.Top - 8 : f.Top;
  int32_t top = (f.Top - size) / 2;
  int32_t right = width - f.Side;
  return {right - size, top, right, top + size};
}

bool IsCaptionGrab(int32_t x, int32_t y, int32_t width, int32_t height, const TFrameSizes& f) {
  return y >= 0 && y < f.Top && x >= 0 && x < width && FrameZoneAt(x, y, width, height, f) == rzNone &&
         !CloseMarkRect(width, f).Contains(x, y);
}

}  // namespace hostsim
