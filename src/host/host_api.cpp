#include "host/host_api.h"

#include <cstring>

void** HostApiSlot(THostApi& api, int32_t id) {
  // Every member is one pointer; the table is addressed by id.
  auto slot = [&api](auto& member) {
    static_assert(sizeof(member) == sizeof(void*), "entries are one pointer wide");
    return reinterpret_cast<void**>(&member);
  };
  switch (id) {
    case idHostReservedEntry: return slot(api.HostReservedEntry);
    case idHostGetHandle: return slot(api.HostGetHandle);
    case idHostGetStyleValue: return slot(api.HostGetStyleValue);
    case idHostGetStateValue: return slot(api.HostGetStateValue);
    case idHostRegisterCommand: return slot(api.HostRegisterCommand);
    case idHostRegisterButton: return slot(api.HostRegisterButton);
    case idHostCreateWindow: return slot(api.HostCreateWindow);
    case idHostCloseWindow: return slot(api.HostCloseWindow);
    case idHostShowModalWindow: return slot(api.HostShowModalWindow);
    case idHostDefWindowProc: return slot(api.HostDefWindowProc);
    case idHostPaintWindow: return slot(api.HostPaintWindow);
    case idHostCreateRadioButton: return slot(api.HostCreateRadioButton);
    case idHostRadioGroupClick: return slot(api.HostRadioGroupClick);
    case idHostTrackMouse: return slot(api.HostTrackMouse);
    case idHostAddMove: return slot(api.HostAddMove);
    case idHostStepForward: return slot(api.HostStepForward);
    case idHostStepBack: return slot(api.HostStepBack);
    case idHostCurrentNode: return slot(api.HostCurrentNode);
    case idHostRefreshViews: return slot(api.HostRefreshViews);
    case idHostGoToPly: return slot(api.HostGoToPly);
    case idHostInSideLine: return slot(api.HostInSideLine);
    case idHostLastPly: return slot(api.HostLastPly);
    case idHostCurrentPly: return slot(api.HostCurrentPly);
    case idHostMoveNumber: return slot(api.HostMoveNumber);
    case idHostSetComment: return slot(api.HostSetComment);
    case idHostResolveMove: return slot(api.HostResolveMove);
    default: return nullptr;
  }
}

void BindHostApi(THostApi& api, THostLookup lookup) {
  for (int32_t id : StartupEntryIds) {
    intptr_t entry = lookup(id);
    std::memcpy(HostApiSlot(api, id), &entry, sizeof(entry));
  }
}
