#pragma once
// Picture buttons: windows of the host's class "knop" that the host paints
// with the pictures of their TButInf record and whose clicks it reports.

#include <windows.h>

#include "host/host_api.h"

struct TButtonPlace {
  int X = 0;  // in the parent's client coordinates
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// Creates the button's window, child of `parent` and of the parent's module,
// and stores it in Wnd. A non-null `shape` region becomes the window's.
void CreateButtonWindow(TButInf& button, const char* caption, const TButtonPlace& place, HWND parent, HRGN shape);

// The whole making, with the host's registration last: from then on the host
// draws the button and calls onClick. Without a window nothing is registered;
// a host without the registration entry gets no window (the shape is freed).
void MakePictureButton(TButInf& button, const char* caption, const TButtonPlace& place, HWND parent, HRGN shape,
                       TClickProc onClick, const THostApi& api);

void SetButtonPictures(TButInf& button, const CountedRef& picture);

// Gives a button the host already draws a new picture (all three), in the
// plug-in's record and in the host's copy (found by window), and redraws it.
// `hostList` may be null; a button without a window only takes the picture.
void ChangeButtonPictures(TButInf& button, const CountedRef& picture, TButtonList* hostList);
