#include "command/insertion_command_win.h"

#include <windows.h>

#include <string>
#include <utility>

#include "command/clipboard_win.h"
#include "command/plugin_state.h"
#include "host/host_call_guard.h"
#include "host/host_values.h"
#include "decisionwnd/decision_window_win.h"
#include "settings/settings_file.h"

namespace {

const wchar_t EmptyClipboardMessage[] = L"Не могу скопировать партию. Буфер обмена пуст.";
const wchar_t TooLargeMessage[] = L"Не могу скопировать партию: текст в буфере обмена длиннее 32 МБ.";
const wchar_t ClipboardCaption[] = L"Ошибка";
const wchar_t VersionMessage[] =
    L"Извините, но данной версией Тарвика плагин \"Вставка партий\" не поддерживается. "
    L"Требуется версия не ниже 2.3";
const wchar_t VersionCaption[] = L"Ошибка!";

// The host values the windows read, asked for in the order hosts know; the
// resize zone, first, tells the host's version.
constexpr TStateId StateValues[] = {tidResizeZone, tidButtonList, tidMoveInProgress};
constexpr TStyleId StyleValues[] = {sidFrameTopHeight, sidFrameBottomHeight, sidFrameSideWidth,    sidControlGap,
                                    sidUiFont,         sidHighlightColor,    sidHighlightTextColor};

bool HasWindowEntries(const THostApi& api) {
  return api.HostGetHandle && api.HostGetStateValue && api.HostGetStyleValue && api.HostCreateWindow &&
         api.HostCloseWindow && api.HostDefWindowProc;
}

// A host that lacks what the windows need is too old for the plug-in: every
// entry and value they use is checked rather than called through nil.
bool HostHasWindowValues(const THostApi& api) {
  for (TStateId id : StateValues)
    if (!HostStateValue<void>(api, id)) return false;
  for (TStyleId id : StyleValues)
    if (!HostStyleValue<void>(api, id)) return false;
  return true;
}

void RunInsertionCommand(TPluginState& state) {
  std::string text;
  switch (TakeClipboardText(text)) {
    case TClipboardText::Empty:
      MessageBoxW(nullptr, EmptyClipboardMessage, ClipboardCaption, MB_OK | MB_ICONEXCLAMATION);
      return;
    case TClipboardText::TooLarge:
      MessageBoxW(nullptr, TooLargeMessage, ClipboardCaption, MB_OK | MB_ICONEXCLAMATION);
      return;
    case TClipboardText::Taken: break;
  }
  const THostApi& api = state.HostApi;
  if (HasWindowEntries(api)) state.MainWindow = reinterpret_cast<THostWnd>(api.HostGetHandle(hidMainWindow));
  if (!HasWindowEntries(api) || !HostHasWindowValues(api)) {
    MessageBoxW(nullptr, VersionMessage, VersionCaption, MB_OK | MB_ICONERROR);
    return;
  }
  PlaceDecisionWindow(state.WindowPlace, state.CommentPolicy);
  text += '\0';
  OpenDecisionWindow({&api, &state.WindowPlace, &state.CommentPolicy, state.MainWindow}, std::move(text));
}

}  // namespace

void HOSTCALL InsertionCommand() {
  GuardHostCall([] { RunInsertionCommand(PluginState()); });
}
