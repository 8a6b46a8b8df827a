#pragma once
// Numeric ids under which the host's lookup function hands out its entries
// (idHostGetHandle and so on), and the second-level ids its three resolvers
// understand.

#include <cstdint>

#include "host/host_entries.h"

#define CG_ENTRY_ID(number, name, type) id##name = number,
enum THostEntryId : int32_t { CG_HOST_ENTRIES(CG_ENTRY_ID) };
#undef CG_ENTRY_ID

#define CG_ENTRY_ID(number, name, type) number,
constexpr int32_t StartupEntryIds[] = {CG_HOST_ENTRIES(CG_ENTRY_ID)};
#undef CG_ENTRY_ID
constexpr int StartupEntryCount = sizeof(StartupEntryIds) / sizeof(StartupEntryIds[0]);

// HostGetHandle
enum THandleId : int32_t { hidMainWindow = 1, hidPluginMenu = 6 };

// HostGetStyleValue: addresses of host variables
enum TStyleId : int32_t {
  sidHighlightColor = 18,
  sidHighlightTextColor = 19,
  sidFrameTopHeight = 20,
  sidFrameBottomHeight = 21,
  sidFrameSideWidth = 22,
  sidControlGap = 23,
  sidRadioGlyphHeight = 30,
  sidRadioGlyphWidth = 31,
  sidUiFont = 37,
};

// HostGetStateValue: addresses of host variables, except 58 (the value itself)
enum TStateId : int32_t {
  tidMoveInProgress = 8,
  tidModalResult = 14,
  tidButtonList = 15,
  tidPluginWindowList = 45,
  tidCurrentLineId = 58,
  tidResizeZone = 59,
};

// The host's menu command in front of which the plug-in's item goes.
constexpr uint32_t HostMenuAnchorCommand = 32;
