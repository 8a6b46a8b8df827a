#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "host/host_api.h"
#include "host_startup_order.h"

namespace {

std::vector<int32_t> asked;

intptr_t HOSTCALL RecordingLookup(int32_t id) {
  asked.push_back(id);
  return 1000 + id;  // a value that tells which id it answered
}

TEST(BindHostApi, AsksEveryEntryOnceInHostOrderAndStoresItUnderItsId) {
  asked.clear();
  THostApi api;
  BindHostApi(api, RecordingLookup);
  EXPECT_EQ(asked, HostStartupOrder);
  for (int32_t id : HostStartupOrder) {
    void* stored = *HostApiSlot(api, id);
    EXPECT_EQ(reinterpret_cast<intptr_t>(stored), 1000 + id) << "id " << id;
  }
  EXPECT_EQ(reinterpret_cast<intptr_t>(api.HostAddMove), 1000 + idHostAddMove);
  EXPECT_EQ(reinterpret_cast<intptr_t>(api.HostGetStateValue), 1000 + idHostGetStateValue);
}

TEST(BindHostApi, EveryStartupIdHasItsOwnSlotAndUnknownIdsNone) {
  THostApi api;
  std::set<void**> slots;
  for (int32_t id : HostStartupOrder) slots.insert(HostApiSlot(api, id));
  EXPECT_EQ(slots.size(), HostStartupOrder.size());
  EXPECT_EQ(slots.count(nullptr), 0u);
  EXPECT_EQ(HostApiSlot(api, 60), nullptr);
  EXPECT_EQ(HostApiSlot(api, 0), nullptr);
}

TEST(BindHostApi, ATableAnswersLikeTheLookupItWasBoundFrom) {
  THostApi api;
  BindHostApi(api, RecordingLookup);
  for (int32_t id : HostStartupOrder) EXPECT_EQ(HostApiEntry(api, id), 1000 + id) << "id " << id;
  EXPECT_EQ(HostApiEntry(api, 60), 0);
  EXPECT_EQ(HostApiEntry(THostApi{}, idHostAddMove), 0);
}

int32_t LengthField(const void* first) {
  int32_t n;
  std::memcpy(&n, static_cast<const char*>(first) - 4, 4);
  return n;
}

int32_t CountField(const void* first) {
  int32_t n;
  std::memcpy(&n, static_cast<const char*>(first) - 8, 4);
  return n;
}

TEST(HostArray, KeepsLengthAndCountInFrontOfTheElements) {
  HostArray<int32_t> a;
  EXPECT_EQ(a.Length(), 0);
  EXPECT_EQ(a.Data(), nullptr);
  a.SetLength(3);
  ASSERT_NE(a.Data(), nullptr);
  EXPECT_EQ(LengthField(a.Data()), 3);
  EXPECT_EQ(CountField(a.Data()), 1);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[2], 0);
  a[0] = 7;
  a[2] = 9;
  a.SetLength(5);  // growing keeps elements and zero-fills the new ones
  EXPECT_EQ(LengthField(a.Data()), 5);
  EXPECT_EQ(a[0], 7);
  EXPECT_EQ(a[2], 9);
  EXPECT_EQ(a[4], 0);
  a.SetLength(0);
  EXPECT_EQ(a.Data(), nullptr);
  EXPECT_EQ(a.Length(), 0);
}

struct FakePicture final : HostUnknown {
  int refs = 1;
  long HOSTCALL QueryInterface(const void*, void**) override { return -1; }
  unsigned long HOSTCALL AddRef() override { return ++refs; }
  unsigned long HOSTCALL Release() override { return --refs; }
};

TEST(CountedRef, CopiesAddAndOverwritesRelease) {
  FakePicture a, b;
  {
    CountedRef ra = CountedRef::Adopt(&a);
    EXPECT_EQ(a.refs, 1);
    CountedRef copy = ra;
    EXPECT_EQ(a.refs, 2);
    copy = ra;  // the same reference again changes nothing
    EXPECT_EQ(a.refs, 2);
    copy = copy;  // NOLINT: self-assignment must not drop the last reference
    EXPECT_EQ(a.refs, 2);
    CountedRef rb = CountedRef::Adopt(&b);
    copy = rb;
    EXPECT_EQ(a.refs, 1);
    EXPECT_EQ(b.refs, 2);
    copy.Clear();
    EXPECT_EQ(b.refs, 1);
    EXPECT_FALSE(copy);
  }
  EXPECT_EQ(a.refs, 0);
  EXPECT_EQ(b.refs, 0);
}

TEST(HostArray, ShrinkingAndFreeingReleaseTheRecordsPictures) {
  FakePicture p;
  TButtonList list;
  list.SetLength(2);
  EXPECT_FALSE(list[1].Picture1);  // zero-filled records hold nothing
  list[0].Picture1 = CountedRef::Adopt(&p);
  p.AddRef();
  list[1].Picture2 = CountedRef::Adopt(&p);
  EXPECT_EQ(p.refs, 2);
  list.SetLength(1);
  EXPECT_EQ(p.refs, 1);
  list.Free();
  EXPECT_EQ(p.refs, 0);
}

}  // namespace
