// Each host-made window's state: bound on the first message, kept while any
// handling of the window is on the stack, freed after its destruction. Run
// with sanitizers, a state freed too early is a use after free.

#include "plugcommon/window_registry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

THostWnd Handle(uintptr_t n) { return reinterpret_cast<THostWnd>(n * 16); }

// A state that counts its destructions and has something to read.
class TProbe final : public TWindowState {
 public:
  explicit TProbe(int& frees) : frees_(frees) {}
  ~TProbe() override { ++frees_; }
  int Entries = 0;

 private:
  int& frees_;
};

class WindowRegistryTest : public ::testing::Test {
 protected:
  // A window procedure's shape: the handling runs with the window's state held.
  void Message(THostWnd window, const std::function<void(TProbe*)>& handle) {
    const TWindowRegistry::TDispatch dispatch(registry_, window);
    TProbe* probe = static_cast<TProbe*>(dispatch.State());
    if (probe) ++probe->Entries;
    handle(probe);
  }
  std::unique_ptr<TProbe> NewProbe() { return std::make_unique<TProbe>(frees_); }

  TWindowRegistry registry_;
  int frees_ = 0;
};

TEST_F(WindowRegistryTest, TheAwaitedStateGoesToTheFirstUnknownWindowOnly) {
  registry_.Await(NewProbe());
  TProbe* bound = nullptr;
  Message(Handle(1), [&](TProbe* p) { bound = p; });
  ASSERT_NE(bound, nullptr);
  EXPECT_EQ(bound->Window, Handle(1));
  Message(Handle(2), [](TProbe* p) { EXPECT_EQ(p, nullptr); });
  Message(Handle(1), [&](TProbe* p) { EXPECT_EQ(p, bound); });
  EXPECT_EQ(bound->Entries, 2);
  EXPECT_EQ(registry_.Find(Handle(1)), bound);
  EXPECT_EQ(registry_.Find(Handle(2)), nullptr);
}

TEST_F(WindowRegistryTest, ClosedFromInsideItsOwnHandlingTheStateLivesUntilTheHandlingReturns) {
  registry_.Await(NewProbe());
  Message(Handle(1), [&](TProbe* outer) {
    // The walk closes the window on Enter: the host destroys it at once, and
    // its last message comes while the key's handling is still running.
    Message(Handle(1), [&](TProbe* last) {
      ASSERT_EQ(last, outer);
      Message(Handle(1), [&](TProbe*) { registry_.Destroyed(Handle(1)); });
      EXPECT_EQ(frees_, 0);
      ++last->Entries;
    });
    EXPECT_EQ(frees_, 0);
    EXPECT_EQ(outer->Entries, 4);
    EXPECT_TRUE(registry_.Windows().empty());
  });
  EXPECT_EQ(frees_, 1);
  EXPECT_EQ(registry_.Find(Handle(1)), nullptr);
  Message(Handle(1), [](TProbe* p) { EXPECT_EQ(p, nullptr); });
}

TEST_F(WindowRegistryTest, DestroyedOutsideAnyHandlingTheStateGoesAtOnce) {
  registry_.Await(NewProbe());
  Message(Handle(1), [](TProbe*) {});
  registry_.Destroyed(Handle(1));
  EXPECT_EQ(frees_, 1);
  EXPECT_EQ(registry_.Find(Handle(1)), nullptr);
}

TEST_F(WindowRegistryTest, AHostThatSentNoMessageGetsTheStateBoundAfterItsCreateCall) {
  registry_.Await(NewProbe());
  registry_.BindAwaited(Handle(3));
  ASSERT_NE(registry_.Find(Handle(3)), nullptr);
  EXPECT_EQ(registry_.Find(Handle(3))->Window, Handle(3));
  EXPECT_EQ(registry_.Windows(), std::vector<THostWnd>{Handle(3)});
  // Nothing awaits now: a later unknown window stays unbound.
  Message(Handle(4), [](TProbe* p) { EXPECT_EQ(p, nullptr); });
}

TEST_F(WindowRegistryTest, AStateNoWindowTookIsDroppedWhenTheHostMadeNone) {
  registry_.Await(NewProbe());
  registry_.BindAwaited(nullptr);
  EXPECT_EQ(frees_, 1);
  Message(Handle(1), [](TProbe* p) { EXPECT_EQ(p, nullptr); });
}

TEST_F(WindowRegistryTest, EachWindowKeepsItsOwnStateAndClearFreesThemAll) {
  registry_.Await(NewProbe());
  Message(Handle(1), [](TProbe*) {});
  registry_.Await(NewProbe());
  Message(Handle(2), [](TProbe*) {});
  EXPECT_NE(registry_.Find(Handle(1)), registry_.Find(Handle(2)));
  registry_.Destroyed(Handle(1));
  EXPECT_EQ(frees_, 1);
  EXPECT_NE(registry_.Find(Handle(2)), nullptr);
  registry_.Clear();
  EXPECT_EQ(frees_, 2);
}

}  // namespace
