#include "plugcommon/option_group.h"

#include <algorithm>
#include <vector>

namespace {
// Click procedures take no context: they find their group among the living ones.
std::vector<TOptionGroup*> LiveGroups;  // in the order made, last on top
}  // namespace

TOptionGroup::TOptionGroup() { LiveGroups.push_back(this); }

TOptionGroup::~TOptionGroup() { LiveGroups.erase(std::find(LiveGroups.begin(), LiveGroups.end(), this)); }

void TOptionGroup::Make(int32_t count, int32_t selected, const THostApi& api, const TPlaceOption& placeOption) {
  api_ = &api;
  options_->SetLength(count);
  for (TComboInf& option : *options_) {
    option.State = osNotSelected;
    option.OnClick = OptionGroupClick;
    option.Enabled = 1;
  }
  if (count <= 0) return;
  (*options_)[selected >= 0 && selected < count ? selected : 0].State = osSelected;
  LiveGroups.erase(std::find(LiveGroups.begin(), LiveGroups.end(), this));
  LiveGroups.push_back(this);
  if (!api.HostCreateRadioButton) return;
  for (int32_t i = 0; i < count; ++i) {
    const TOptionPlace place = placeOption(i);
    api.HostCreateRadioButton(&(*options_)[i], place.X, place.Y, place.Parent);
  }
}

int32_t TOptionGroup::Selected() const {
  for (int32_t i = 0; i < options_->Length(); ++i)
    if ((*options_)[i].State == osSelected) return i;
  return -1;
}

void TOptionGroup::Click(int32_t value) {
  if (api_ && api_->HostRadioGroupClick && options_->Data()) api_->HostRadioGroupClick(options_->Data(), value);
}

bool TOptionGroup::HasMark(int32_t value) const {
  return std::any_of(options_->begin(), options_->end(), [value](const TComboInf& option) {
    return option.Wnd && int32_t(reinterpret_cast<intptr_t>(option.Wnd)) == value;
  });
}

void HOSTCALL OptionGroupClick(int32_t value) {
  if (LiveGroups.empty()) return;
  const auto owner = std::find_if(LiveGroups.begin(), LiveGroups.end(),
                                  [value](const TOptionGroup* group) { return group->HasMark(value); });
  (owner != LiveGroups.end() ? *owner : LiveGroups.back())->Click(value);
}
