#pragma once

#include "host/host_api.h"

// The lookup function handed to StartTarvikProc: records every id asked and
// returns the entry, or nil where this host has none.
intptr_t HOSTCALL HostLookup(int32_t id);

// A host that has no entries at all, as a very old or foreign host would be.
intptr_t HOSTCALL EmptyHostLookup(int32_t id);
