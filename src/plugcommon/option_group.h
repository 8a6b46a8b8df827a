#pragma once
// Groups of mutually exclusive options whose marks the host draws.

#include <cstdint>
#include <functional>

#include "host/host_api.h"

struct TOptionPlace {
  int32_t X = 0;  // in the parent's client coordinates
  int32_t Y = 0;
  THostWnd Parent = nullptr;
};

// Asked once per option, in order, just before its mark is made, so a layout
// can measure each option's text as it goes.
using TPlaceOption = std::function<TOptionPlace(int32_t index)>;

// Makes `group` `count` options long with option `selected` chosen (the first
// when `selected` is out of range) and has the host make every option's mark.
// Options the group had already keep their windows. The group's clicks go to
// the host through OptionGroupClick until another group is made. A host
// without option marks gets the group set up but no mark asked for, and no
// option placed.
void MakeOptionGroup(TComboGroup& group, int32_t count, int32_t selected, const THostApi& api,
                     const TPlaceOption& placeOption);

// Every option's click procedure: the host's value goes back to the host with
// the group, which then marks the clicked option as the chosen one.
void HOSTCALL OptionGroupClick(int32_t value);
