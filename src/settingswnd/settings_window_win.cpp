// TEMPORARY local stub, not committed
#include "settingswnd/settings_window_win.h"
void ShowSettingsWindow(const THostApi&, HWND, TCommentPolicy&) {}
