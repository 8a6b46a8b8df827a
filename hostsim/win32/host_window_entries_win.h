#pragma once

#include "host/host_api.h"

// The host's window entries by id (framed windows, buttons, option marks,
// and a view refresh that repaints the main window); 0 for any other id.
intptr_t WindowEntryLookup(int32_t id);
