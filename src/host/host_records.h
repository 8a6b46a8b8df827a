#pragma once
// Records whose bytes both the host and the plug-in read and write.

#include <cstddef>
#include <cstdint>

#include "host/calling.h"
#include "host/counted_ref.h"
#include "host/host_constants.h"
#include "host/host_array.h"

struct HWND__;
using THostWnd = HWND__*;  // the platform's window handle

using TClickProc = void(HOSTCALL*)();
using TOptionClickProc = void(HOSTCALL*)(int32_t value);

// First two fields are the plug-in's; the rest is the host's to use.
struct TCommandRecord {
  uint16_t Kind = CommandRecordKind;
  uint16_t Flags = 0;
  uint8_t HostPart[28] = {};
};

// A picture button the host draws.
struct TButInf {
  THostWnd Wnd = nullptr;
  CountedRef Picture1;
  CountedRef Picture2;
  CountedRef Picture3;
  TClickProc OnClick = nullptr;
};

enum TOptionState : uint8_t { osSelected = 1, osNotSelected = 2 };

// One option of an option group; the host draws its mark.
struct TComboInf {
  THostWnd Wnd;
  uint8_t State;
  uint8_t Padding1[3];
  TOptionClickProc OnClick;
  uint8_t Enabled;
  uint8_t Padding2[3];
};

using TComboGroup = HostArray<TComboInf>;
using TButtonList = HostArray<TButInf>;

// What HostCurrentNode points at: the move that led to the current position.
struct THostNode {
  uint8_t Piece;  // piece code of that move, 0 at the start of the game
  uint8_t HostPart[19];
  HostArray<int32_t> SideLineIds;  // entry k: the line of continuation k + 1
};

// One window the host created for a plug-in.
struct THostPluginWindow {
  THostWnd Window;
  uint8_t HostPart1[9];
  uint8_t CloseWhenHidden;  // 0: a hidden window closes itself
  uint8_t HostPart2[18];
};

using TPluginWindowList = HostArray<THostPluginWindow>;

#if defined(__i386__)
static_assert(sizeof(TCommandRecord) == 32, "registration record");
static_assert(sizeof(TButInf) == 20, "picture-button record");
static_assert(offsetof(TButInf, OnClick) == 16, "picture-button record");
static_assert(sizeof(TComboInf) == 16, "option record");
static_assert(offsetof(TComboInf, State) == 4 && offsetof(TComboInf, OnClick) == 8 &&
                  offsetof(TComboInf, Enabled) == 12,
              "option record");
static_assert(offsetof(THostNode, SideLineIds) == 20 && sizeof(THostNode) >= 24, "node record");
static_assert(sizeof(THostPluginWindow) == 32 && offsetof(THostPluginWindow, CloseWhenHidden) == 13,
              "plug-in window record");
#endif
