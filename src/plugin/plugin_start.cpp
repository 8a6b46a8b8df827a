#include "plugin/plugin_start.h"

int32_t StartPlugin(TPluginState& state, THostLookup lookup, TCommandHandler handler) {
  THostApi& api = state.HostApi;
  BindHostApi(api, lookup);
  if (!api.HostGetHandle || !api.HostRegisterCommand) return NoCommand;
  state.PluginMenu = reinterpret_cast<THostMenu>(api.HostGetHandle(hidPluginMenu));
  TCommandRecord record;
  return api.HostRegisterCommand(&record, handler);
}
