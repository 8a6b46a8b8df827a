#include "plugcommon/option_group.h"

namespace {
// Click procedures take no context: they reach their group through these.
TComboGroup* ClickedGroup = nullptr;
const THostApi* ClickApi = nullptr;
}  // namespace

void MakeOptionGroup(TComboGroup& group, int32_t count, int32_t selected, const THostApi& api,
                     const TPlaceOption& placeOption) {
  group.SetLength(count);
  for (TComboInf& option : group) {
    option.State = osNotSelected;
    option.OnClick = OptionGroupClick;
    option.Enabled = 1;
  }
  if (count <= 0) return;
  group[selected >= 0 && selected < count ? selected : 0].State = osSelected;
  ClickedGroup = &group;
  ClickApi = &api;
  if (!api.HostCreateRadioButton) return;  // a host without option marks
  for (int32_t i = 0; i < count; ++i) {
    const TOptionPlace place = placeOption(i);
    api.HostCreateRadioButton(&group[i], place.X, place.Y, place.Parent);
  }
}

void HOSTCALL OptionGroupClick(int32_t value) {
  if (ClickedGroup && ClickApi && ClickApi->HostRadioGroupClick) {
    ClickApi->HostRadioGroupClick(ClickedGroup->Data(), value);
  }
}
