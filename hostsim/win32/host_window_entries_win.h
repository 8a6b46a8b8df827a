#pragma once

#include "host/host_api.h"

// Puts the host's window entries into its table: framed windows, buttons,
// option marks, and a view refresh that repaints the main window.
void AddWindowEntries(THostApi& api);
