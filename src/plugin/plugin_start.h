#pragma once
// Binding to the host and registering the insertion command, apart from the
// menu item itself (a platform call).

#include <cstdint>

#include "command/plugin_state.h"

constexpr int32_t NoCommand = -1;

// Binds every host entry into the state's table, fetches the host's plug-in
// menu and registers the handler. Returns the host's command id, or NoCommand
// when the host lacks an entry needed to register (a nil entry is never called).
int32_t StartPlugin(TPluginState& state, THostLookup lookup, TCommandHandler handler);
