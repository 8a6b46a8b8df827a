#pragma once
// Turns the bytes of a file (or other outside text) into game text in Windows-1251, the code
// page the clipboard hands to the reader. Portable: the code page is a table, not a system call.

#include <string>
#include <string_view>

enum class TTextEncoding { Guess, Cp1251, Utf8, Utf16Le, Utf16Be };

// "cp1251"/"windows-1251", "utf8"/"utf-8", "utf16le"/"utf-16le" or "utf16be"/"utf-16be";
// false for anything else.
bool ParseTextEncoding(std::string_view name, TTextEncoding& encoding);

// Valid UTF-8 that holds at least one non-ASCII character: such a file was not meant as
// Windows-1251 (where those byte pairs would be nonsense letters).
bool IsUtf8WithNonAscii(std::string_view bytes);

// Chess figurines become the figurine bytes 0xA2..0xA6 (king, queen, knight, bishop, rook);
// pawn figurines are dropped, as a pawn move has no letter. Web and word-processor characters
// the code page lacks become what they mean: other hyphens and the minus "-", "½" "1/2",
// typographic spaces a blank, "×" a capture mark before a square and a mate sign after a
// move, evaluation signs their ASCII forms; zero-width characters and byte-order marks are
// dropped. Other characters outside the code page and malformed bytes become "?".
std::string Utf8ToCp1251(std::string_view utf8);

// Undefined byte 0x98 becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view cp1251);

// One UTF-16 unit for each byte, so that offsets into the text stay the same;
// undefined byte 0x98 becomes U+FFFD.
std::u16string Cp1251ToUtf16(std::string_view cp1251);

// UTF-16 told by its byte-order mark, or in the first kilobyte by code units nearly all
// ASCII or Cyrillic (a zero or four in each high byte); Guess when it is not UTF-16.
TTextEncoding GuessUtf16(std::string_view bytes);

// Where the text's first NUL character starts, or npos: a zero byte, or in UTF-16 (Utf16Le
// or Utf16Be) a zero code unit.
size_t FindNulCharacter(std::string_view bytes, TTextEncoding encoding);

// Guess: UTF-16 when GuessUtf16 says so, UTF-8 when IsUtf8WithNonAscii, else the bytes as
// they are. UTF-16 converts as UTF-8 does; an unpaired surrogate or odd last byte is a "?".
std::string DecodeGameText(std::string_view bytes, TTextEncoding encoding);

// Outside text fit to quote in a message: valid UTF-8 stays, control characters and the
// bytes of malformed sequences become \xNN.
std::string EscapeForMessage(std::string_view bytes);
