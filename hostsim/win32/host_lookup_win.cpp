#include "hostsim/win32/host_lookup_win.h"

#include "hostsim/core/host_entries.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/host_window_entries_win.h"

namespace {

intptr_t HOSTCALL GetHandle(int32_t id) {
  LogHostCall("HostGetHandle", id);
  switch (id) {
    case hidMainWindow: return reinterpret_cast<intptr_t>(Host().MainWindow);
    case hidPluginMenu: return reinterpret_cast<intptr_t>(Host().PluginMenu);
    default: return 0;
  }
}

intptr_t HOSTCALL GetStyleValue(int32_t id) {
  THostVariables& v = Host().Variables;
  switch (id) {
    case sidHighlightColor: return reinterpret_cast<intptr_t>(&v.HighlightColor);
    case sidHighlightTextColor: return reinterpret_cast<intptr_t>(&v.HighlightTextColor);
    case sidFrameTopHeight: return reinterpret_cast<intptr_t>(&v.FrameTopHeight);
    case sidFrameBottomHeight: return reinterpret_cast<intptr_t>(&v.FrameBottomHeight);
    case sidFrameSideWidth: return reinterpret_cast<intptr_t>(&v.FrameSideWidth);
    case sidControlGap: return reinterpret_cast<intptr_t>(&v.ControlGap);
    case sidRadioGlyphHeight: return reinterpret_cast<intptr_t>(&v.RadioGlyphHeight);
    case sidRadioGlyphWidth: return reinterpret_cast<intptr_t>(&v.RadioGlyphWidth);
    case sidUiFont: return reinterpret_cast<intptr_t>(&v.UiFont);
    default: return 0;
  }
}

intptr_t HOSTCALL GetStateValue(int32_t id) {
  THostVariables& v = Host().Variables;
  switch (id) {
    case tidMoveInProgress: return reinterpret_cast<intptr_t>(&v.MoveInProgress);
    case tidModalResult: return reinterpret_cast<intptr_t>(&v.ModalResult);
    case tidButtonList: return reinterpret_cast<intptr_t>(&v.ButtonList);
    case tidPluginWindowList: return reinterpret_cast<intptr_t>(&v.PluginWindowList);
    case tidResizeZone: return Host().TooOld ? 0 : reinterpret_cast<intptr_t>(&v.ResizeZone);
    default: return CoreStateValue(id);
  }
}

int32_t HOSTCALL RegisterCommand(TCommandRecord* record, TCommandHandler handler) {
  THostState& host = Host();
  LogHostCall("HostRegisterCommand", record->Kind);
  int32_t id = FirstPluginCommand + static_cast<int32_t>(host.Commands.size());
  host.Commands.push_back({id, *record, handler});
  return id;
}

const THostApi& HostEntries() {
  static const THostApi entries = [] {
    THostApi api = CoreEntries();
    api.HostGetHandle = GetHandle;
    api.HostGetStyleValue = GetStyleValue;
    api.HostGetStateValue = GetStateValue;
    api.HostRegisterCommand = RegisterCommand;
    AddWindowEntries(api);
    return api;
  }();
  return entries;
}

}  // namespace

intptr_t HOSTCALL HostLookup(int32_t id) {
  LogHostCall("lookup", id);
  return HostApiEntry(HostEntries(), id);
}

intptr_t HOSTCALL EmptyHostLookup(int32_t id) {
  LogHostCall("lookup", id);
  return 0;
}
