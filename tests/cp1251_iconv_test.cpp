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

TEST(Cp1251Table, MatchesIconvForEveryByte) {
  for (int b = 1; b < 256; ++b) {
    const std::string system = IconvToUtf8(static_cast<unsigned char>(b));
    if (system.empty()) {
      EXPECT_EQ(Cp1251ToUtf8(std::string(1, char(b))), "\xEF\xBF\xBD") << "byte " << b;
    } else {
      EXPECT_EQ(Cp1251ToUtf8(std::string(1, char(b))), system) << "byte " << b;
    }
  }
}

}  // namespace
