#include "host/host_api.h"

#include <cstring>

void** HostApiSlot(THostApi& api, int32_t id) {
  switch (id) {
#define CG_ENTRY_SLOT(number, name, type)                                             \
  case number:                                                                        \
    static_assert(sizeof(api.name) == sizeof(void*), "entries are one pointer wide"); \
    return reinterpret_cast<void**>(&api.name);
    CG_HOST_ENTRIES(CG_ENTRY_SLOT)
#undef CG_ENTRY_SLOT
    default: return nullptr;
  }
}

intptr_t HostApiEntry(const THostApi& api, int32_t id) {
  void** slot = HostApiSlot(const_cast<THostApi&>(api), id);
  intptr_t entry = 0;
  if (slot) std::memcpy(&entry, slot, sizeof(entry));
  return entry;
}

void BindHostApi(THostApi& api, THostLookup lookup) {
  for (int32_t id : StartupEntryIds) {
    intptr_t entry = lookup(id);
    std::memcpy(HostApiSlot(api, id), &entry, sizeof(entry));
  }
}
