#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "btfile/bytefile.h"
#include "faulty_files.h"
#include "temp_folder.h"

namespace {

class ByteFileTest : public ::testing::Test {
 protected:
  TFaultyFiles files;

  std::string Name(const char* name = "data.bin") const { return folder.File(name); }

  static Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
  }

  TempFolder folder;
};

TEST_F(ByteFileTest, SeventeenBytesOfSettingsGoToTheFileExactly) {
  {
    bytefile f(Name().c_str(), false);
    ASSERT_FALSE(f.IoFailed());
    for (int32_t v : {100, 50, 400, 400}) f.WriteInt(v);
    f.WriteByte(2);
  }
  EXPECT_EQ(ReadAll(Name()), (Bytes{0, 0, 0, 0x64, 0, 0, 0, 0x32, 0, 0, 1, 0x90, 0, 0, 1, 0x90, 2}));
}

// Rewriting a file in place: what lay past the last byte written is gone,
// also when that byte is in a later block than the file's first.
TEST_F(ByteFileTest, TruncateEndsTheFileAfterTheLastByteWritten) {
  for (int32_t keep : {17, bytefile::BlockSize + 3}) {
    SCOPED_TRACE(keep);
    const Bytes old = Pattern(size_t(3 * bytefile::BlockSize));
    WriteAll(Name(), old);
    bytefile f(Name().c_str(), true);
    for (int32_t i = 0; i < keep - 1; ++i) f.ReadByte();
    f.WriteByte(0xEE);
    EXPECT_TRUE(f.Truncate());
    EXPECT_TRUE(f.Flush());
    EXPECT_TRUE(f.Close());
    Bytes expected(old.begin(), old.begin() + keep);
    expected.back() = 0xEE;
    EXPECT_EQ(ReadAll(Name()), expected);
  }
}

TEST_F(ByteFileTest, FailedWriteBeforeTruncateIsReported) {
  WriteAll(Name(), Pattern(40));
  bytefile f(Name().c_str(), true);
  f.WriteInt(-1);
  files.FailWrites(0, 1);
  EXPECT_FALSE(f.Truncate());
  EXPECT_FALSE(f.Close());
}

TEST_F(ByteFileTest, IntegersAreBigEndianTwosComplementBothWays) {
  const struct {
    int32_t value;
    Bytes bytes;
  } cases[] = {
      {400, {0x00, 0x00, 0x01, 0x90}},        {-2, {0xFF, 0xFF, 0xFF, 0xFE}},
      {INT32_MIN, {0x80, 0x00, 0x00, 0x00}},  {INT32_MAX, {0x7F, 0xFF, 0xFF, 0xFF}},
      {0x01020304, {0x01, 0x02, 0x03, 0x04}}, {-760, {0xFF, 0xFF, 0xFD, 0x08}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    {
      bytefile f(Name().c_str(), false);
      f.WriteInt(c.value);
    }
    EXPECT_EQ(ReadAll(Name()), c.bytes);
    bytefile f(Name().c_str(), true);
    EXPECT_EQ(f.ReadInt(), c.value);
  }
}

TEST_F(ByteFileTest, EmptyFileOpensAndReadsAsZeros) {
  WriteAll(Name(), {});
  bytefile f(Name().c_str(), true);
  ASSERT_FALSE(f.IoFailed());
  EXPECT_EQ(f.ReadInt(), 0);
  for (int i = 0; i < 3 * bytefile::BlockSize; ++i) ASSERT_EQ(f.ReadByte(), 0) << "byte " << i;
  EXPECT_EQ(f.ReadInt(), 0);
}

TEST_F(ByteFileTest, ShortFileReadsZerosPastItsEnd) {
  WriteAll(Name(), {0, 0, 1, 0x90, 0xAB});
  bytefile f(Name().c_str(), true);
  EXPECT_EQ(f.ReadInt(), 400);
  EXPECT_EQ(f.ReadByte(), 0xAB);
  EXPECT_EQ(f.ReadInt(), 0);
}

TEST_F(ByteFileTest, MissingFileFailsToOpenAndStaysHarmless) {
  const std::string missing = Name("missing.bin");
  {
    bytefile f(missing.c_str(), true);
    EXPECT_TRUE(f.IoFailed());
    for (int i = 0; i < bytefile::BlockSize + 10; ++i) ASSERT_EQ(f.ReadByte(), 0);
    f.WriteInt(12345);
    EXPECT_FALSE(f.Close());
  }
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ByteFileTest, FileInAMissingFolderCannotBeCreated) {
  bytefile f(Name("no_such_folder/data.bin").c_str(), false);
  EXPECT_TRUE(f.IoFailed());
}

TEST_F(ByteFileTest, FullBlockReachesTheFileWhenTheNextByteIsWritten) {
  const Bytes data = Pattern(2049);
  {
    bytefile f(Name().c_str(), false);
    for (size_t i = 0; i < 2048; ++i) f.WriteByte(data[i]);
    EXPECT_EQ(std::filesystem::file_size(Name()), 0u);
    f.WriteByte(data[2048]);
    EXPECT_EQ(ReadAll(Name()), Bytes(data.begin(), data.begin() + 2048));
  }
  EXPECT_EQ(ReadAll(Name()), data);
}

TEST_F(ByteFileTest, ReadsAcrossBlocks) {
  const Bytes data = Pattern(5000);
  WriteAll(Name(), data);
  bytefile f(Name().c_str(), true);
  for (size_t i = 0; i < data.size(); ++i) ASSERT_EQ(f.ReadByte(), data[i]) << "byte " << i;
}

TEST_F(ByteFileTest, ReadingAndClosingWritesNothing) {
  const Bytes data = Pattern(5000);
  WriteAll(Name(), data);
  files.FailWrites(0, 1000);  // any write attempt would show as a failure
  bytefile f(Name().c_str(), true);
  for (size_t i = 0; i < data.size(); ++i) f.ReadByte();
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(ReadAll(Name()), data);
}

TEST_F(ByteFileTest, WritingTheBytesAlreadyThereWritesNothing) {
  WriteAll(Name(), {0, 0, 1, 0x90});
  files.FailWrites(0, 1000);
  bytefile f(Name().c_str(), true);
  f.WriteInt(400);
  EXPECT_TRUE(f.Close());
}

TEST_F(ByteFileTest, ChangedByteIsWrittenBack) {
  WriteAll(Name(), {0, 0, 1, 0x90});
  {
    bytefile f(Name().c_str(), true);
    f.WriteInt(401);
  }
  EXPECT_EQ(ReadAll(Name()), (Bytes{0, 0, 1, 0x91}));
}

TEST_F(ByteFileTest, WritesOverReadDataLandAtTheirOwnOffset) {
  Bytes data = Pattern(5000);
  WriteAll(Name(), data);
  {
    bytefile f(Name().c_str(), true);
    for (int i = 0; i < 2100; ++i) f.ReadByte();
    f.WriteInt(-2);
  }
  for (size_t i = 2100; i < 2104; ++i) data[i] = 0xFF;
  data[2103] = 0xFE;
  EXPECT_EQ(ReadAll(Name()), data);
}

// The next block starts where the file really ends, not where the reads past
// it got to: what is written then follows the data without a gap.
TEST_F(ByteFileTest, WritingAfterReadingPastTheEndAppendsAtTheEnd) {
  Bytes data = Pattern(3000);
  WriteAll(Name(), data);
  {
    bytefile f(Name().c_str(), true);
    for (int i = 0; i < 2 * bytefile::BlockSize; ++i) f.ReadByte();
    f.WriteByte(0xAA);
  }
  data.push_back(0xAA);
  EXPECT_EQ(ReadAll(Name()), data);
}

TEST_F(ByteFileTest, BlockWriteIsRetriedAfterFailures) {
  const Bytes data = Pattern(2049);
  files.FailWrites(0, 4);
  bytefile f(Name().c_str(), false);
  for (uint8_t b : data) f.WriteByte(b);
  EXPECT_TRUE(f.Close());
  EXPECT_EQ(ReadAll(Name()), data);
}

TEST_F(ByteFileTest, BlockGivenUpAfterFiveFailuresIsReported) {
  files.FailWrites(0, 5);
  bytefile f(Name().c_str(), false);
  for (uint8_t b : Pattern(2049)) f.WriteByte(b);
  EXPECT_TRUE(f.IoFailed());
  EXPECT_FALSE(f.Close());
}

TEST_F(ByteFileTest, FailedFinalWriteIsReported) {
  files.FailWrites(0, 1);
  bytefile f(Name().c_str(), false);
  f.WriteInt(400);
  EXPECT_FALSE(f.IoFailed());  // nothing reached the file yet
  EXPECT_FALSE(f.Close());
  EXPECT_TRUE(f.IoFailed());
}

TEST_F(ByteFileTest, CreatingEmptiesAnExistingFile) {
  WriteAll(Name(), Pattern(100));
  {
    bytefile f(Name().c_str(), false);
    ASSERT_FALSE(f.IoFailed());
    f.WriteByte(9);
  }
  EXPECT_EQ(ReadAll(Name()), Bytes{9});
}

}  // namespace
