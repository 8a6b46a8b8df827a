#pragma once
// Turns the bytes of a file (or other outside text) into game text in Windows-1251, the code
// page the clipboard hands to the reader. Portable: the code page is a table, not a system call.

#include <string>
#include <string_view>

enum class TTextEncoding { Guess, Cp1251, Utf8 };

// "cp1251"/"windows-1251" or "utf8"/"utf-8"; false for anything else.
bool ParseTextEncoding(std::string_view name, TTextEncoding& encoding);

// Valid UTF-8 that holds at least one non-ASCII character: such a file was not meant as
// Windows-1251 (where those byte pairs would be nonsense letters).
bool IsUtf8WithNonAscii(std::string_view bytes);

// Chess figurines become the figurine bytes 0xA2..0xA6 (king, queen, knight, bishop, rook);
// pawn figurines are dropped, as a pawn move has no letter. Characters outside the code page
// and malformed bytes become "?"; a leading byte-order mark is dropped.
std::string Utf8ToCp1251(std::string_view utf8);

// Undefined byte 0x98 becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view cp1251);

// Guess: UTF-8 when IsUtf8WithNonAscii, else the bytes as they are.
std::string DecodeGameText(std::string_view bytes, TTextEncoding encoding);
