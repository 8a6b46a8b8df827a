// The frame line around the text view and the strip of six choices. Every
// paint makes its GDI objects and deletes them: nothing is kept between paints.

#include <string>

#include "decisionwnd/choice_captions.h"
#include "decisionwnd/decision_state_win.h"
#include "host/host_call_guard.h"

namespace {

SIZE MeasureCaption(HDC dc, const std::u16string& caption) {
  SIZE size{};
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(caption.c_str()), int(caption.size()), &size);
  return size;
}

void DrawLine(HDC dc, POINT from, POINT to) {
  const POINT points[2] = {from, to};
  Polyline(dc, points, 2);
}

// Returns the top of the next row.
int32_t PaintRow(HDC dc, const TDecisionWindow& state, int32_t choice, int32_t top, int32_t left, int32_t right) {
  const std::u16string caption = ChoiceCaptions[choice];
  const SIZE size = MeasureCaption(dc, caption);
  const TRowColours colours =
      RowColours(choice == state.Walk.SelectedChoice(), state.Walk.ChoiceEnabled(choice),
                 ReadHostValue(HostStyleValue<const COLORREF>(state.Api(), sidHighlightColor), RGB(49, 106, 197)),
                 ReadHostValue(HostStyleValue<const COLORREF>(state.Api(), sidHighlightTextColor), RGB(255, 255, 255)));
  const int32_t bottom = top + size.cy * 3 / 2;
  const RECT row{left, top, right, bottom};
  HBRUSH fill = CreateSolidBrush(colours.Fill);
  FillRect(dc, &row, fill);
  DeleteObject(fill);
  SetTextColor(dc, colours.Text);
  TextOutW(dc, left + (right - left - size.cx) / 2, top + int32_t(uint32_t(size.cy) >> 2),
           reinterpret_cast<const wchar_t*>(caption.c_str()), int(caption.size()));
  const int32_t next = bottom + 1;
  DrawLine(dc, {left, next - 1}, {right, next - 1});
  return next;
}

void Paint(HWND window, HDC dc) {
  const TDecisionWindow* state = DecisionWindowOf(window);
  if (!state || !state->TextView) return;
  const TFrameMetrics frame = ReadFrameMetrics(state->Api());
  const TDecisionLayout layout = state->Layout();
  const THostUiFontSelected font(dc, state->Api());
  HPEN pen = CreatePen(PS_SOLID, 1, FrameLineColour);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  SetBkMode(dc, TRANSPARENT);

  const int32_t right = state->Place().Width - frame.Side - 1, stripTop = layout.StripTop();
  const POINT outline[5] = {
      {frame.Side, frame.Top}, {right, frame.Top}, {right, stripTop - 1}, {frame.Side, stripTop - 1},
      {frame.Side, frame.Top}};
  Polyline(dc, outline, 5);
  int32_t top = stripTop;
  for (int32_t choice = 0; choice < ChoiceCount; ++choice)
    top = PaintRow(dc, *state, choice, top, frame.Side, layout.RowsRight());

  SelectObject(dc, previousPen);
  DeleteObject(pen);
}

}  // namespace

void HOSTCALL DecisionPaint(HWND window, HDC dc) {
  GuardHostCall([&] { Paint(window, dc); });
}
