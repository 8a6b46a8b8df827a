// The library's two entry points.

#include <windows.h>

#include "command/insertion_command_win.h"
#include "command/plugin_state.h"
#include "host/host_call_guard.h"
#include "host/plugin_exports.h"
#include "decisionwnd/decision_window_win.h"
#include "plugin/plugin_start.h"
#include "settings/settings_file.h"

namespace {

const wchar_t MenuCaption[] = L"Полуавтоматическая вставка партии...";

}  // namespace

void HOSTCALL StartTarvikProc(THostLookup lookup) {
  GuardHostCall([lookup] {
    TPluginState& state = PluginState();
    const int32_t command = StartPlugin(state, lookup, InsertionCommand);
    if (command == NoCommand) return;
    if (InsertMenuW(reinterpret_cast<HMENU>(state.PluginMenu), HostMenuAnchorCommand, MF_BYCOMMAND | MF_STRING,
                    static_cast<UINT_PTR>(command), MenuCaption))
      state.MenuCommand = command;
  });
}

// The host may unload the plug-in next: nothing of it may stay behind for the
// host to call, neither a window nor a menu item.
void HOSTCALL StopTarvikProc() {
  GuardHostCall([] {
    TPluginState& state = PluginState();
    CloseDecisionWindows();
    SaveSettings(state.WindowPlace, state.CommentPolicy);
    if (state.MenuCommand != NoCommand)
      DeleteMenu(reinterpret_cast<HMENU>(state.PluginMenu), UINT(state.MenuCommand), MF_BYCOMMAND);
    state.MenuCommand = NoCommand;
  });
}
