#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugcommon/option_group.h"

namespace {

// What the host was asked, in order, with the options' contents at that time.
struct HostLog {
  std::vector<std::string> Events;
  std::vector<TComboInf> Created;
  TComboInf* ClickedGroup = nullptr;
  int32_t ClickedValue = 0;
};
HostLog Log;

void HOSTCALL FakeCreateRadioButton(TComboInf* option, int32_t x, int32_t y, THostWnd parent) {
  Log.Events.push_back("mark " + std::to_string(x) + "," + std::to_string(y) + " " +
                       std::to_string(reinterpret_cast<intptr_t>(parent)));
  Log.Created.push_back(*option);
}

void HOSTCALL FakeRadioGroupClick(TComboInf* group, int32_t value) {
  Log.ClickedGroup = group;
  Log.ClickedValue = value;
}

THostWnd FakeWindow(intptr_t n) { return reinterpret_cast<THostWnd>(n); }

class OptionGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log = HostLog{};
    api.HostCreateRadioButton = FakeCreateRadioButton;
    api.HostRadioGroupClick = FakeRadioGroupClick;
  }
  void Make(int32_t count, int32_t selected) { MakeIn(owner, count, selected, FakeWindow(7)); }

  void MakeIn(TOptionGroup& made, int32_t count, int32_t selected, THostWnd parent) {
    made.Make(count, selected, api, [parent](int32_t i) {
      Log.Events.push_back("place " + std::to_string(i));
      return TOptionPlace{10, 20 + 25 * i, parent};
    });
  }

  std::vector<int> States() const {
    std::vector<int> states;
    for (const TComboInf& option : group) states.push_back(option.State);
    return states;
  }

  THostApi api;
  TOptionGroup owner;
  TComboGroup& group = owner.Options();
};

TEST_F(OptionGroupTest, NewGroupHasOneChosenOptionAndTheHostMakesEveryMarkInOrder) {
  Make(3, 1);
  ASSERT_EQ(group.Length(), 3);
  EXPECT_EQ(States(), (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(Log.Events, (std::vector<std::string>{"place 0", "mark 10,20 7", "place 1", "mark 10,45 7", "place 2",
                                                  "mark 10,70 7"}));
  ASSERT_EQ(Log.Created.size(), 3u);
  for (const TComboInf& option : Log.Created) {
    EXPECT_EQ(option.Wnd, nullptr);
    EXPECT_EQ(option.OnClick, OptionGroupClick);
    EXPECT_EQ(option.Enabled, 1);
    const uint8_t zeros[3] = {};
    EXPECT_EQ(std::memcmp(option.Padding1, zeros, 3), 0);
    EXPECT_EQ(std::memcmp(option.Padding2, zeros, 3), 0);
  }
}

TEST_F(OptionGroupTest, ChosenOptionOutOfRangeFallsToTheFirst) {
  for (int32_t selected : {-1, 3, 7}) {
    Make(3, selected);
    EXPECT_EQ(States(), (std::vector<int>{1, 2, 2})) << "selected " << selected;
  }
}

TEST_F(OptionGroupTest, RemadeGroupKeepsItsWindowsAndChoosesAfresh) {
  Make(3, 2);
  for (intptr_t i = 0; i < 3; ++i) group[i].Wnd = FakeWindow(100 + i);  // as the host does
  group[0].State = osSelected;
  group[2].State = osNotSelected;
  Make(3, 1);
  EXPECT_EQ(States(), (std::vector<int>{2, 1, 2}));
  for (intptr_t i = 0; i < 3; ++i) EXPECT_EQ(group[i].Wnd, FakeWindow(100 + i));
}

TEST_F(OptionGroupTest, LongerGroupZeroFillsOnlyTheNewOptions) {
  Make(2, 0);
  group[0].Wnd = FakeWindow(100);
  Make(3, 0);
  EXPECT_EQ(group[0].Wnd, FakeWindow(100));
  EXPECT_EQ(group[2].Wnd, nullptr);
  EXPECT_EQ(group[2].OnClick, OptionGroupClick);
}

TEST_F(OptionGroupTest, ClickPassesTheHostsValueBackWithTheGroup) {
  Make(3, 0);
  OptionGroupClick(0x12345678);
  EXPECT_EQ(Log.ClickedGroup, group.Data());
  EXPECT_EQ(Log.ClickedValue, 0x12345678);
}

TEST_F(OptionGroupTest, TwoLiveGroupsEachGetTheClicksOfTheirOwnMarks) {
  TOptionGroup settings;
  Make(3, 0);
  MakeIn(settings, 2, 0, FakeWindow(8));
  // The host's marks, as it names them in its clicks.
  for (intptr_t i = 0; i < 3; ++i) group[i].Wnd = FakeWindow(100 + i);
  for (intptr_t i = 0; i < 2; ++i) settings.Options()[i].Wnd = FakeWindow(200 + i);
  OptionGroupClick(101);
  EXPECT_EQ(Log.ClickedGroup, group.Data());
  EXPECT_EQ(Log.ClickedValue, 101);
  OptionGroupClick(200);
  EXPECT_EQ(Log.ClickedGroup, settings.Options().Data());
  // A value that names no mark belongs to the group on top, the one made last.
  OptionGroupClick(1);
  EXPECT_EQ(Log.ClickedGroup, settings.Options().Data());
}

TEST_F(OptionGroupTest, AGoneGroupGetsNoMoreClicks) {
  Make(2, 0);
  {
    TOptionGroup dialog;
    MakeIn(dialog, 2, 1, FakeWindow(8));
  }
  OptionGroupClick(5);
  EXPECT_EQ(Log.ClickedGroup, group.Data());
}

TEST_F(OptionGroupTest, SelectedIsReadBackFromTheStatesTheHostSets) {
  Make(3, 2);
  EXPECT_EQ(owner.Selected(), 2);
  group[2].State = osNotSelected;
  group[0].State = osSelected;
  EXPECT_EQ(owner.Selected(), 0);
  group[0].State = osNotSelected;
  EXPECT_EQ(owner.Selected(), -1);
}

// A host that lacks the entries: the group is still set up for the window to
// read back, the host is asked nothing, and a click goes nowhere.
TEST_F(OptionGroupTest, HostWithoutOptionEntriesIsNeverCalled) {
  const struct {
    const char* name;
    THostCreateRadioButton create;
    THostRadioGroupClick click;
    std::vector<std::string> events;
  } cases[] = {
      {"neither", nullptr, nullptr, {}},
      {"no marks", nullptr, FakeRadioGroupClick, {}},
      {"no clicks", FakeCreateRadioButton, nullptr, {"place 0", "mark 10,20 7", "place 1", "mark 10,45 7"}},
  };
  for (const auto& c : cases) {
    Log = HostLog{};
    api.HostCreateRadioButton = c.create;
    api.HostRadioGroupClick = c.click;
    Make(2, 1);
    EXPECT_EQ(States(), (std::vector<int>{2, 1})) << c.name;
    EXPECT_EQ(Log.Events, c.events) << c.name;
    OptionGroupClick(1);
    EXPECT_EQ(Log.ClickedGroup, c.click ? group.Data() : nullptr) << c.name;
  }
}

}  // namespace
