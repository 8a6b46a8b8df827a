#pragma once
// What the plug-in's windows take from the host's look: the frame the host
// draws inside each window and its spacing, read afresh for every use, and
// the boxes the windows lay out in it.

#include <cstdint>

#include "host/host_api.h"

struct TFrameMetrics {
  int32_t Side = 0;    // left and right border
  int32_t Top = 0;     // caption bar
  int32_t Bottom = 0;  // bottom border
  int32_t Gap = 0;     // between controls
};

// A host without a value gives 0 for it.
TFrameMetrics ReadFrameMetrics(const THostApi& api);

// Window coordinates unless said otherwise.
struct TBox {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TBox& o) const {
    return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
  }
};
