// The real DLL loaded into the stand-in host.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/host_ids.h"
#include "host/plugin_exports.h"
#include "hostsim/win32/host_lookup_win.h"
#include "hostsim/win32/host_state_win.h"
#include "hostsim/win32/main_window_win.h"
#include "hostsim/win32/plugin_loader_win.h"
#include "host_startup_order.h"
#include "win_pump.h"

namespace {

const wchar_t MenuCaption[] = L"Полуавтоматическая вставка партии...";

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class PluginShell : public ::testing::Test {
 protected:
  void SetUp() override {
    Host() = THostState{};
    CreateMainWindow(GetModuleHandleW(nullptr));
    std::wstring error;
    plugin_ = LoadPlugin(ExeFolder() + L"copy_game.dll", error);
    ASSERT_NE(plugin_.Module, nullptr) << std::string(error.begin(), error.end());
  }
  void TearDown() override {
    UnloadPlugin(plugin_);
    DestroyWindow(Host().MainWindow);
  }

  TLoadedPlugin plugin_;
};

std::vector<std::string> Lookups(const std::vector<std::string>& calls) {
  std::vector<std::string> asked;
  for (const std::string& c : calls)
    if (c.rfind("lookup ", 0) == 0) asked.push_back(c);
  return asked;
}

TEST_F(PluginShell, AsksTheEntriesInHostOrderThenFetchesTheMenuThenRegisters) {
  plugin_.Start(HostLookup);
  std::vector<std::string> expected;
  for (int32_t id : HostStartupOrder) expected.push_back("lookup " + std::to_string(id));
  expected.push_back("HostGetHandle 6");
  expected.push_back("HostRegisterCommand 9");
  EXPECT_EQ(Host().Calls, expected);
}

TEST_F(PluginShell, RegistersItsRecordAndPutsTheItemBeforeHostItem32) {
  plugin_.Start(HostLookup);
  ASSERT_EQ(Host().Commands.size(), 1u);
  const TRegisteredCommand& command = Host().Commands[0];
  EXPECT_EQ(command.Record.Kind, 9);
  EXPECT_EQ(command.Record.Flags, 0);

  std::vector<TMenuItem> items = MenuItems(Host().PluginMenu);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Id, static_cast<UINT>(command.Id));
  EXPECT_EQ(items[0].Caption, MenuCaption);
  EXPECT_EQ(items[1].Id, HostMenuAnchorCommand);
}

TEST_F(PluginShell, PickingTheMenuItemRunsTheRegisteredHandler) {
  plugin_.Start(HostLookup);
  ASSERT_EQ(Host().Commands.size(), 1u);
  EXPECT_EQ(Host().CommandRuns, 0);
  SendMessageW(Host().MainWindow, WM_COMMAND, static_cast<WPARAM>(Host().Commands[0].Id), 0);
  EXPECT_EQ(Host().CommandRuns, 1);
}

TEST_F(PluginShell, AHostWithoutEntriesGetsNothingRegisteredAndSurvives) {
  plugin_.Start(EmptyHostLookup);
  EXPECT_EQ(Lookups(Host().Calls).size(), HostStartupOrder.size());
  EXPECT_EQ(Host().Calls.size(), HostStartupOrder.size()) << "no entry may be called";
  EXPECT_TRUE(Host().Commands.empty());
  EXPECT_EQ(MenuItems(Host().PluginMenu).size(), 1u);
  plugin_.Stop();
}

TEST_F(PluginShell, StartThenStopWithoutACommandWritesNoSettingsAnywhere) {
  // Other tests' walks leave their settings beside the host.
  DeleteFileW((ExeFolder() + L"copy_game.dat").c_str());
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring profile = std::wstring(temp) + L"cg_profile_" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(profile.c_str(), nullptr);
  SetEnvironmentVariableW(L"USERPROFILE", profile.c_str());

  plugin_.Start(HostLookup);
  plugin_.Stop();

  EXPECT_FALSE(Exists(ExeFolder() + L"copy_game.dat"));
  EXPECT_FALSE(Exists(profile + L"\\rudidevavuz"));
  RemoveDirectoryW(profile.c_str());
}

// The build's list of DLLs Windows provides, comma separated.
std::vector<std::string> AllowedImports() {
  std::vector<std::string> names;
  std::string list = CG_ALLOWED_IMPORTS;
  for (size_t at = 0, end; at < list.size(); at = end + 1) {
    end = std::min(list.find(',', at), list.size());
    if (end > at) names.push_back(list.substr(at, end - at));
  }
  return names;
}

// The PE image as mapped: export names and imported DLL names.
struct TImageTables {
  std::vector<std::string> Exports;
  std::vector<std::string> Imports;
};

TImageTables ReadImageTables(HMODULE module) {
  auto base = reinterpret_cast<const BYTE*>(module);
  auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY* dirs = nt->OptionalHeader.DataDirectory;
  TImageTables t;
  auto exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dirs[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
  auto names = reinterpret_cast<const DWORD*>(base + exp->AddressOfNames);
  for (DWORD i = 0; i < exp->NumberOfNames; ++i) t.Exports.push_back(reinterpret_cast<const char*>(base + names[i]));
  auto imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dirs[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
  for (; imp->Name; ++imp) {
    std::string name = reinterpret_cast<const char*>(base + imp->Name);
    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
    t.Imports.push_back(name);
  }
  return t;
}

TEST_F(PluginShell, ExportsExactlyTheTwoEntryPointsUndecoratedAndImportsOnlySystemDlls) {
  TImageTables t = ReadImageTables(plugin_.Module);
  std::sort(t.Exports.begin(), t.Exports.end());
  EXPECT_EQ(t.Exports, (std::vector<std::string>{StartExportName, StopExportName}));
  const std::vector<std::string> system = AllowedImports();
  ASSERT_FALSE(t.Imports.empty());
  for (const std::string& name : t.Imports)
    EXPECT_NE(std::find(system.begin(), system.end(), name), system.end()) << name;
}

}  // namespace
