#include "settingswnd/settings_layout.h"

#include <algorithm>

namespace {

constexpr int32_t MinWindowWidth = 150;
constexpr int32_t TextInset = 2;  // from the frame to the first text
constexpr int32_t MarkIndent = 10;
constexpr int32_t LineSpacing = 2;
constexpr int32_t TextAfterMark = 12;  // from a mark's left edge, past its width
constexpr int32_t OptionTextMargin = 4;
constexpr int32_t ButtonsBelowText = 5;
constexpr int32_t SpaceBelowText = 38;  // the buttons and a margin
constexpr int32_t SaveButtonIndent = 10;
constexpr int32_t CancelButtonIndent = 125;

// Policy of each option, in the order they are read back.
struct TOptionPolicy {
  int32_t Option;
  TCommentPolicy Policy;
};
constexpr TOptionPolicy ReadBackOrder[] = {{2, cpAsk}, {0, cpAdd}, {1, cpSkip}};

}  // namespace

int32_t OptionForPolicy(uint8_t policy) {
  switch (policy) {
    case cpAdd: return 0;
    case cpSkip: return 1;
    default: return 2;  // a value from an edited file asks
  }
}

TCommentPolicy PolicyFromOptions(const TComboGroup& options, TCommentPolicy kept) {
  TCommentPolicy policy = kept;
  for (const TOptionPolicy& entry : ReadBackOrder)
    if (entry.Option < options.Length() && options[entry.Option].State == osSelected) policy = entry.Policy;
  return policy;
}

TPoint32 HeadingPlace(const TSettingsMetrics& metrics) {
  return {metrics.Frame.Side + TextInset, metrics.Frame.Top + TextInset};
}

TPoint32 OptionTextPlace(const TSettingsMetrics& metrics, int32_t lineHeight, int32_t index) {
  const TPoint32 heading = HeadingPlace(metrics);
  return {heading.X + metrics.GlyphWidth + TextAfterMark, heading.Y + (index + 1) * (lineHeight + LineSpacing)};
}

TSettingsLayout LayOutSettings(const TSettingsMetrics& metrics, const TSettingsTexts& texts) {
  TSettingsLayout layout;
  const TPoint32 heading = HeadingPlace(metrics);
  int32_t width = std::max(MinWindowWidth, texts.Heading.Width + heading.X + TextInset + metrics.Frame.Gap);
  const int32_t markX = heading.X + MarkIndent;
  int32_t y = heading.Y;
  int32_t lineHeight = texts.Heading.Height;  // each line steps by the text measured before it
  for (int32_t i = 0; i < SettingsOptionCount; ++i) {
    y += lineHeight + LineSpacing;
    layout.Marks[i] = {markX, y + 1 + (lineHeight - metrics.GlyphHeight) / 2};
    lineHeight = texts.Options[i].Height;
    const int32_t textRight = texts.Options[i].Width + markX + metrics.GlyphWidth + OptionTextMargin;
    width = std::max(width, textRight + metrics.Frame.Gap);
  }
  const int32_t textBottom = y + lineHeight;
  layout.Width = width;
  layout.Height = textBottom + SpaceBelowText + metrics.Frame.Bottom;
  layout.LineHeight = lineHeight;
  const int32_t buttonTop = textBottom + ButtonsBelowText;
  layout.SaveButton = {metrics.Frame.Side + SaveButtonIndent, buttonTop, SettingsButtonWidth, SettingsButtonHeight};
  layout.CancelButton = {metrics.Frame.Side + CancelButtonIndent, buttonTop, SettingsButtonWidth, SettingsButtonHeight};
  return layout;
}

TPoint32 CentreOver(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height) {
  // Divisions truncate toward zero, also left of or above the screen's origin.
  return {(left + right - width) / 2, (top + bottom - height) / 2};
}
