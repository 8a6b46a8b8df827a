#include <gtest/gtest.h>

#include <string>

#include "reader/text_decode.h"

namespace {

struct DecodeCase {
  const char* bytes;
  TTextEncoding encoding;
  const char* expected;  // Windows-1251 bytes
};

const DecodeCase kDecodes[] = {
    // Valid UTF-8 with Cyrillic: converted.
    {"1.e4 \xD0\x9A\xD1\x80\xD0\xB5\x31", TTextEncoding::Guess, "1.e4 \xCA\xF0\xE5" "1"},
    // Figurines: king, queen, rook, bishop, knight of both colours; pawns dropped.
    {"\xE2\x99\x94\xE2\x99\x95\xE2\x99\x96\xE2\x99\x97\xE2\x99\x98\xE2\x99\x99", TTextEncoding::Guess,
     "\xA2\xA3\xA6\xA5\xA4"},
    {"\xE2\x99\x9A\xE2\x99\x9B\xE2\x99\x9C\xE2\x99\x9D\xE2\x99\x9E\xE2\x99\x9F", TTextEncoding::Guess,
     "\xA2\xA3\xA6\xA5\xA4"},
    {"\xE2\x99\x9F" "e4 \xE2\x99\x98" "f3", TTextEncoding::Guess, "e4 \xA4" "f3"},
    // Punctuation of the upper half: ellipsis, en dash, guillemets, the number sign, no-break space.
    {"12\xE2\x80\xA6 O\xE2\x80\x93O \xC2\xAB\xE2\x84\x96\xC2\xBB\xC2\xA0", TTextEncoding::Guess,
     "12\x85 O\x96O \xAB\xB9\xBB\xA0"},
    // Outside the code page: one "?" per character; a leading byte-order mark is dropped.
    {"\xEF\xBB\xBF\xE4\xB8\xAD\xF0\x9F\x98\x80!", TTextEncoding::Guess, "?" "?!"},
    // Not UTF-8: taken as Windows-1251 as it is.
    {"\xCA\xF0\xE5" "1 \xA4" "f3", TTextEncoding::Guess, "\xCA\xF0\xE5" "1 \xA4" "f3"},
    {"plain ASCII 1.e4", TTextEncoding::Guess, "plain ASCII 1.e4"},
    // The override wins over the guess, both ways.
    {"\xD0\x9A", TTextEncoding::Cp1251, "\xD0\x9A"},
    {"\xCA\xF0 \xD0\x9A", TTextEncoding::Utf8, "?? \xCA"},
    // Malformed sequences under a forced UTF-8: overlong, surrogate, truncated.
    {"\xC0\xAF" "a\xED\xA0\x80" "b\xE2\x99", TTextEncoding::Utf8, "??a???b??"},
};

class DecodeGameTextCases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeGameTextCases, GivesWindows1251) {
  EXPECT_EQ(DecodeGameText(GetParam().bytes, GetParam().encoding), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Inputs, DecodeGameTextCases, ::testing::ValuesIn(kDecodes));

TEST(IsUtf8WithNonAscii, NeedsValidityAndOneNonAsciiCharacter) {
  EXPECT_TRUE(IsUtf8WithNonAscii("\xD0\x9A\xD1\x80"));
  EXPECT_FALSE(IsUtf8WithNonAscii("ascii only"));
  EXPECT_FALSE(IsUtf8WithNonAscii(""));
  EXPECT_FALSE(IsUtf8WithNonAscii("\xD0\x9A\xF0"));            // cut short
  EXPECT_FALSE(IsUtf8WithNonAscii("\xCA\xF0\xE5\x31"));        // Windows-1251 "Кре1"
  EXPECT_FALSE(IsUtf8WithNonAscii("\xF4\x90\x80\x80"));        // beyond U+10FFFF
}

TEST(Cp1251ToUtf8, EveryDefinedByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x98) continue;
    const std::string byte(1, char(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << b;
  }
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
  EXPECT_EQ(Cp1251ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(ParseTextEncoding, KnowsTheTwoNames) {
  TTextEncoding e = TTextEncoding::Guess;
  EXPECT_TRUE(ParseTextEncoding("cp1251", e));
  EXPECT_EQ(e, TTextEncoding::Cp1251);
  EXPECT_TRUE(ParseTextEncoding("utf8", e));
  EXPECT_EQ(e, TTextEncoding::Utf8);
  EXPECT_FALSE(ParseTextEncoding("latin1", e));
  EXPECT_EQ(e, TTextEncoding::Utf8);
}

}  // namespace
