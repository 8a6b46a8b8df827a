// The frame line around the text view and the strip of six choices. Every
// paint makes its GDI objects and deletes them: nothing is kept between paints.

#include <string>

#include "decisionwnd/choice_captions.h"
#include "decisionwnd/decision_state_win.h"
#include "host/host_call_guard.h"

namespace {

void DrawLine(HDC dc, POINT from, POINT to) {
  const POINT points[2] = {from, to};
  Polyline(dc, points, 2);
}

// The row's band filled, its caption in the middle, its separator below it.
void PaintRow(HDC dc, const TDecisionWindow& state, int32_t choice, const TBox& box) {
  const SIZE size = MeasureCaption(dc, choice);
  const TRowColours colours =
      RowColours(choice == state.Walk.SelectedChoice(), state.Walk.ChoiceEnabled(choice),
                 ReadHostValue(HostStyleValue<const COLORREF>(state.Api(), sidHighlightColor), RGB(49, 106, 197)),
                 ReadHostValue(HostStyleValue<const COLORREF>(state.Api(), sidHighlightTextColor), RGB(255, 255, 255)));
  const int32_t right = box.Left + box.Width, bottom = box.Top + box.Height;
  const RECT row{box.Left, box.Top, right, bottom};
  HBRUSH fill = CreateSolidBrush(colours.Fill);
  FillRect(dc, &row, fill);
  DeleteObject(fill);
  SetTextColor(dc, colours.Text);
  const std::u16string caption = ChoiceCaptions[choice];
  TextOutW(dc, box.Left + (box.Width - size.cx) / 2, box.Top + (box.Height - size.cy) / 2,
           reinterpret_cast<const wchar_t*>(caption.c_str()), int(caption.size()));
  DrawLine(dc, {box.Left, bottom}, {right, bottom});
}

void Paint(HWND window, HDC dc) {
  const TDecisionDispatch dispatch(window);
  const TDecisionWindow* state = dispatch.State();
  if (!state || !state->TextView) return;
  const TDecisionLayout layout = state->Layout();
  const THostUiFontSelected font(dc, state->Api());
  HPEN pen = CreatePen(PS_SOLID, 1, FrameLineColour);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  SetBkMode(dc, TRANSPARENT);

  const TBox line = layout.TextFrame();
  const int32_t right = line.Left + line.Width - 1, bottom = line.Top + line.Height - 1;
  const POINT outline[5] = {
      {line.Left, line.Top}, {right, line.Top}, {right, bottom}, {line.Left, bottom}, {line.Left, line.Top}};
  Polyline(dc, outline, 5);
  for (int32_t choice = 0; choice < ChoiceCount; ++choice) PaintRow(dc, *state, choice, layout.Row(choice));

  SelectObject(dc, previousPen);
  DeleteObject(pen);
}

}  // namespace

SIZE MeasureCaption(HDC dc, int32_t choice) {
  const std::u16string caption = ChoiceCaptions[choice];
  SIZE size{};
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(caption.c_str()), int(caption.size()), &size);
  return size;
}

void HOSTCALL DecisionPaint(HWND window, HDC dc) {
  GuardHostCall([&] { Paint(window, dc); });
}
