#pragma once
// The settings window "Настройки": a modal window over the decision window in
// which the player chooses what happens to comment entries.

#include <windows.h>

#include "host/host_api.h"
#include "settings/window_place.h"

// Runs the window over `owner` until the player saves or cancels; on saving
// the chosen option becomes `policy`. Without the host's modal windows
// nothing opens and the policy stays.
void ShowSettingsWindow(const THostApi& api, HWND owner, TCommentPolicy& policy);
