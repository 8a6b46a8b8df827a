#pragma once
// Where everything of the decision window lies, apart from drawing it: the
// text view, the choice strip and its rows, the options button, the row under
// the mouse, stepping the selection, and the frame drag. Client coordinates;
// the client area is the whole window, with the host's frame inside it.

#include <cstdint>

#include "host/host_constants.h"
#include "insertion/choices.h"
#include "plugcommon/host_frame.h"

// A row is half as high again as its caption, plus the separator line.
constexpr int32_t RowHeightFor(int32_t captionHeight) { return captionHeight * 3 / 2 + 1; }

class TDecisionLayout {
 public:
  TDecisionLayout(int32_t width, int32_t height, const TFrameMetrics& frame, int32_t rowHeight)
      : width_(width), height_(height), frame_(frame), rowHeight_(rowHeight) {}

  int32_t StripTop() const { return height_ - frame_.Bottom - ChoiceCount * rowHeight_; }
  int32_t RowsRight() const { return width_ - frame_.Gap; }
  // The line drawn around the text view: its outermost pixels.
  TBox TextFrame() const;
  TBox TextView() const;
  // The band a row fills; its separator line lies just below it.
  TBox Row(int32_t choice) const;
  TBox OptionsButton() const;
  // The row whose band holds y (only y counts), -1 outside the strip.
  int32_t RowAt(int32_t y) const;

 private:
  int32_t width_, height_;
  TFrameMetrics frame_;
  int32_t rowHeight_;
};

// The next enabled choice from `from`, stepping by +1 or -1 and wrapping;
// `from` itself when no other is enabled.
int8_t StepChoice(int8_t from, int step, const bool (&enabled)[ChoiceCount]);

// How the strip paints a row: fill and caption colours as 0x00BBGGRR.
struct TRowColours {
  uint32_t Fill;
  uint32_t Text;
};
// The selected row wears the highlight even when it does not apply.
TRowColours RowColours(bool selected, bool enabled, uint32_t highlight, uint32_t highlightText);

constexpr uint32_t FrameLineColour = 0xC5BDB7;

// Where the mouse took hold of the frame, in client coordinates.
struct TDragAnchor {
  int16_t X = 0;
  int16_t Y = 0;
};

// The window's new box, never below MinWindowSize, when the mouse at client
// (x, y) drags frame part `zone` of a window at `box`; the anchor follows a
// moving right or bottom edge. False (and nothing changed) off the frame's
// resize zones.
bool DragFrame(uint8_t zone, int16_t x, int16_t y, TBox& box, TDragAnchor& anchor);
