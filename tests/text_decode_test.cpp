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
    {"1.e4 \xD0\x9A\xD1\x80\xD0\xB5\x31", TTextEncoding::Guess,
     "1.e4 \xCA\xF0\xE5"
     "1"},
    // Figurines: king, queen, rook, bishop, knight of both colours; pawns dropped.
    {"\xE2\x99\x94\xE2\x99\x95\xE2\x99\x96\xE2\x99\x97\xE2\x99\x98\xE2\x99\x99", TTextEncoding::Guess,
     "\xA2\xA3\xA6\xA5\xA4"},
    {"\xE2\x99\x9A\xE2\x99\x9B\xE2\x99\x9C\xE2\x99\x9D\xE2\x99\x9E\xE2\x99\x9F", TTextEncoding::Guess,
     "\xA2\xA3\xA6\xA5\xA4"},
    {"\xE2\x99\x9F"
     "e4 \xE2\x99\x98"
     "f3",
     TTextEncoding::Guess,
     "e4 \xA4"
     "f3"},
    // Punctuation of the upper half: ellipsis, en dash, guillemets, the number sign, no-break space.
    {"12\xE2\x80\xA6 O\xE2\x80\x93O \xC2\xAB\xE2\x84\x96\xC2\xBB\xC2\xA0", TTextEncoding::Guess,
     "12\x85 O\x96O \xAB\xB9\xBB\xA0"},
    // Outside the code page: one "?" per character; a leading byte-order mark is dropped.
    {"\xEF\xBB\xBF\xE4\xB8\xAD\xF0\x9F\x98\x80!", TTextEncoding::Guess,
     "?"
     "?!"},
    // Not UTF-8: taken as Windows-1251 as it is.
    {"\xCA\xF0\xE5"
     "1 \xA4"
     "f3",
     TTextEncoding::Guess,
     "\xCA\xF0\xE5"
     "1 \xA4"
     "f3"},
    {"plain ASCII 1.e4", TTextEncoding::Guess, "plain ASCII 1.e4"},
    // The override wins over the guess, both ways.
    {"\xD0\x9A", TTextEncoding::Cp1251, "\xD0\x9A"},
    {"\xCA\xF0 \xD0\x9A", TTextEncoding::Utf8, "?? \xCA"},
    // Web hyphens and the minus: U+2011 (castling as web pages write it), U+2012, U+2212,
    // U+2010, U+2015.
    {"5. O\xE2\x80\x91O e2\xE2\x80\x92"
     "e4 e7\xE2\x88\x92"
     "e5 \xE2\x80\x90\xE2\x80\x95",
     TTextEncoding::Guess, "5. O-O e2-e4 e7-e5 --"},
    // One half, in a draw with a hyphen and with an en dash.
    {"\xC2\xBD-\xC2\xBD \xC2\xBD\xE2\x80\x93\xC2\xBD", TTextEncoding::Guess,
     "1/2-1/2 1/2\x96"
     "1/2"},
    // Typographic spaces are blanks; zero-width characters and a byte-order mark inside vanish.
    {"1.\xE2\x80\x89"
     "e4\xE2\x80\xAF"
     "e5\xE2\x80\x8B \xE2\x80\x8D"
     "2.N\xEF\xBB\xBF"
     "f3",
     TTextEncoding::Guess, "1. e4 e5 2.Nf3"},
    // The multiplication sign: a capture before a square (Latin or Cyrillic file), mate after
    // a move or a castling, "x" elsewhere.
    {"\xD0\xA4\xC3\x97"
     "f7\xC3\x97 e4\xC3\x97\xD1\x81"
     "5 O-O\xC3\x97 2\xC3\x97"
     "9 \xD1\x81"
     "4\xC3\x97",
     TTextEncoding::Guess,
     "\xD4x"
     "f7# e4x\xF1"
     "5 O-O# 2x9 \xF1"
     "4#"},
    {"\xC3\x97", TTextEncoding::Guess, "x"},
    // Evaluation signs and the arrow in their ASCII forms.
    {"\xE2\xA9\xB2 \xE2\xA9\xB1 \xE2\x88\x93 \xE2\x88\x9E \xE2\x86\x92 \xC2\xB1", TTextEncoding::Guess,
     "+/= =/+ -/+ ~ -> \xB1"},
    // Malformed sequences under a forced UTF-8: overlong, surrogate, truncated.
    {"\xC0\xAF"
     "a\xED\xA0\x80"
     "b\xE2\x99",
     TTextEncoding::Utf8, "??a???b??"},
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
  EXPECT_FALSE(IsUtf8WithNonAscii("\xD0\x9A\xF0"));      // cut short
  EXPECT_FALSE(IsUtf8WithNonAscii("\xCA\xF0\xE5\x31"));  // Windows-1251 "Кре1"
  EXPECT_FALSE(IsUtf8WithNonAscii("\xF4\x90\x80\x80"));  // beyond U+10FFFF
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

TEST(Cp1251ToUtf16, OneUnitPerByteSoOffsetsStay) {
  // "Кре1 ♞f3" read from the clipboard: Cyrillic, a figurine byte, an undefined byte.
  const std::string text =
      "1.e4 \xCA\xF0\xE5"
      "1 \xA4"
      "f3\x98";
  const std::u16string wide = Cp1251ToUtf16(text);
  ASSERT_EQ(wide.size(), text.size());
  EXPECT_EQ(wide,
            u"1.e4 \u041A\u0440\u0435"
            u"1 \u00A4"
            u"f3\uFFFD");
  EXPECT_EQ(Cp1251ToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
  EXPECT_EQ(Cp1251ToUtf16("\xC0\xFF\xA8\xB8"), u"\u0410\u044F\u0401\u0451");
}

// UTF-16 bytes of a text, with a byte-order mark if asked.
std::string Utf16(std::u16string_view text, bool bigEndian, bool mark) {
  std::string bytes;
  const auto put = [&](char16_t u) {
    const char hi = char(u >> 8), lo = char(u & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  };
  if (mark) put(0xFEFF);
  for (char16_t u : text) put(u);
  return bytes;
}

// "1.e4 Кре1 ♞" + "f3": Cyrillic, a figurine knight, ASCII.
const char16_t kUtf16Game[] =
    u"1.e4 \u041A\u0440\u0435"
    u"1 \u265E"
    u"f3";
const char kUtf16GameCp1251[] =
    "1.e4 \xCA\xF0\xE5"
    "1 \xA4"
    "f3";

TEST(DecodeGameText, GuessesUtf16ByMarkOrZeroBytes) {
  for (bool bigEndian : {false, true}) {
    for (bool mark : {false, true}) {
      const std::string bytes = Utf16(kUtf16Game, bigEndian, mark);
      EXPECT_EQ(GuessUtf16(bytes), bigEndian ? TTextEncoding::Utf16Be : TTextEncoding::Utf16Le) << bigEndian << mark;
      EXPECT_EQ(DecodeGameText(bytes, TTextEncoding::Guess), kUtf16GameCp1251) << bigEndian << mark;
    }
  }
}

TEST(DecodeGameText, ForcedUtf16AndItsFaults) {
  EXPECT_EQ(DecodeGameText(Utf16(kUtf16Game, true, false), TTextEncoding::Utf16Be), kUtf16GameCp1251);
  // The wrong order gives other characters, none of them the game's.
  EXPECT_EQ(DecodeGameText(Utf16(u"e4", false, false), TTextEncoding::Utf16Be), "??");
  // A pair outside the code page is one "?"; an unpaired surrogate and an odd last byte one each.
  EXPECT_EQ(DecodeGameText(Utf16(u"a\U0001F600b", false, true), TTextEncoding::Guess), "a?b");
  EXPECT_EQ(DecodeGameText(Utf16(u"a\xDC00"
                                 u"b\xD800",
                                 false, false),
                           TTextEncoding::Utf16Le),
            "a?b?");
  EXPECT_EQ(DecodeGameText(Utf16(u"e4", false, false) + "x", TTextEncoding::Utf16Le), "e4?");
  // The web characters are the same in UTF-16, the multiplication sign seeing what follows.
  EXPECT_EQ(DecodeGameText(Utf16(u"4. \u0424:f7\u00D7 \u00BD\u2011\u00BD", false, true), TTextEncoding::Guess),
            "4. \xD4:f7# 1/2-1/2");
}

TEST(GuessUtf16, LeavesOtherTextsToTheByteGuess) {
  EXPECT_EQ(GuessUtf16("1.e4 e5 2.Nf3"), TTextEncoding::Guess);
  EXPECT_EQ(GuessUtf16(""), TTextEncoding::Guess);
  EXPECT_EQ(GuessUtf16(std::string(100, '\0')), TTextEncoding::Guess);
  // A byte text with a NUL in it: one zero byte makes no UTF-16.
  EXPECT_EQ(GuessUtf16(std::string("1.e4 \0 e5", 9)), TTextEncoding::Guess);
  EXPECT_EQ(GuessUtf16(std::string("e\0", 2)), TTextEncoding::Utf16Le);
  // All Cyrillic but one character: still UTF-16; other scripts: not.
  EXPECT_EQ(GuessUtf16(Utf16(u"\u041A\u0440\u0435\u0435\u0435\u0435\u0435 1", true, false)), TTextEncoding::Utf16Be);
  EXPECT_EQ(GuessUtf16(Utf16(u"\u4E2D\u4E2D\u4E2D\u4E2D 1", false, false)), TTextEncoding::Guess);
}

TEST(FindNulCharacter, ByteOrCodeUnit) {
  EXPECT_EQ(FindNulCharacter(std::string("1.e4 {a\0b} e5", 14), TTextEncoding::Guess), 7u);
  EXPECT_EQ(FindNulCharacter("1.e4", TTextEncoding::Utf8), std::string::npos);
  // In UTF-16 the zero bytes of ASCII characters are not NULs; an aligned zero unit is.
  const std::string le = Utf16(u"e4", false, false) + std::string(2, '\0') + Utf16(u"e5", false, false);
  EXPECT_EQ(FindNulCharacter(le, TTextEncoding::Utf16Le), 4u);
  EXPECT_EQ(FindNulCharacter(Utf16(u"\u0100e", true, false), TTextEncoding::Utf16Be), std::string::npos);
}

TEST(EscapeForMessage, KeepsValidUtf8AndEscapesTheRest) {
  EXPECT_EQ(EscapeForMessage("\xD0\x9A\xD1\x80 e4"), "\xD0\x9A\xD1\x80 e4");
  EXPECT_EQ(EscapeForMessage("a\xFF\xD0"
                             "b\x1B\t"),
            "a\\xFF\\xD0"
            "b\\x1B\\x09");
  EXPECT_EQ(EscapeForMessage(std::string("\0", 1)), "\\x00");
  // C1 controls (U+0080..U+009F, here U+0085 and U+009B) steer terminals as the C0 ones do;
  // U+00A0 is the first printable one after them.
  EXPECT_EQ(EscapeForMessage("\xC2\x85x\xC2\x9B\xC2\xA0"), "\\xC2\\x85x\\xC2\\x9B\xC2\xA0");
}

TEST(ParseTextEncoding, KnowsTheNames) {
  TTextEncoding e = TTextEncoding::Guess;
  EXPECT_TRUE(ParseTextEncoding("cp1251", e));
  EXPECT_EQ(e, TTextEncoding::Cp1251);
  EXPECT_TRUE(ParseTextEncoding("utf8", e));
  EXPECT_EQ(e, TTextEncoding::Utf8);
  EXPECT_TRUE(ParseTextEncoding("utf-16le", e));
  EXPECT_EQ(e, TTextEncoding::Utf16Le);
  EXPECT_TRUE(ParseTextEncoding("utf16be", e));
  EXPECT_EQ(e, TTextEncoding::Utf16Be);
  EXPECT_FALSE(ParseTextEncoding("latin1", e));
  EXPECT_EQ(e, TTextEncoding::Utf16Be);
}

}  // namespace
