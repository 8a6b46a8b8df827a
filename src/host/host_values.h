#pragma once
// The host's second-level values: addresses of host variables, asked for and
// read at the moment of use, never kept. A host without the resolver or the
// value gives null, and reading through null gives the fallback.

#include "host/host_api.h"

template <class T>
T* HostStyleValue(const THostApi& api, TStyleId id) {
  return api.HostGetStyleValue ? reinterpret_cast<T*>(api.HostGetStyleValue(id)) : nullptr;
}

template <class T>
T* HostStateValue(const THostApi& api, TStateId id) {
  return api.HostGetStateValue ? reinterpret_cast<T*>(api.HostGetStateValue(id)) : nullptr;
}

template <class T>
T ReadHostValue(const T* value, T fallback = T()) {
  return value ? *value : fallback;
}
