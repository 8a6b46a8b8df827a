#pragma once
// Numeric ids under which the host's lookup function hands out its entries,
// and the second-level ids its three resolvers understand.

#include <cstdint>

enum THostEntryId : int32_t {
  idHostTrackMouse = 25,
  idHostCreateWindow = 35,
  idHostCloseWindow = 36,
  idHostShowModalWindow = 37,
  idHostDefWindowProc = 38,
  idHostPaintWindow = 39,
  idHostCreateRadioButton = 40,
  idHostRadioGroupClick = 41,
  idHostAddMove = 57,
  idHostStepForward = 58,
  idHostStepBack = 59,
  idHostCurrentNode = 61,
  idHostRefreshViews = 64,
  idHostGoToPly = 67,
  idHostInSideLine = 68,
  idHostLastPly = 69,
  idHostCurrentPly = 70,
  idHostMoveNumber = 71,
  idHostSetComment = 72,
  idHostResolveMove = 73,
  idHostGetHandle = 10001,
  idHostGetStyleValue = 10002,
  idHostReservedEntry = 10003,
  idHostRegisterCommand = 10004,
  idHostGetStateValue = 10005,
  idHostRegisterButton = 10006,
};

// The order in which the plug-in asks for its entries at start; hosts may
// rely on it.
constexpr int32_t StartupEntryIds[] = {
    10003, 10001, 10002, 10005, 10004, 35, 36, 25, 38, 67, 68, 69, 70,
    71,    61,    57,    58,    59,    72, 73, 64, 10006, 37, 41, 40, 39};
constexpr int StartupEntryCount = sizeof(StartupEntryIds) / sizeof(StartupEntryIds[0]);
static_assert(StartupEntryCount == 26, "the host hands out 26 first-level entries");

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

// Menu command in front of which the plug-in's item goes.
constexpr uint32_t HostMenuAnchorCommand = 32;
