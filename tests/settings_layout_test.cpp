// The settings window's arithmetic and its mapping between options and the
// comment policy, without a window.

#include <gtest/gtest.h>

#include <vector>

#include "settingswnd/settings_layout.h"

namespace {

const TSettingsMetrics Host{{6, 24, 6, 4}, 13, 13};  // frame side, top, bottom, gap; glyph width, height

TSettingsTexts Texts(TTextSize heading, TTextSize option0, TTextSize option1, TTextSize option2) {
  TSettingsTexts texts;
  texts.Heading = heading;
  texts.Options[0] = option0;
  texts.Options[1] = option1;
  texts.Options[2] = option2;
  return texts;
}

TEST(SettingsLayout, WidthIsTheWidestNeedAndNeverBelow150) {
  struct Case {
    const char* What;
    TSettingsTexts Texts;
    int32_t Width;
  } cases[] = {
      // heading: 180 + x 8 + 2 + gap 4
      {"heading widest", Texts({180, 16}, {130, 16}, {150, 16}, {125, 16}), 194},
      // option: 200 + mark x 18 + glyph 13 + 4 + gap 4
      {"option widest", Texts({180, 16}, {130, 16}, {200, 16}, {125, 16}), 239},
      {"last option widest", Texts({180, 16}, {130, 16}, {150, 16}, {201, 16}), 240},
      {"short texts", Texts({40, 16}, {30, 16}, {30, 16}, {30, 16}), 150},
  };
  for (const Case& c : cases) EXPECT_EQ(LayOutSettings(Host, c.Texts).Width, c.Width) << c.What;
}

TEST(SettingsLayout, MarksFollowTheLinesAndTheButtonsSitBelowTheLastText) {
  const TSettingsLayout layout = LayOutSettings(Host, Texts({180, 16}, {130, 16}, {150, 16}, {125, 16}));
  // Lines at y 44, 62, 80 (26 + 18 each); marks centred on 16-pixel text, one lower.
  const int32_t marks[][2] = {{18, 46}, {18, 64}, {18, 82}};
  for (int32_t i = 0; i < SettingsOptionCount; ++i) {
    EXPECT_EQ(layout.Marks[i].X, marks[i][0]) << i;
    EXPECT_EQ(layout.Marks[i].Y, marks[i][1]) << i;
  }
  EXPECT_EQ(layout.LineHeight, 16);
  EXPECT_EQ(layout.Height, 96 + 38 + 6);  // text bottom 80 + 16
  const TBox save = layout.SaveButton, cancel = layout.CancelButton;
  EXPECT_EQ(std::vector<int32_t>({save.Left, save.Top, save.Width, save.Height}),
            std::vector<int32_t>({16, 101, 105, 28}));
  EXPECT_EQ(std::vector<int32_t>({cancel.Left, cancel.Top, cancel.Width, cancel.Height}),
            std::vector<int32_t>({131, 101, 105, 28}));
}

TEST(SettingsLayout, EachLineStepsByTheTextMeasuredBeforeItAndHalvesTruncate) {
  // Heading 20 high, options 10 high and smaller than the mark.
  const TSettingsLayout layout = LayOutSettings(Host, Texts({100, 20}, {90, 10}, {90, 10}, {90, 10}));
  EXPECT_EQ(layout.Marks[0].Y, 48 + 1 + 3);  // 26 + 22; (20 - 13) / 2
  EXPECT_EQ(layout.Marks[1].Y, 60 + 1 - 1);  // 48 + 12; (10 - 13) / 2 is -1, not -2
  EXPECT_EQ(layout.Marks[2].Y, 72 + 1 - 1);
  EXPECT_EQ(layout.LineHeight, 10);
  EXPECT_EQ(layout.Height, 82 + 38 + 6);
}

TEST(SettingsLayout, ButtonsKeepTheirPlacesHoweverWideTheWindow) {
  const TSettingsLayout narrow = LayOutSettings(Host, Texts({40, 16}, {30, 16}, {30, 16}, {30, 16}));
  const TSettingsLayout wide = LayOutSettings(Host, Texts({600, 16}, {30, 16}, {30, 16}, {30, 16}));
  EXPECT_EQ(narrow.SaveButton.Left, wide.SaveButton.Left);
  EXPECT_EQ(narrow.CancelButton.Left + narrow.CancelButton.Width, Host.Frame.Side + 230);
  EXPECT_EQ(wide.CancelButton.Left + wide.CancelButton.Width, Host.Frame.Side + 230);
}

TEST(SettingsLayout, TextsArePaintedBesideTheirMarks) {
  EXPECT_EQ(HeadingPlace(Host).X, 8);
  EXPECT_EQ(HeadingPlace(Host).Y, 26);
  for (int32_t i = 0; i < SettingsOptionCount; ++i) {
    const TPoint32 text = OptionTextPlace(Host, 16, i);
    EXPECT_EQ(text.X, 8 + 13 + 12) << i;
    EXPECT_EQ(text.Y, 26 + 18 * (i + 1)) << i;
  }
}

TEST(SettingsLayout, CentredOverTheOwnerWithDivisionsTruncatingTowardZero) {
  struct Case {
    int32_t Left, Top, Right, Bottom, Width, Height, X, Y;
  } cases[] = {
      {100, 100, 500, 500, 220, 160, 190, 220},
      {0, 0, 401, 301, 100, 100, 150, 100},     // odd sums: 301 / 2, 201 / 2
      {-301, -200, 0, 0, 100, 49, -200, -124},  // -401 / 2 and -249 / 2 round up
  };
  for (const Case& c : cases) {
    const TPoint32 p = CentreOver(c.Left, c.Top, c.Right, c.Bottom, c.Width, c.Height);
    EXPECT_EQ(p.X, c.X) << c.Left << "," << c.Top;
    EXPECT_EQ(p.Y, c.Y) << c.Left << "," << c.Top;
  }
}

TEST(SettingsPolicy, EachPolicySelectsItsOptionAndAnyOtherValueAsks) {
  const struct {
    uint8_t Policy;
    int32_t Option;
  } cases[] = {{cpAsk, 2}, {cpAdd, 0}, {cpSkip, 1}, {5, 2}, {255, 2}};
  for (const auto& c : cases) EXPECT_EQ(OptionForPolicy(c.Policy), c.Option) << int(c.Policy);
}

TEST(SettingsPolicy, TheSelectedOptionBecomesThePolicyLaterOnesOverriding) {
  const TCommentPolicy Kept = static_cast<TCommentPolicy>(5);  // as from an edited file
  const struct {
    std::vector<uint8_t> States;
    TCommentPolicy Policy;
  } cases[] = {
      {{osNotSelected, osNotSelected, osSelected}, cpAsk},
      {{osSelected, osNotSelected, osNotSelected}, cpAdd},
      {{osNotSelected, osSelected, osNotSelected}, cpSkip},
      {{osNotSelected, osNotSelected, osNotSelected}, Kept},  // none selected
      {{}, Kept},                                             // no group
      {{osSelected, osSelected, osNotSelected}, cpSkip},      // read ask, add, skip
      {{osSelected, osNotSelected, osSelected}, cpAdd},
      {{osNotSelected, osSelected}, cpSkip},  // a short group is read no further
  };
  for (const auto& c : cases) {
    OwnedHostArray<TComboInf> group;
    group->SetLength(int32_t(c.States.size()));
    for (size_t i = 0; i < c.States.size(); ++i) (*group)[int32_t(i)].State = c.States[i];
    EXPECT_EQ(PolicyFromOptions(*group, Kept), c.Policy) << ::testing::PrintToString(c.States);
  }
}

}  // namespace
