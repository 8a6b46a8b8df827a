// Where the decision window's parts lie, which row the mouse is on, how the
// selection steps, how the frame drag resizes, how rows are coloured, and
// what they say.

#include "decisionwnd/choice_captions.h"
#include "decisionwnd/decision_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The stand-in host's frame: caption 24, sides and bottom 6, gap 4.
const TFrameMetrics Frame{6, 24, 6, 4};
const int32_t Row = 25;

TEST(DecisionLayout, PartsFollowTheWindowSize) {
  struct Case {
    int32_t Width, Height;
    TBox View;
    int32_t StripTop, RowsRight;
    TBox Button;
  } cases[] = {
      {400, 400, {7, 25, 386, 400 - 24 - 6 - 6 * Row - 2}, 400 - 6 - 6 * Row, 396, {354, 5, 16, 16}},
      {300, 300, {7, 25, 286, 300 - 24 - 6 - 6 * Row - 2}, 300 - 6 - 6 * Row, 296, {254, 5, 16, 16}},
      {812, 633, {7, 25, 798, 633 - 24 - 6 - 6 * Row - 2}, 633 - 6 - 6 * Row, 808, {766, 5, 16, 16}},
  };
  for (const Case& c : cases) {
    const TDecisionLayout layout(c.Width, c.Height, Frame, Row);
    EXPECT_EQ(layout.TextView(), c.View) << c.Width << " x " << c.Height;
    EXPECT_EQ(layout.StripTop(), c.StripTop) << c.Width << " x " << c.Height;
    EXPECT_EQ(layout.RowsRight(), c.RowsRight) << c.Width << " x " << c.Height;
    EXPECT_EQ(layout.OptionsButton(), c.Button) << c.Width << " x " << c.Height;
    // The frame line runs round the view, its lower side on the row above the
    // strip; the strip's last separator is B + 1 pixels above the lower edge.
    const TBox view = layout.TextView();
    EXPECT_EQ(view.Top - 1, Frame.Top);
    EXPECT_EQ(view.Top + view.Height, layout.StripTop() - 1);
    EXPECT_EQ(layout.StripTop() + ChoiceCount * Row - 1, c.Height - Frame.Bottom - 1);
  }
}

TEST(DecisionLayout, TheFrameLineRunsJustOutsideTheView) {
  const TDecisionLayout layout(400, 400, Frame, Row);
  EXPECT_EQ(layout.TextFrame(), (TBox{6, 24, 388, layout.StripTop() - 24}));
  const TBox line = layout.TextFrame(), view = layout.TextView();
  EXPECT_EQ(view, (TBox{line.Left + 1, line.Top + 1, line.Width - 2, line.Height - 2}));
}

// Painting and the mouse agree: each row's band, with its separator below it,
// is exactly the band RowAt gives that row for.
TEST(DecisionLayout, RowBandsTileTheStripAsRowAtSeesIt) {
  for (int32_t rowHeight : {Row, 20, 16}) {
    const TDecisionLayout layout(400, 400, Frame, rowHeight);
    for (int32_t choice = 0; choice < ChoiceCount; ++choice) {
      const TBox band = layout.Row(choice);
      EXPECT_EQ(band.Left, Frame.Side);
      EXPECT_EQ(band.Left + band.Width, layout.RowsRight());
      EXPECT_EQ(band.Height, rowHeight - 1);
      EXPECT_EQ(layout.RowAt(band.Top), choice) << "row height " << rowHeight;
      EXPECT_EQ(layout.RowAt(band.Top + band.Height), choice) << "separator, row height " << rowHeight;
      EXPECT_NE(layout.RowAt(band.Top - 1), choice) << "row height " << rowHeight;
    }
    const TBox last = layout.Row(ChoiceCount - 1);
    EXPECT_EQ(last.Top + last.Height, 400 - Frame.Bottom - 1);
  }
}

TEST(DecisionLayout, RowAtCountsOnlyTheBandsOfTheStrip) {
  const TDecisionLayout layout(400, 400, Frame, Row);
  const int32_t y0 = layout.StripTop();
  const struct {
    int32_t Y, Row;
  } cases[] = {{0, -1},
               {y0 - 1, -1},
               {y0, 0},
               {y0 + Row - 1, 0},
               {y0 + Row, 1},
               {y0 + 3 * Row, 3},
               {y0 + 6 * Row - 1, 5},
               {y0 + 6 * Row, -1},
               {399, -1},
               {-5, -1}};
  for (const auto& c : cases) EXPECT_EQ(layout.RowAt(c.Y), c.Row) << "y " << c.Y;
}

TEST(DecisionLayout, RowAtWithoutARowHeightFindsNothing) {
  const TDecisionLayout layout(400, 400, Frame, 0);
  EXPECT_EQ(layout.RowAt(394), -1);
  EXPECT_EQ(layout.RowAt(399), -1);
}

TEST(DecisionLayout, RowHeightIsHalfAsHighAgainPlusTheSeparator) {
  EXPECT_EQ(RowHeightFor(16), 25);
  EXPECT_EQ(RowHeightFor(13), 20);  // 19.5 truncated, then the separator
}

TEST(DecisionLayout, StepChoiceWrapsOverEnabledRows) {
  const bool moveAtStart[ChoiceCount] = {true, false, false, false, true, true};
  const bool comment[ChoiceCount] = {false, false, false, false, true, true};
  const bool all[ChoiceCount] = {true, true, true, true, true, true};
  const bool onlyFive[ChoiceCount] = {false, false, false, false, false, true};
  const struct {
    const bool (*Enabled)[ChoiceCount];
    int8_t From;
    int Step;
    int8_t To;
  } cases[] = {
      {&moveAtStart, 0, -1, 5}, {&moveAtStart, 0, +1, 4}, {&moveAtStart, 5, +1, 0}, {&moveAtStart, 4, -1, 0},
      {&comment, 4, +1, 5},     {&comment, 5, +1, 4},     {&comment, 4, -1, 5},     {&comment, 0, +1, 4},
      {&comment, 0, -1, 5},     {&all, 2, +1, 3},         {&all, 0, -1, 5},         {&onlyFive, 5, +1, 5},
      {&onlyFive, 5, -1, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StepChoice(c.From, c.Step, *c.Enabled), c.To) << int(c.From) << " step " << c.Step;
}

TEST(DecisionLayout, DragFrameMovesTheZonesEdgesAndKeepsTheOthers) {
  // A 400 x 400 window at (100, 100): right and bottom edges at 500.
  const struct {
    uint8_t Zone;
    TDragAnchor Anchor;
    int16_t X, Y;
    TBox Box;
    TDragAnchor After;
  } cases[] = {
      {1, {2, 2}, -8, -18, {90, 80, 410, 420}, {2, 2}},
      {2, {2, 200}, 12, 250, {110, 100, 390, 400}, {2, 200}},
      {3, {2, 398}, -3, 408, {95, 100, 405, 410}, {2, 408}},
      {4, {200, 2}, 210, 12, {100, 110, 400, 390}, {200, 2}},
      {5, {200, 398}, 0, 358, {100, 100, 400, 360}, {200, 358}},
      {6, {398, 2}, 378, -28, {100, 70, 380, 430}, {378, 2}},
      {7, {398, 200}, 448, 0, {100, 100, 450, 400}, {448, 200}},
      {8, {395, 395}, 425, 415, {100, 100, 430, 420}, {425, 415}},
      // Never below 300 x 300: the far edge stops, the anchor follows the size set.
      {8, {395, 395}, 0, 0, {100, 100, 300, 300}, {295, 295}},
      {2, {2, 200}, 250, 200, {200, 100, 300, 400}, {2, 200}},
      {1, {2, 2}, 390, 390, {200, 200, 300, 300}, {2, 2}},
      {6, {398, 2}, 10, 300, {100, 200, 300, 300}, {298, 2}},
  };
  for (const auto& c : cases) {
    TBox box{100, 100, 400, 400};
    TDragAnchor anchor = c.Anchor;
    EXPECT_TRUE(DragFrame(c.Zone, c.X, c.Y, box, anchor)) << "zone " << int(c.Zone);
    EXPECT_EQ(box, c.Box) << "zone " << int(c.Zone) << " to " << c.X << "," << c.Y << ": " << box.Left << "," << box.Top
                          << " " << box.Width << " x " << box.Height;
    EXPECT_EQ(anchor.X, c.After.X) << "zone " << int(c.Zone);
    EXPECT_EQ(anchor.Y, c.After.Y) << "zone " << int(c.Zone);
  }
}

TEST(DecisionLayout, DragFrameOutsideTheEightZonesChangesNothing) {
  for (uint8_t zone : {0, 9, 255}) {
    TBox box{100, 100, 400, 400};
    TDragAnchor anchor{395, 395};
    EXPECT_FALSE(DragFrame(zone, 10, 10, box, anchor));
    EXPECT_EQ(box, (TBox{100, 100, 400, 400}));
    EXPECT_EQ(anchor.X, 395);
    EXPECT_EQ(anchor.Y, 395);
  }
}

TEST(DecisionLayout, RowColoursPutTheHighlightAboveTheGrey) {
  const uint32_t highlight = 0xC56A31, highlightText = 0xFFFFFF;
  const struct {
    bool Selected, Enabled;
    uint32_t Fill, Text;
  } cases[] = {{true, true, highlight, highlightText},
               {true, false, highlight, highlightText},
               {false, false, 0xD5CDC7, 0x555555},
               {false, true, 0xFFFFFF, 0x000000}};
  for (const auto& c : cases) {
    const TRowColours colours = RowColours(c.Selected, c.Enabled, highlight, highlightText);
    EXPECT_EQ(colours.Fill, c.Fill) << c.Selected << c.Enabled;
    EXPECT_EQ(colours.Text, c.Text) << c.Selected << c.Enabled;
  }
}

TEST(ChoiceCaptionsTest, SixCaptionsInStripOrder) {
  EXPECT_EQ(std::u16string(ChoiceCaptions[chContinue]), u"Продолжить партию");
  EXPECT_EQ(std::u16string(ChoiceCaptions[chNewBranch]), u"Новая ветка");
  EXPECT_EQ(std::u16string(ChoiceCaptions[chExitAndContinue]), u"Продолжить, выйдя из ветки");
  EXPECT_EQ(std::u16string(ChoiceCaptions[chExitAndBranch]), u"Выйти из ветки и начать новую");
  EXPECT_EQ(std::u16string(ChoiceCaptions[chComment]), u"Комментарий");
  EXPECT_EQ(std::u16string(ChoiceCaptions[chSkip]), u"Пропустить");
}

}  // namespace
