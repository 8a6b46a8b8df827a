#pragma once
// Values the host contract fixes for arguments, records and state values,
// each written once here; the plug-in and the stand-in host both use them.
// What a value selects inside the host is the host's business.

#include <cstdint>

// HostCreateWindow's three values between the parent and the procedures, as a
// non-modal plug-in window is asked for.
struct TCreateWindowValues {
  int32_t First, Second, Third;
};
constexpr TCreateWindowValues NonModalWindow{0, 1, 0};

// HostRefreshViews' three flags: which of the host's views to redraw.
struct TRefreshViews {
  uint8_t Board, Notation, Other;
};
constexpr TRefreshViews RefreshAfterMove{1, 1, 1};
constexpr TRefreshViews RefreshAfterComment{0, 1, 1};

// The mode HostAddMove is called with.
constexpr uint8_t AddMoveMode = 1;

// The kind a plug-in's command record carries.
constexpr uint16_t CommandRecordKind = 9;

// The frame part under the mouse, as the host's resize-zone state value gives it.
enum TResizeZone : uint8_t {
  rzNone = 0,
  rzTopLeft = 1,
  rzLeft = 2,
  rzBottomLeft = 3,
  rzTop = 4,
  rzBottom = 5,
  rzTopRight = 6,
  rzRight = 7,
  rzBottomRight = 8,
};
