#pragma once
// Groups of mutually exclusive options whose marks the host draws. A group
// belongs to the window state that made it and is freed with it; clicks reach
// the group they belong to, however many groups are alive.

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

class TOptionGroup {
 public:
  TOptionGroup();
  ~TOptionGroup();
  TOptionGroup(const TOptionGroup&) = delete;
  TOptionGroup& operator=(const TOptionGroup&) = delete;

  // Makes the group `count` options long with option `selected` chosen (the
  // first when `selected` is out of range) and has the host make every
  // option's mark. Options the group had already keep their windows. A host
  // without marks gets none made.
  void Make(int32_t count, int32_t selected, const THostApi& api, const TPlaceOption& placeOption);

  const TComboGroup& Options() const { return *options_; }
  TComboGroup& Options() { return *options_; }
  // The chosen option as the host left it; -1 when none is.
  int32_t Selected() const;

  // Hands a click's value back to the host with this group.
  void Click(int32_t value);
  bool HasMark(int32_t value) const;

 private:
  OwnedHostArray<TComboInf> options_;
  const THostApi* api_ = nullptr;
};

// Every option's click procedure. The host's value goes back to the host with
// the group whose mark it names; a value that names no mark (a host may pass
// an index instead) goes with the group made last, the one on top.
void HOSTCALL OptionGroupClick(int32_t value);
