// The decision window's input: keys, the mouse on the rows, the frame drag,
// activation, and closing when the host hides the window.

#include <windowsx.h>

#include "decisionwnd/decision_state_win.h"
#include "plugcommon/picture_button_win.h"

namespace {

uint8_t HostByte(const TDecisionWindow& state, TStateId id) {
  return ReadHostValue(HostStateValue<const uint8_t>(state.Api(), id));
}

void StepSelection(TDecisionWindow& state, int step) {
  bool enabled[ChoiceCount];
  for (int32_t choice = 0; choice < ChoiceCount; ++choice) enabled[choice] = state.Walk.ChoiceEnabled(choice);
  state.Walk.SelectChoice(StepChoice(state.Walk.SelectedChoice(), step, enabled));
  state.RepaintChoices();
}

void PressRow(TDecisionWindow& state, int32_t y) {
  const int32_t row = state.Layout().RowAt(y);
  if (row < 0 || !state.Walk.ChoiceEnabled(row)) return;
  state.Walk.SelectChoice(int8_t(row));
  state.RepaintChoices();
}

void ReleaseRow(TDecisionWindow& state, int32_t y) {
  const int32_t row = state.Layout().RowAt(y);
  if (row >= 0 && row == state.Walk.SelectedChoice()) state.Walk.Perform(row);
}

void ResizeDecisionWindow(TDecisionWindow& state, int16_t x, int16_t y) {
  const uint8_t zone = HostByte(state, tidResizeZone);
  if (!state.Resizing) {
    if (zone != rzNone && state.Api().HostTrackMouse)
      state.Api().HostTrackMouse(state.Window, x, y);
    else
      SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    return;
  }
  // The stored size, which painting and hit-testing use, is the drag's base.
  RECT r{};
  GetWindowRect(state.Window, &r);
  TBox box{r.left, r.top, state.Place().Width, state.Place().Height};
  if (DragFrame(zone, x, y, box, state.Anchor))
    SetWindowPos(state.Window, HWND_TOP, box.Left, box.Top, box.Width, box.Height, SWP_SHOWWINDOW);
  state.RememberPlace();
}

}  // namespace

void DecisionKeyDown(TDecisionWindow& state, WPARAM key) {
  switch (key) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_RIGHT: state.Walk.Perform(state.Walk.SelectedChoice()); break;
    case VK_UP: StepSelection(state, -1); break;
    case VK_DOWN: StepSelection(state, +1); break;
    case VK_ESCAPE: state.Close(); break;
    default: break;
  }
}

LRESULT DecisionMouse(TDecisionWindow& state, UINT message, WPARAM wParam, LPARAM lParam) {
  const int16_t x = int16_t(GET_X_LPARAM(lParam)), y = int16_t(GET_Y_LPARAM(lParam));
  const bool hostMoves = HostByte(state, tidMoveInProgress) != 0;
  switch (message) {
    case WM_MOUSEMOVE:
      if (hostMoves)
        state.Default(message, wParam, lParam);
      else
        ResizeDecisionWindow(state, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      if (HostByte(state, tidResizeZone) != rzNone) {
        SetCapture(state.Window);
        state.Anchor = {x, y};
        state.Resizing = true;
      } else {
        PressRow(state, y);
      }
      return 0;
    default:  // WM_LBUTTONUP
      if (hostMoves) {
        const LRESULT result = state.Default(message, wParam, lParam);
        state.RememberPlace();
        return result;
      }
      if (state.Resizing) {
        state.Resizing = false;
        ReleaseCapture();
      } else {
        ReleaseRow(state, y);
      }
      return 0;
  }
}

LRESULT ActivateDecisionWindow(TDecisionWindow& state, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool active = LOWORD(wParam) != 0;
  // Activation may come before the first showing: there is nothing to check yet.
  const bool built = state.TextView != nullptr;
  if (active && built && !state.Walk.Finished()) {
    state.Walk.ShowEntry(state.Walk.CurrentIndex());
    if (!state.Walk.ChoiceEnabled(state.Walk.SelectedChoice())) state.Walk.Propose();
    state.RepaintChoices();
  }
  const LRESULT result = state.Default(message, wParam, lParam);
  if (built)
    ChangeButtonPictures(state.OptionsButton, active ? state.PictureActive : state.PictureInactive,
                         HostStateValue<TButtonList>(state.Api(), tidButtonList));
  return result;
}

void CloseHiddenDecisionWindow(TDecisionWindow& state) {
  const TPluginWindowList* windows = HostStateValue<const TPluginWindowList>(state.Api(), tidPluginWindowList);
  if (!windows) return;
  for (const THostPluginWindow& record : *windows) {
    if (record.Window != state.Window) continue;
    if (record.CloseWhenHidden == 0) state.Close();
    return;
  }
  // Without a record the host keeps the window for showing again.
}
