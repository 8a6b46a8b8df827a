#include "command/plugin_state.h"

TPluginState& PluginState() {
  static TPluginState state;
  return state;
}
