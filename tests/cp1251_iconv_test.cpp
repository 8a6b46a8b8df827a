// The code page table against the system's own Windows-1251 converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "reader/text_decode.h"

namespace {

// UTF-8 of one Windows-1251 byte as glibc converts it; empty when it has none.
std::string IconvToUtf8(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == iconv_t(-1)) return "<no converter>";
  char in = char(byte);
  char out[8];
  char* inPtr = &in;
  char* outPtr = out;
  size_t inLeft = 1;
  size_t outLeft = sizeof out;
  const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  return r == size_t(-1) ? std::string() : std::string(out, size_t(outPtr - out));
}

// UTF-8 of one UTF-16 unit outside the surrogates.
std::string Utf16UnitToUtf8(char16_t u) {
  if (u < 0x80) return std::string(1, char(u));
  if (u < 0x800) return {char(0xC0 | u >> 6), char(0x80 | (u & 0x3F))};
  return {char(0xE0 | u >> 12), char(0x80 | (u >> 6 & 0x3F)), char(0x80 | (u & 0x3F))};
}

TEST(Cp1251Table, MatchesIconvForEveryByte) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, char(b));
    const std::string system = IconvToUtf8(static_cast<unsigned char>(b));
    const std::string expected = system.empty() ? "\xEF\xBF\xBD" : system;
    EXPECT_EQ(Cp1251ToUtf8(byte), expected) << "byte " << b;
    // The wide text the view shows says the same, in one unit.
    const std::u16string wide = Cp1251ToUtf16(byte);
    ASSERT_EQ(wide.size(), 1u) << "byte " << b;
    EXPECT_EQ(Utf16UnitToUtf8(wide[0]), expected) << "byte " << b;
  }
}

}  // namespace
