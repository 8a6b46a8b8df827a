#pragma once
// The settings window's arithmetic: where its marks, texts and buttons go and
// how big it is, from the texts as measured; and how its three options stand
// for the comment policy. The window itself only measures, creates and paints.

#include <cstdint>

#include "host/host_records.h"
#include "plugcommon/host_frame.h"
#include "settings/window_place.h"

constexpr int32_t SettingsOptionCount = 3;

// Option 0 adds comments, 1 skips them, 2 asks each time.
int32_t OptionForPolicy(uint8_t policy);

// Read in the order ask, add, skip, a later selected option overriding an
// earlier one; `kept` when none is selected.
TCommentPolicy PolicyFromOptions(const TComboGroup& options, TCommentPolicy kept);

struct TTextSize {
  int32_t Width = 0;
  int32_t Height = 0;
};

// The host's style values the layout depends on: its frame, and the size of
// an option mark.
struct TSettingsMetrics {
  TFrameMetrics Frame;
  int32_t GlyphWidth = 0;
  int32_t GlyphHeight = 0;
};

struct TSettingsTexts {
  TTextSize Heading;
  TTextSize Options[SettingsOptionCount];
};

struct TPoint32 {
  int32_t X = 0;
  int32_t Y = 0;
};

constexpr int32_t SettingsButtonWidth = 105;
constexpr int32_t SettingsButtonHeight = 28;
constexpr int32_t SettingsButtonCorner = 28;  // of the rounded region

struct TSettingsLayout {
  int32_t Width = 0;  // the whole window, frame included
  int32_t Height = 0;
  int32_t LineHeight = 0;  // the text measured last: the painted lines' step, less 2
  TPoint32 Marks[SettingsOptionCount];
  TBox SaveButton;
  TBox CancelButton;
};

TSettingsLayout LayOutSettings(const TSettingsMetrics& metrics, const TSettingsTexts& texts);

// Where the paint procedure draws the heading and option `index`.
TPoint32 HeadingPlace(const TSettingsMetrics& metrics);
TPoint32 OptionTextPlace(const TSettingsMetrics& metrics, int32_t lineHeight, int32_t index);

// The top-left corner, in screen coordinates, of a window of that size centred
// over the owner's rectangle (right and bottom exclusive).
TPoint32 CentreOver(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
