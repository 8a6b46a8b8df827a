#pragma once
// A counted reference to a picture object, one pointer wide so that records
// holding it keep the byte layout the host expects. Copying adds a reference,
// overwriting or destroying releases one.

#include "host/calling.h"

// The first three slots of every object interface the host and plug-in
// exchange (IUnknown's layout); enough to count references portably.
struct HostUnknown {
  virtual long HOSTCALL QueryInterface(const void* iid, void** object) = 0;
  virtual unsigned long HOSTCALL AddRef() = 0;
  virtual unsigned long HOSTCALL Release() = 0;

 protected:
  ~HostUnknown() = default;
};

class CountedRef {
 public:
  CountedRef() = default;
  // Takes over a reference the caller already holds (as from a loader).
  static CountedRef Adopt(HostUnknown* object) {
    CountedRef r;
    r.object_ = object;
    return r;
  }
  CountedRef(const CountedRef& other) : object_(other.object_) { AddRefObject(); }
  CountedRef(CountedRef&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  CountedRef& operator=(const CountedRef& other) {
    // Add first: assigning a record to itself must not drop its last reference.
    HostUnknown* incoming = other.object_;
    if (incoming) incoming->AddRef();
    ReleaseObject();
    object_ = incoming;
    return *this;
  }
  CountedRef& operator=(CountedRef&& other) noexcept {
    if (this != &other) {
      ReleaseObject();
      object_ = other.object_;
      other.object_ = nullptr;
    }
    return *this;
  }
  ~CountedRef() { ReleaseObject(); }

  void Clear() {
    ReleaseObject();
    object_ = nullptr;
  }
  HostUnknown* Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void AddRefObject() {
    if (object_) object_->AddRef();
  }
  void ReleaseObject() {
    if (object_) object_->Release();
  }

  HostUnknown* object_ = nullptr;
};

static_assert(sizeof(CountedRef) == sizeof(void*), "records keep one pointer per picture");
