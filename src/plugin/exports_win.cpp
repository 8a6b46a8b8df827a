// The library's two entry points. Nothing may escape into the host: a fault
// here would take the player's unsaved games with it.

#include <windows.h>

#include "command/insertion_command_win.h"
#include "command/plugin_state.h"
#include "host/plugin_exports.h"
#include "plugin/plugin_start.h"
#include "settings/settings_file.h"

namespace {

const wchar_t MenuCaption[] = L"Полуавтоматическая вставка партии...";

}  // namespace

void HOSTCALL StartTarvikProc(THostLookup lookup) {
  try {
    TPluginState& state = PluginState();
    int32_t command = StartPlugin(state, lookup, InsertionCommand);
    if (command == NoCommand) return;
    InsertMenuW(reinterpret_cast<HMENU>(state.PluginMenu), HostMenuAnchorCommand, MF_BYCOMMAND | MF_STRING,
                static_cast<UINT_PTR>(command), MenuCaption);
  } catch (...) {
  }
}

void HOSTCALL StopTarvikProc() {
  try {
    const TPluginState& state = PluginState();
    if (state.WindowPlace.Left != NotPlaced) SaveSettings(state.WindowPlace, state.CommentPolicy);
  } catch (...) {
  }
}
