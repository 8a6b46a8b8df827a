#pragma once
// Dynamic arrays that cross the host boundary: a pointer to element 0, with the
// length at pointer - 4 and a reference count at pointer - 8; null is empty.
// Whoever allocates an array frees it; the other side only reads and writes
// elements in place.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// Elements must survive being moved as bytes (plain data, or the counted
// references of counted_ref.h); all-zero bytes must be a valid empty element.
template <class T>
class HostArray {
 public:
  HostArray() = default;
  explicit HostArray(T* first) : data_(first) {}

  int32_t Length() const { return data_ ? header()->Length : 0; }
  T* Data() const { return data_; }
  T& operator[](int32_t i) const { return data_[i]; }
  T* begin() const { return data_; }
  T* end() const { return data_ + Length(); }

  // New elements are zero-filled, kept ones keep their contents, dropped ones
  // are destroyed. Length 0 frees the block.
  void SetLength(int32_t n) {
    if (n <= 0) {
      Free();
      return;
    }
    int32_t old = Length();
    for (int32_t i = n; i < old; ++i) data_[i].~T();
    Header* h = static_cast<Header*>(std::realloc(data_ ? header() : nullptr, sizeof(Header) + sizeof(T) * n));
    if (!h) throw std::bad_alloc();
    if (n > old) std::memset(static_cast<void*>(reinterpret_cast<T*>(h + 1) + old), 0, sizeof(T) * (n - old));
    h->RefCount = 1;
    h->Length = n;
    data_ = reinterpret_cast<T*>(h + 1);
  }

  void Free() {
    if (!data_) return;
    for (T& e : *this) e.~T();
    std::free(header());
    data_ = nullptr;
  }

 private:
  // Eight bytes keep the elements aligned for any element type used here.
  struct Header {
    int32_t RefCount;
    int32_t Length;
  };
  static_assert(sizeof(Header) == 8, "count at -8, length at -4");

  Header* header() const { return reinterpret_cast<Header*>(data_) - 1; }

  T* data_ = nullptr;
};

static_assert(sizeof(HostArray<int32_t>) == sizeof(void*), "a host array is one pointer");

// An array the plug-in makes and lends to the host: freed exactly once, when
// its owner goes; moving hands it on, copying is not allowed.
template <class T>
class OwnedHostArray {
 public:
  OwnedHostArray() = default;
  ~OwnedHostArray() { array_.Free(); }
  OwnedHostArray(const OwnedHostArray&) = delete;
  OwnedHostArray& operator=(const OwnedHostArray&) = delete;
  OwnedHostArray(OwnedHostArray&& other) noexcept : array_(other.array_) { other.array_ = HostArray<T>(); }
  OwnedHostArray& operator=(OwnedHostArray&& other) noexcept {
    if (this != &other) {
      array_.Free();
      array_ = other.array_;
      other.array_ = HostArray<T>();
    }
    return *this;
  }

  HostArray<T>& operator*() { return array_; }
  const HostArray<T>& operator*() const { return array_; }
  HostArray<T>* operator->() { return &array_; }
  const HostArray<T>* operator->() const { return &array_; }

 private:
  HostArray<T> array_;
};
