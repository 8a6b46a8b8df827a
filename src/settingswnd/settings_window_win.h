#pragma once
// The settings window "Настройки": how comment entries are handled.

#include <windows.h>

#include "host/host_api.h"
#include "settings/window_place.h"

// Runs the modal window over `owner`; a save changes the policy.
void ShowSettingsWindow(const THostApi& api, HWND owner, TCommentPolicy& policy);
