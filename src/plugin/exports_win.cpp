// The library's two entry points. Nothing may escape into the host: a fault
// here would take the player's unsaved games with it.

#include <windows.h>

#include "command/insertion_command_win.h"
#include "plugin/module_state.h"
#include "plugin/plugin_start.h"
#include "settings/settings_file.h"

namespace {

const wchar_t MenuCaption[] = L"Полуавтоматическая вставка партии...";

}  // namespace

extern "C" void __stdcall StartTarvikProc(THostLookup lookup) {
  try {
    int32_t command = StartPlugin(lookup, InsertionCommand);
    if (command == NoCommand) return;
    InsertMenuW(reinterpret_cast<HMENU>(HostPluginMenu), HostMenuAnchorCommand, MF_BYCOMMAND | MF_STRING,
                static_cast<UINT_PTR>(command), MenuCaption);
  } catch (...) {
  }
}

extern "C" void __stdcall StopTarvikProc() {
  if (WindowPlace.Left == NotPlaced) return;
  try {
    SaveSettings(WindowPlace, CommentPolicy);
  } catch (...) {
  }
}
