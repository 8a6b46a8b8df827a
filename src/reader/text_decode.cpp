#include "reader/text_decode.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// Unicode of the Windows-1251 bytes 0x80..0xBF (0xC0..0xFF are U+0410..U+044F); 0 = undefined.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};
constexpr char32_t kCyrillicA = 0x0410;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr int kDropped = -1;
constexpr int kUnmappable = -2;
constexpr size_t kUtf16SampleBytes = 1024;

char32_t UnicodeOf(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return kCyrillicA + (b - 0xC0);
  const char16_t u = kUpperHalf[b - 0x80];
  return u ? u : kReplacement;
}

// Figurines: white king U+2654 .. white pawn U+2659, black king U+265A .. black pawn U+265F.
int FigurineByte(char32_t cp) {
  static constexpr std::array<int, 6> kByKind = {0xA2, 0xA3, 0xA6, 0xA5, 0xA4, kDropped};
  if (cp < 0x2654 || cp > 0x265F) return kUnmappable;
  return kByKind[(cp - 0x2654) % 6];
}

int Cp1251ByteOf(char32_t cp) {
  if (cp < 0x80) return int(cp);
  if (cp >= kCyrillicA && cp < kCyrillicA + 64) return int(0xC0 + (cp - kCyrillicA));
  for (size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] != 0 && kUpperHalf[i] == cp) return int(0x80 + i);
  }
  return FigurineByte(cp);
}

// Decodes one code point at i and advances i; false (i past one byte) on a malformed sequence.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& cp) {
  const unsigned char lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) {
    cp = lead;
    return true;
  }
  int extra;
  char32_t min;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, min = 0x80, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, min = 0x800, cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, min = 0x10000, cp = lead & 0x07;
  } else {
    return false;
  }
  if (s.size() - i < size_t(extra)) return false;
  for (int k = 0; k < extra; ++k) {
    const unsigned char b = static_cast<unsigned char>(s[i + size_t(k)]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  i += size_t(extra);
  return true;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

constexpr char32_t kMalformed = 0xFFFFFFFF;  // a byte sequence that is no code point

bool IsShortFormFile(char32_t cp) {
  return (cp >= 'a' && cp <= 'h') || cp == 0x0430 || cp == 0x0441 || cp == 0x0435;  // а с е
}

// The converted text ends in a square ("f7") or a castling ("O-O").
bool EndsInMove(const std::string& out) {
  if (out.size() < 2) return false;
  const char last = out.back(), before = out[out.size() - 2];
  const bool square = last >= '1' && last <= '8' && IsShortFormFile(UnicodeOf(static_cast<unsigned char>(before)));
  const bool castling = (last == 'O' || last == '0') && (before == '-' || before == '\x96' || before == '\x97');
  return square || castling;
}

// "×" is a capture mark before a square, and a mate sign after a move.
char MultiplicationSign(const std::string& out, char32_t next) {
  return !IsShortFormFile(next) && EndsInMove(out) ? '#' : 'x';
}

// Web pages and word processors write characters the code page lacks; these become what
// they mean. Zero-width characters vanish.
const char* WebCharacter(char32_t cp) {
  switch (cp) {
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2015:
    case 0x2212: return "-";
    case 0x00BD: return "1/2";
    case 0x2192: return "->";
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000: return " ";
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0x2060:
    case kByteOrderMark: return "";
    case 0x2213: return "-/+";
    case 0x2A72: return "+/=";
    case 0x2A71: return "=/+";
    case 0x221E: return "~";
    case 0x21C6: return "<->";
    case 0x25A1: return "[]";
    default: return nullptr;
  }
}

void AppendCp1251(std::string& out, char32_t cp, char32_t next) {
  if (cp == kMalformed) {
    out += '?';
    return;
  }
  if (cp == 0x00D7) {
    out += MultiplicationSign(out, next);
    return;
  }
  if (const char* web = WebCharacter(cp)) {
    out += web;
    return;
  }
  const int b = Cp1251ByteOf(cp);
  if (b == kDropped) return;  // a pawn figurine: a pawn move has no letter
  out += b == kUnmappable ? '?' : char(b);
}

// Converts the code points that next() gives (false at the end), each seeing the one after it.
template <typename NextCodePointFn>
std::string ToCp1251(size_t sizeHint, NextCodePointFn next) {
  std::string out;
  out.reserve(sizeHint);
  char32_t cp = 0, after = 0;
  bool has = next(cp);
  while (has) {
    const bool hasAfter = next(after);
    AppendCp1251(out, cp, hasAfter ? after : 0);
    cp = after;
    has = hasAfter;
  }
  return out;
}

char16_t Utf16UnitAt(std::string_view s, size_t i, bool bigEndian) {
  const char16_t first = static_cast<unsigned char>(s[i]);
  const char16_t second = static_cast<unsigned char>(s[i + 1]);
  return bigEndian ? char16_t(first << 8 | second) : char16_t(second << 8 | first);
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Decodes the code point at byte i and advances i; an unpaired surrogate gives U+FFFD.
char32_t NextUtf16CodePoint(std::string_view s, size_t& i, bool bigEndian) {
  const char32_t unit = Utf16UnitAt(s, i, bigEndian);
  i += 2;
  if (IsLowSurrogate(unit)) return kReplacement;
  if (!IsHighSurrogate(unit)) return unit;
  if (s.size() - i < 2 || !IsLowSurrogate(Utf16UnitAt(s, i, bigEndian))) return kReplacement;
  const char32_t low = Utf16UnitAt(s, i, bigEndian);
  i += 2;
  return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

std::string Utf16ToCp1251(std::string_view bytes, bool bigEndian) {
  size_t i = 0;
  return ToCp1251(bytes.size() / 2 + 1, [&](char32_t& cp) {
    if (bytes.size() - i >= 2) {
      cp = NextUtf16CodePoint(bytes, i, bigEndian);
      return true;
    }
    if (i == bytes.size()) return false;
    i = bytes.size();  // an odd last byte
    cp = kMalformed;
    return true;
  });
}

bool IsUtf16(TTextEncoding encoding) {
  return encoding == TTextEncoding::Utf16Le || encoding == TTextEncoding::Utf16Be;
}

// In the given byte order, the sample's code units up to its first zero unit are nearly all
// ASCII or Cyrillic (high byte 0 or 4), with at least one ASCII character.
bool LooksLikeUtf16(std::string_view sample, bool bigEndian) {
  size_t units = 0, fitting = 0, ascii = 0;
  for (size_t i = 0; i + 1 < sample.size(); i += 2, ++units) {
    const char16_t unit = Utf16UnitAt(sample, i, bigEndian);
    if (unit == 0) break;
    fitting += (unit >> 8) == 0 || (unit >> 8) == 4;
    ascii += unit < 0x80;
  }
  return ascii > 0 && fitting * 4 >= units * 3;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

void AppendEscapedByte(std::string& out, unsigned char b) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", b);
  out += hex;
}

}  // namespace

bool ParseTextEncoding(std::string_view name, TTextEncoding& encoding) {
  if (name == "cp1251" || name == "windows-1251") {
    encoding = TTextEncoding::Cp1251;
  } else if (name == "utf8" || name == "utf-8") {
    encoding = TTextEncoding::Utf8;
  } else if (name == "utf16le" || name == "utf-16le") {
    encoding = TTextEncoding::Utf16Le;
  } else if (name == "utf16be" || name == "utf-16be") {
    encoding = TTextEncoding::Utf16Be;
  } else {
    return false;
  }
  return true;
}

bool IsUtf8WithNonAscii(std::string_view bytes) {
  bool nonAscii = false;
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    if (!NextCodePoint(bytes, i, cp)) return false;
    nonAscii = nonAscii || cp >= 0x80;
  }
  return nonAscii;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  size_t i = 0;
  return ToCp1251(utf8.size(), [&](char32_t& cp) {
    if (i >= utf8.size()) return false;
    if (!NextCodePoint(utf8, i, cp)) cp = kMalformed;
    return true;
  });
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) AppendUtf8(out, UnicodeOf(static_cast<unsigned char>(c)));
  return out;
}

std::u16string Cp1251ToUtf16(std::string_view cp1251) {
  std::u16string out;
  out.reserve(cp1251.size());
  for (char c : cp1251) out += char16_t(UnicodeOf(static_cast<unsigned char>(c)));
  return out;
}

TTextEncoding GuessUtf16(std::string_view bytes) {
  if (bytes.substr(0, 2) == "\xFF\xFE") return TTextEncoding::Utf16Le;
  if (bytes.substr(0, 2) == "\xFE\xFF") return TTextEncoding::Utf16Be;
  // A chess text is mostly ASCII and Cyrillic, which leave zero or four in every high byte.
  const std::string_view sample = bytes.substr(0, kUtf16SampleBytes);
  if (LooksLikeUtf16(sample, false)) return TTextEncoding::Utf16Le;
  if (LooksLikeUtf16(sample, true)) return TTextEncoding::Utf16Be;
  return TTextEncoding::Guess;
}

size_t FindNulCharacter(std::string_view bytes, TTextEncoding encoding) {
  if (!IsUtf16(encoding)) return bytes.find('\0');
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    if (bytes[i] == 0 && bytes[i + 1] == 0) return i;
  }
  return std::string_view::npos;
}

std::string DecodeGameText(std::string_view bytes, TTextEncoding encoding) {
  if (encoding == TTextEncoding::Guess) encoding = GuessUtf16(bytes);
  if (IsUtf16(encoding)) return Utf16ToCp1251(bytes, encoding == TTextEncoding::Utf16Be);
  const bool utf8 = encoding == TTextEncoding::Utf8 || (encoding == TTextEncoding::Guess && IsUtf8WithNonAscii(bytes));
  return utf8 ? Utf8ToCp1251(bytes) : std::string(bytes);
}

std::string EscapeForMessage(std::string_view bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size();) {
    const size_t start = i;
    char32_t cp;
    if (NextCodePoint(bytes, i, cp) && !IsControl(cp)) {
      out.append(bytes, start, i - start);
    } else {
      for (size_t k = start; k < i; ++k) AppendEscapedByte(out, static_cast<unsigned char>(bytes[k]));
    }
  }
  return out;
}
