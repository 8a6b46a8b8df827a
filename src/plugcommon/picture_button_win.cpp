#include "plugcommon/picture_button_win.h"

void CreateButtonWindow(TButInf& button, const char* caption, const TButtonPlace& place, HWND parent, HRGN shape) {
  // The host's module owns the "knop" class.
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(parent, GWL_HINSTANCE));
  button.Wnd = CreateWindowExA(0, "knop", caption, WS_CHILD | WS_VISIBLE, place.X, place.Y, place.Width, place.Height,
                               parent, nullptr, instance, nullptr);
  if (!shape) return;
  // Once given, the region belongs to the window.
  if (!button.Wnd || !SetWindowRgn(button.Wnd, shape, TRUE)) DeleteObject(shape);
}

void MakePictureButton(TButInf& button, const char* caption, const TButtonPlace& place, HWND parent, HRGN shape,
                       TClickProc onClick, const THostApi& api) {
  // A host that cannot take the button would neither paint it nor report its
  // clicks: no window for it.
  if (!api.HostRegisterButton) {
    if (shape) DeleteObject(shape);
    return;
  }
  button.OnClick = onClick;
  CreateButtonWindow(button, caption, place, parent, shape);
  // The host expects a window to paint and to find its record by.
  if (button.Wnd) api.HostRegisterButton(&button);
}

void SetButtonPictures(TButInf& button, const CountedRef& picture) {
  button.Picture1 = picture;
  button.Picture2 = picture;
  button.Picture3 = picture;
}

void ChangeButtonPictures(TButInf& button, const CountedRef& picture, TButtonList* hostList) {
  SetButtonPictures(button, picture);
  // Without a window there is nothing to find or redraw: a null Wnd would
  // match an unrelated host entry, and redrawing null redraws the desktop.
  if (!button.Wnd) return;
  if (hostList) {
    for (TButInf& hosted : *hostList) {
      if (hosted.Wnd == button.Wnd) {
        hosted = button;
        break;
      }
    }
  }
  RedrawWindow(button.Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
