#pragma once
// The host boundary: the host's lookup function, the types of the entries it
// hands out, and the table the plug-in keeps them in.

#include <cstdint>

#include "host/calling.h"
#include "host/host_ids.h"
#include "host/host_records.h"

struct HDC__;
struct HMENU__;
using THostDc = HDC__*;
using THostMenu = HMENU__*;

// Window-procedure argument types with the platform's widths (LPARAM and
// LRESULT are long on 32-bit Windows, pointer-sized natively).
using THostWParam = uintptr_t;
using THostLParam = long;
using THostLResult = long;

using THostLookup = intptr_t(HOSTCALL*)(int32_t id);
using TResolver = intptr_t(HOSTCALL*)(int32_t id);
using TCommandHandler = void(HOSTCALL*)();
using TWndProc = THostLResult(HOSTCALL*)(THostWnd, uint32_t, THostWParam, THostLParam);
using TPaintProc = void(HOSTCALL*)(THostWnd, THostDc);

using THostRegisterCommand = int32_t(HOSTCALL*)(TCommandRecord* record, TCommandHandler handler);
using THostRegisterButton = void(HOSTCALL*)(TButInf* button);
using THostCreateWindow = THostWnd(HOSTCALL*)(const wchar_t* title, int32_t left, int32_t top, int32_t width,
                                              int32_t height, THostWnd parent, int32_t, int32_t, int32_t, TWndProc,
                                              TPaintProc);
using THostCloseWindow = void(HOSTCALL*)(THostWnd);
using THostShowModalWindow = int32_t(HOSTCALL*)(const wchar_t* title, int32_t left, int32_t top, int32_t width,
                                                int32_t height, THostWnd owner, TWndProc, TPaintProc);
using THostCreateRadioButton = void(HOSTCALL*)(TComboInf* option, int32_t x, int32_t y, THostWnd parent);
using THostRadioGroupClick = void(HOSTCALL*)(TComboInf* group, int32_t value);
using THostTrackMouse = void(HOSTCALL*)(THostWnd, int32_t x, int32_t y);
using THostAddMove = uint8_t(HOSTCALL*)(uint8_t fromFile, uint8_t fromRank, uint8_t toFile, uint8_t toRank,
                                        uint8_t promotion, uint8_t mode, uint8_t nag);
using THostStepForward = void(HOSTCALL*)(int32_t continuation);
using THostProc = void(HOSTCALL*)();
using THostCurrentNode = const THostNode*(HOSTCALL*)();
using THostRefreshViews = void(HOSTCALL*)(uint8_t, uint8_t, uint8_t);
using THostGoToPly = void(HOSTCALL*)(int32_t ply);
using THostQuery = int32_t(HOSTCALL*)();
using THostSetComment = void(HOSTCALL*)(const char* text);
using THostResolveMove = uint8_t(HOSTCALL*)(uint8_t piece, uint8_t* promotion, uint8_t* fromFile, uint8_t* fromRank,
                                            uint8_t toFile, uint8_t toRank);

// Statuses of HostResolveMove above this are rejections.
constexpr uint8_t HostLastAcceptedStatus = 4;

using THostReservedEntry = void*;

// The host's entries, bound at start; second-level values are asked again
// whenever they are used. Members in start-up order.
struct THostApi {
#define CG_ENTRY_MEMBER(number, name, type) type name = nullptr;
  CG_HOST_ENTRIES(CG_ENTRY_MEMBER)
#undef CG_ENTRY_MEMBER
};

// Asks the lookup function for every first-level entry, once each, in the
// order hosts expect, and stores what comes back (nil included).
void BindHostApi(THostApi& api, THostLookup lookup);

// Where the entry with that id is kept in the table; null for an unknown id.
void** HostApiSlot(THostApi& api, int32_t id);

// What the table holds under the id, as a lookup function answers it: 0 for
// an unknown id or a missing entry. A host serves its lookup from its own table.
intptr_t HostApiEntry(const THostApi& api, int32_t id);
