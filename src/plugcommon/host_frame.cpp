#include "plugcommon/host_frame.h"

#include "host/host_values.h"

TFrameMetrics ReadFrameMetrics(const THostApi& api) {
  auto style = [&api](TStyleId id) { return ReadHostValue(HostStyleValue<const int32_t>(api, id)); };
  return {style(sidFrameSideWidth), style(sidFrameTopHeight), style(sidFrameBottomHeight), style(sidControlGap)};
}
