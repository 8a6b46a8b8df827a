#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "faulty_files.h"
#include "settings/settings_file.h"
#include "settings/settings_system.h"
#include "temp_folder.h"

// Beside TWindowPlace, where the test macros look for them.
static bool operator==(const TWindowPlace& a, const TWindowPlace& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

static void PrintTo(const TWindowPlace& p, std::ostream* os) {
  *os << "{" << p.Left << ", " << p.Top << ", " << p.Width << " x " << p.Height << "}";
}

namespace {

namespace fs = std::filesystem;

// A screen and folders the test decides.
class FakeSystem : public TSettingsSystem {
 public:
  std::string Host;
  std::string Profile;
  TScreenRect Area{0, 0, 1920, 1040};
  std::vector<TScreenRect> Monitors{{0, 0, 1920, 1080}};

  std::string HostFolder() override { return Host; }
  std::string ProfileFolder() override { return Profile; }
  void MakeFolder(const std::string& path) override { RealSettingsSystem().MakeFolder(path); }
  TScreenRect WorkArea() override { return Area; }
  bool OnSomeMonitor(int64_t left, int64_t top, int64_t right, int64_t bottom) override {
    return std::any_of(Monitors.begin(), Monitors.end(), [&](const TScreenRect& m) {
      return left < m.Right && right > m.Left && top < m.Bottom && bottom > m.Top;
    });
  }
};

// Sets an environment variable for one test, as the platform's own calls see it.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~EnvVar() { Set(old_.empty() ? nullptr : old_.c_str()); }

 private:
  void Set(const char* value) {
#ifdef _WIN32
    SetEnvironmentVariableA(name_, value);
#else
    if (value) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
#endif
  }
  const char* name_;
  std::string old_;
};

const Bytes ExampleBytes{0, 0, 0, 0x64, 0, 0, 0, 0x32, 0, 0, 1, 0x90, 0, 0, 1, 0x90, 2};
const TWindowPlace ExamplePlace{100, 50, 400, 400};

Bytes Encode(const TWindowPlace& place, uint8_t policy) {
  Bytes bytes;
  for (int32_t v : {place.Left, place.Top, place.Width, place.Height}) {
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> shift));
  }
  bytes.push_back(policy);
  return bytes;
}

struct Loaded {
  TWindowPlace Place;
  TCommentPolicy Policy = cpAsk;
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root.Path() / "host");
    fs::create_directories(root.Path() / "profile");
    system.Host = (root.Path() / "host" / "").string();
    system.Profile = (root.Path() / "profile").string();
    UseSettingsSystem(&system);
  }
  void TearDown() override { UseSettingsSystem(nullptr); }

  std::string HostFile() const { return system.Host + SettingsFileName; }
  std::string ProfileFile() const { return (fs::path(system.Profile) / ProfileSubfolder / SettingsFileName).string(); }
  void PutProfileFile(const Bytes& bytes) {
    fs::create_directories(fs::path(ProfileFile()).parent_path());
    WriteAll(ProfileFile(), bytes);
  }
  // A host folder in which no file can be made.
  void HostNotWritable() { system.Host = (root.Path() / "missing" / "").string(); }

  // What the first run of the command after loading the plug-in finds.
  static Loaded FirstRun() {
    Loaded run;
    PlaceDecisionWindow(run.Place, run.Policy);
    return run;
  }

  TempFolder root;
  FakeSystem system;
  TFaultyFiles files;
};

TEST_F(SettingsTest, WithoutFileTheWindowIsCentredOnTheWorkAreasFarEdges) {
  const struct {
    TScreenRect area;
    int32_t left, top;
  } cases[] = {
      {{0, 0, 1920, 1040}, 760, 320},  {{100, 0, 1920, 1040}, 760, 320},  // task bar on the left does not shift it
      {{0, 60, 1920, 1040}, 760, 320}, {{0, 0, 1919, 1039}, 759, 319},
      {{0, 0, 399, 200}, 0, -100},  // (399 - 400) / 2 truncates toward zero
  };
  for (const auto& c : cases) {
    system.Area = c.area;
    const Loaded run = FirstRun();
    EXPECT_EQ(run.Place, (TWindowPlace{c.left, c.top, 400, 400})) << "work area right " << c.area.Right;
    EXPECT_EQ(run.Policy, cpAsk);
  }
}

TEST_F(SettingsTest, FileInTheHostFolderIsReadAsStored) {
  WriteAll(HostFile(), ExampleBytes);
  const Loaded run = FirstRun();
  EXPECT_EQ(run.Place, ExamplePlace);
  EXPECT_EQ(run.Policy, cpSkip);
}

TEST_F(SettingsTest, BytesAfterTheSeventeenthAreIgnored) {
  Bytes longer = ExampleBytes;
  longer.insert(longer.end(), {9, 9, 9});
  WriteAll(HostFile(), longer);
  EXPECT_EQ(FirstRun().Place, ExamplePlace);
}

TEST_F(SettingsTest, PlacedWindowIsNotReadAgain) {
  WriteAll(HostFile(), ExampleBytes);
  TWindowPlace place{5, 6, 700, 800};
  TCommentPolicy policy = cpAdd;
  PlaceDecisionWindow(place, policy);
  EXPECT_EQ(place, (TWindowPlace{5, 6, 700, 800}));
  EXPECT_EQ(policy, cpAdd);
}

TEST_F(SettingsTest, SavedFileHoldsExactlySeventeenBigEndianBytes) {
  ASSERT_TRUE(SaveSettings(ExamplePlace, cpSkip));
  EXPECT_EQ(ReadAll(HostFile()), ExampleBytes);
  EXPECT_FALSE(fs::exists(HostFile() + ".tmp"));
  EXPECT_FALSE(fs::exists(ProfileFile()));
}

TEST_F(SettingsTest, HostFolderCopyWinsAndOnlyItIsRewritten) {
  const Bytes profileBytes = Encode({1, 2, 768, 768}, cpAdd);
  WriteAll(HostFile(), ExampleBytes);
  PutProfileFile(profileBytes);
  Loaded run = FirstRun();
  EXPECT_EQ(run.Place, ExamplePlace);
  run.Place.Left = 200;
  ASSERT_TRUE(SaveSettings(run.Place, run.Policy));
  EXPECT_EQ(ReadAll(HostFile())[3], 200);
  EXPECT_EQ(ReadAll(ProfileFile()), profileBytes);
}

TEST_F(SettingsTest, ProfileCopyIsReadAndTheNextSaveMovesToTheHostFolder) {
  PutProfileFile(ExampleBytes);
  const Loaded run = FirstRun();
  EXPECT_EQ(run.Place, ExamplePlace);
  EXPECT_EQ(run.Policy, cpSkip);
  ASSERT_TRUE(SaveSettings({300, 30, 500, 600}, cpAdd));
  EXPECT_EQ(ReadAll(ProfileFile()), ExampleBytes);
  EXPECT_EQ(FirstRun().Place, (TWindowPlace{300, 30, 500, 600}));
}

TEST_F(SettingsTest, UnwritableHostFolderSendsTheFileToANewProfileSubfolder) {
  HostNotWritable();
  ASSERT_FALSE(fs::exists(fs::path(ProfileFile()).parent_path()));
  ASSERT_TRUE(SaveSettings(ExamplePlace, cpSkip));
  EXPECT_EQ(ReadAll(ProfileFile()), ExampleBytes);
  const Loaded run = FirstRun();
  EXPECT_EQ(run.Place, ExamplePlace);
}

TEST_F(SettingsTest, NoProfileFolderCreatedWhileTheHostFolderTakesTheFile) {
  ASSERT_TRUE(SaveSettings(ExamplePlace, cpAsk));
  FirstRun();
  EXPECT_FALSE(fs::exists(fs::path(ProfileFile()).parent_path()));
}

TEST_F(SettingsTest, WindowNeverPlacedWritesNothing) {
  EXPECT_FALSE(SaveSettings(TWindowPlace{}, cpAdd));
  EXPECT_FALSE(fs::exists(HostFile()));
  WriteAll(HostFile(), ExampleBytes);
  EXPECT_FALSE(SaveSettings(TWindowPlace{}, cpAdd));
  EXPECT_EQ(ReadAll(HostFile()), ExampleBytes);
}

TEST_F(SettingsTest, NoFolderTakesTheFile) {
  HostNotWritable();
  system.Profile = "";
  EXPECT_FALSE(SaveSettings(ExamplePlace, cpAsk));
  EXPECT_EQ(FirstRun().Place, (TWindowPlace{760, 320, 400, 400}));
}

TEST_F(SettingsTest, PlaceOnAMonitorLeftOfOrAboveThePrimaryOneSurvives) {
  system.Monitors = {{-1920, -300, 0, 780}, {0, 0, 1920, 1080}};
  const TWindowPlace place{-1500, -200, 640, 480};
  ASSERT_TRUE(SaveSettings(place, cpAsk));
  const Bytes stored = ReadAll(HostFile());
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 8), (Bytes{0xFF, 0xFF, 0xFA, 0x24, 0xFF, 0xFF, 0xFF, 0x38}));
  EXPECT_EQ(FirstRun().Place, place);
}

TEST_F(SettingsTest, UnknownPolicyByteIsKeptAndWrittenBack) {
  Bytes bytes = ExampleBytes;
  bytes[16] = 7;
  WriteAll(HostFile(), bytes);
  const Loaded run = FirstRun();
  EXPECT_EQ(static_cast<int>(run.Policy), 7);
  ASSERT_TRUE(SaveSettings(run.Place, run.Policy));
  EXPECT_EQ(ReadAll(HostFile()), bytes);
}

TEST_F(SettingsTest, SizesBelowTheMinimumAreRaisedToIt) {
  const struct {
    Bytes bytes;
    TWindowPlace expected;
  } cases[] = {
      {{}, {0, 0, 300, 300}},                                                                   // empty file
      {{0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 1}, {10, 20, 300, 300}},                                // cut short
      {{0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 1, 0x2B, 0, 0, 1, 0x2C}, {10, 20, 300, 300}},           // 299 x 300
      {{0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 1, 0x2D, 0xFF, 0xFF, 0xFF, 0xFB}, {10, 20, 301, 300}},  // 301 x -5
  };
  for (const auto& c : cases) {
    WriteAll(HostFile(), c.bytes);
    EXPECT_EQ(FirstRun().Place, c.expected) << c.bytes.size() << " bytes";
  }
}

TEST_F(SettingsTest, PlaceOnNoMonitorIsCentredKeepingSizeAndPolicy) {
  const struct {
    TWindowPlace stored;
    TWindowPlace expected;
  } cases[] = {
      {{5000, 100, 500, 400}, {710, 320, 500, 400}},  // monitor since unplugged
      {{-900, 100, 500, 400}, {710, 320, 500, 400}},
      {{NotPlaced, 0, 400, 400}, {760, 320, 400, 400}},  // reaches past the 32-bit range
      {{-499, 100, 500, 400}, {-499, 100, 500, 400}},    // one column still shows
      {{1919, 1079, 500, 400}, {1919, 1079, 500, 400}},
  };
  for (const auto& c : cases) {
    WriteAll(HostFile(), Encode(c.stored, cpAdd));
    const Loaded run = FirstRun();
    EXPECT_EQ(run.Place, c.expected);
    EXPECT_EQ(run.Policy, cpAdd);
  }
}

// The calls that change files, without repeats of one call in a row (the
// byte file may write a block in pieces).
std::vector<std::string> Steps(const std::vector<std::string>& calls) {
  std::vector<std::string> steps;
  for (const std::string& call : calls)
    if (steps.empty() || steps.back() != call) steps.push_back(call);
  return steps;
}

// The old file is replaced only once the new bytes are on the disk: written,
// flushed and closed, in that order, before the replace; and when it must be
// rewritten where it stands, it is cut and flushed after the writing.
TEST_F(SettingsTest, SavingWritesFlushesAndClosesBeforeTheReplace) {
  WriteAll(HostFile(), ExampleBytes);
  const std::string temp = HostFile() + ".tmp";
  files.Calls.clear();
  ASSERT_TRUE(SaveSettings({1, 2, 500, 500}, cpAdd));
  EXPECT_EQ(Steps(files.Calls), (std::vector<std::string>{"write " + temp, "flush " + temp, "close " + temp,
                                                          "replace " + temp + " " + HostFile()}));
  files.FailReplaces(1);
  files.Calls.clear();
  ASSERT_TRUE(SaveSettings({3, 4, 500, 500}, cpSkip));
  EXPECT_EQ(Steps(files.Calls),
            (std::vector<std::string>{"write " + temp, "flush " + temp, "close " + temp,
                                      "replace " + temp + " " + HostFile(), "remove " + temp, "write " + HostFile(),
                                      "size " + HostFile(), "flush " + HostFile(), "close " + HostFile()}));
}

TEST_F(SettingsTest, FailedWriteLeavesThePreviousFileWhole) {
  WriteAll(HostFile(), ExampleBytes);
  files.FailWrites(0, 1000);
  EXPECT_FALSE(SaveSettings({1, 2, 500, 500}, cpAdd));
  EXPECT_EQ(ReadAll(HostFile()), ExampleBytes);
  EXPECT_FALSE(fs::exists(HostFile() + ".tmp"));
  EXPECT_FALSE(fs::exists(ProfileFile()));
  EXPECT_FALSE(fs::exists(ProfileFile() + ".tmp"));
  EXPECT_EQ(FirstRun().Place, ExamplePlace);
}

// Each way the new file cannot take the old one's place, with an old file of
// 40 bytes: it is rewritten where it stands, cut to 17 bytes, and the next
// load reads what was saved.
TEST_F(SettingsTest, OldFileThatCannotBeReplacedIsRewrittenInPlace) {
  const std::string temp = HostFile() + ".tmp";
  const struct {
    const char* name;
    void (*arrange)(TFaultyFiles& files, const std::string& temp);
  } cases[] = {
      {"replace fails", [](TFaultyFiles& f, const std::string&) { f.FailReplaces(1); }},
      {"no temporary file can be made", [](TFaultyFiles&, const std::string& t) { fs::create_directory(t); }},
      {"temporary file not written", [](TFaultyFiles& f, const std::string&) { f.FailWrites(0, 1); }},
  };
  const TWindowPlace saved{-7, 2, 500, 600};
  for (const auto& c : cases) {
    Bytes old = Encode(ExamplePlace, cpSkip);
    old.resize(40, 0x55);
    WriteAll(HostFile(), old);
    c.arrange(files, temp);
    ASSERT_TRUE(SaveSettings(saved, cpAdd)) << c.name;
    EXPECT_EQ(ReadAll(HostFile()), Encode(saved, cpAdd)) << c.name;
    EXPECT_FALSE(fs::is_regular_file(temp)) << c.name;
    EXPECT_FALSE(fs::exists(ProfileFile())) << c.name;
    const Loaded run = FirstRun();
    EXPECT_EQ(run.Place, saved) << c.name;
    EXPECT_EQ(run.Policy, cpAdd) << c.name;
    files.FailWrites(0, 0);
    files.FailReplaces(0);
    fs::remove_all(temp);
  }
}

// The old file would be read first, so a copy in the profile would be lost:
// the save says so instead.
TEST_F(SettingsTest, OldFileThatCanNeitherBeReplacedNorRewrittenIsReportedUnsaved) {
  WriteAll(HostFile(), ExampleBytes);
  files.FailReplaces(1);
  files.FailWrites(1, 1);  // the temporary file is written, the old one is not
  EXPECT_FALSE(SaveSettings({1, 2, 500, 500}, cpAdd));
  EXPECT_EQ(ReadAll(HostFile()), ExampleBytes);
  EXPECT_FALSE(fs::exists(HostFile() + ".tmp"));
  EXPECT_FALSE(fs::exists(ProfileFile()));
  EXPECT_EQ(FirstRun().Place, ExamplePlace);
}

#ifdef _WIN32
// A program that holds the old file open without delete sharing (a scanner, a
// sync tool, a second host) keeps the new file from taking its place.
TEST_F(SettingsTest, FileHeldOpenByAnotherProgramIsRewrittenInPlace) {
  Bytes old = ExampleBytes;
  old.resize(40, 0x55);
  WriteAll(HostFile(), old);
  const HANDLE held = CreateFileA(HostFile().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const std::string probe = HostFile() + ".probe";
  WriteAll(probe, ExampleBytes);
  const bool replaceable = MoveFileExA(probe.c_str(), HostFile().c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
  const TWindowPlace saved{1, 2, 500, 600};
  const bool ok = SaveSettings(saved, cpAdd);
  CloseHandle(held);
  ASSERT_FALSE(replaceable) << "the held file could be replaced";
  ASSERT_TRUE(ok);
  EXPECT_EQ(ReadAll(HostFile()), Encode(saved, cpAdd));
  EXPECT_FALSE(fs::exists(HostFile() + ".tmp"));
  EXPECT_FALSE(fs::exists(ProfileFile()));
  EXPECT_EQ(FirstRun().Place, saved);
}
#endif

TEST_F(SettingsTest, FileThatCannotBeReplacedLeavesNoTemporaryBehind) {
  fs::create_directory(HostFile());  // a folder where the file should be
  ASSERT_TRUE(SaveSettings(ExamplePlace, cpSkip));
  EXPECT_FALSE(fs::exists(HostFile() + ".tmp"));
  EXPECT_EQ(ReadAll(ProfileFile()), ExampleBytes);
  const Loaded run = FirstRun();
  EXPECT_EQ(run.Place, ExamplePlace);
  EXPECT_EQ(run.Policy, cpSkip);
}

TEST(FolderOfTest, KeepsEverythingUpToTheLastSeparator) {
  const std::string s(1, PathSeparator);
  const struct {
    std::string path, folder;
  } cases[] = {
      {"", ""},
      {"host.exe", ""},  // no folder: not the current one
      {s + "host.exe", s},
      {"a" + s + "b" + s + "host.exe", "a" + s + "b" + s},
      {"a" + s + "b" + s, "a" + s + "b" + s},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;
}

TEST(RealSettingsSystemTest, HostFolderIsTheFolderOfTheRunningExecutable) {
  const std::string folder = RealSettingsSystem().HostFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), PathSeparator);
  EXPECT_TRUE(fs::exists(folder + "settings_test") || fs::exists(folder + "settings_test.exe")) << folder;
}

TEST(RealSettingsSystemTest, LongProfilePathIsExpandedWhole) {
  TempFolder root;
  fs::path profile = root.Path();
  while (profile.string().size() < 150) profile /= "a_rather_long_folder_name";
  fs::create_directories(profile);
  EnvVar env("USERPROFILE", profile.string().c_str());
  EXPECT_EQ(RealSettingsSystem().ProfileFolder(), profile.string());

  FakeSystem system;  // host folder where nothing can be written, real profile
  system.Host = (root.Path() / "missing" / "").string();
  system.Profile = RealSettingsSystem().ProfileFolder();
  UseSettingsSystem(&system);
  const bool saved = SaveSettings(ExamplePlace, cpSkip);
  UseSettingsSystem(nullptr);
  ASSERT_TRUE(saved);
  EXPECT_EQ(ReadAll((profile / ProfileSubfolder / SettingsFileName).string()), ExampleBytes);
}

TEST(RealSettingsSystemTest, UnsetProfileVariableGivesNoProfileFolder) {
  EnvVar env("USERPROFILE", nullptr);
  EXPECT_EQ(RealSettingsSystem().ProfileFolder(), "");
}

TEST(RealSettingsSystemTest, MakeFolderCreatesTheLastLevelAndAcceptsAnExistingOne) {
  TempFolder root;
  const std::string path = root.File("made");
  RealSettingsSystem().MakeFolder(path);
  EXPECT_TRUE(fs::is_directory(path));
  RealSettingsSystem().MakeFolder(path);
  EXPECT_TRUE(fs::is_directory(path));
}

TEST(RealSettingsSystemTest, MonitorsShowTheWorkAreaButNotFarOffPlaces) {
  TSettingsSystem& real = RealSettingsSystem();
  const TScreenRect area = real.WorkArea();
  ASSERT_LT(area.Left, area.Right);
  ASSERT_LT(area.Top, area.Bottom);
  EXPECT_TRUE(real.OnSomeMonitor(area.Left, area.Top, area.Left + 100, area.Top + 100));
  EXPECT_FALSE(real.OnSomeMonitor(-100000, -100000, -99000, -99000));
  EXPECT_FALSE(real.OnSomeMonitor(INT32_MAX, 0, int64_t{INT32_MAX} + 400, 400));
}

}  // namespace
