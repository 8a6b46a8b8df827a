#pragma once
// Where a point of a host-framed window falls: which frame part (the resize
// zones plug-ins are told about), the caption, or the caption's close mark.

#include <cstdint>

#include "host/host_constants.h"

namespace hostsim {

struct TFrameSizes {
  int32_t Top = 24;  // caption bar
  int32_t Bottom = 6;
  int32_t Side = 6;
};

struct TFrameRect {
  int32_t Left, Top, Right, Bottom;  // right and bottom exclusive
  bool Contains(int32_t x, int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// The zone under (x, y), window coordinates of a width x height window. The
// outer Side pixels of every edge are grips; a grip within a caption's height
// of a corner counts as that corner, so corners are easy to catch.
TResizeZone FrameZoneAt(int32_t x, int32_t y, int32_t width, int32_t height, const TFrameSizes& frame);

TFrameRect CloseMarkRect(int32_t width, const TFrameSizes& frame);

// In the caption bar, off the grips and off the close mark: where a press
// starts moving the window.
bool IsCaptionGrab(int32_t x, int32_t y, int32_t width, int32_t height, const TFrameSizes& frame);

}  // namespace hostsim
