#include "plugin/plugin_start.h"

#include "plugin/module_state.h"

int32_t StartPlugin(THostLookup lookup, TCommandHandler handler) {
  BindHostApi(HostApi, lookup);
  if (!HostApi.HostGetHandle || !HostApi.HostRegisterCommand) return NoCommand;
  HostPluginMenu = reinterpret_cast<THostMenu>(HostApi.HostGetHandle(hidPluginMenu));
  TCommandRecord record;
  return HostApi.HostRegisterCommand(&record, handler);
}
