// Screenshots as PNG: the bytes a reference encoder (zlib, no compression) gives.

#include <gtest/gtest.h>

#include "hostsim/core/png_file.h"

namespace hostsim {
namespace {

TEST(PngFile, TwoByTwoPixelsEncodeAsTheReferenceDoes) {
  std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  const char expected[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02"
      "\x00\x00\x00\xfd\xd4\x9a\x73\x00\x00\x00\x19\x49\x44\x41\x54\x78\x01\x01\x0e\x00\xf1\xff\x00\xff\x00\x00"
      "\x00\xff\x00\x00\x00\x00\xff\xff\xff\xff\x1f\xee\x05\xfb\xde\xdd\xec\x2b\x00\x00\x00\x00\x49\x45\x4e\x44"
      "\xae\x42\x60\x82";
  EXPECT_EQ(EncodePng(2, 2, rgb), std::string(expected, sizeof(expected) - 1));
}

TEST(PngFile, ImagesLargerThanOneStoredBlockAreSplit) {
  // 200 x 120 RGB is 72,120 bytes of rows: two stored blocks, the first full.
  std::vector<uint8_t> rgb(200 * 120 * 3, 7);
  std::string png = EncodePng(200, 120, rgb);
  size_t idat = png.find("IDAT");
  ASSERT_NE(idat, std::string::npos);
  const unsigned char* block = reinterpret_cast<const unsigned char*>(png.data()) + idat + 4 + 2;
  EXPECT_EQ(block[0], 0) << "first block is not the last";
  EXPECT_EQ(block[1] | (block[2] << 8), 65535);
  EXPECT_EQ(Crc32("IEND"), 0xAE426082u);
}

}  // namespace
}  // namespace hostsim
