#include "decisionwnd/decision_layout.h"

#include <algorithm>

#include "settings/window_place.h"

TBox TDecisionLayout::TextFrame() const {
  return {frame_.Side, frame_.Top, width_ - 2 * frame_.Side, StripTop() - frame_.Top};
}

TBox TDecisionLayout::TextView() const {
  const TBox line = TextFrame();
  return {line.Left + 1, line.Top + 1, line.Width - 2, line.Height - 2};
}

TBox TDecisionLayout::Row(int32_t choice) const {
  return {frame_.Side, StripTop() + choice * rowHeight_, RowsRight() - frame_.Side, rowHeight_ - 1};
}

TBox TDecisionLayout::OptionsButton() const { return {width_ - 46, 5, 16, 16}; }

int32_t TDecisionLayout::RowAt(int32_t y) const {
  if (rowHeight_ <= 0 || y < StripTop()) return -1;
  const int32_t row = (y - StripTop()) / rowHeight_;
  return row < ChoiceCount ? row : -1;
}

int8_t StepChoice(int8_t from, int step, const bool (&enabled)[ChoiceCount]) {
  int32_t choice = from < 0 || from >= ChoiceCount ? 0 : from;
  for (int i = 0; i < ChoiceCount; ++i) {
    choice = (choice + step + ChoiceCount) % ChoiceCount;
    if (enabled[choice]) return int8_t(choice);
  }
  return from;
}

TRowColours RowColours(bool selected, bool enabled, uint32_t highlight, uint32_t highlightText) {
  if (selected) return {highlight, highlightText};
  if (!enabled) return {0xD5CDC7, 0x555555};
  return {0xFFFFFF, 0x000000};
}

namespace {

// Each edge the zone moves: -1 the left or top edge, +1 the right or bottom one.
struct TZoneEdges {
  int8_t Horizontal;
  int8_t Vertical;
};

// Nothing moves off the resize zones.
TZoneEdges EdgesOf(uint8_t zone) {
  switch (zone) {
    case rzTopLeft: return {-1, -1};
    case rzLeft: return {-1, 0};
    case rzBottomLeft: return {-1, 1};
    case rzTop: return {0, -1};
    case rzBottom: return {0, 1};
    case rzTopRight: return {1, -1};
    case rzRight: return {1, 0};
    case rzBottomRight: return {1, 1};
    default: return {0, 0};
  }
}

// One axis: the new extent and origin; the anchor follows a far edge.
void DragAxis(int8_t edge, int16_t mouse, int32_t& origin, int32_t& extent, int16_t& anchor) {
  if (edge == 0) return;
  const int32_t wanted = edge < 0 ? extent - mouse + anchor : extent + mouse - anchor;
  const int32_t clamped = std::max(wanted, MinWindowSize);
  if (edge < 0)
    origin += extent - clamped;
  else
    anchor = int16_t(anchor + clamped - extent);
  extent = clamped;
}

}  // namespace

bool DragFrame(uint8_t zone, int16_t x, int16_t y, TBox& box, TDragAnchor& anchor) {
  const TZoneEdges edges = EdgesOf(zone);
  if (!edges.Horizontal && !edges.Vertical) return false;
  DragAxis(edges.Horizontal, x, box.Left, box.Width, anchor.X);
  DragAxis(edges.Vertical, y, box.Top, box.Height, anchor.Y);
  return true;
}
