#pragma once
// Text and files as the stand-in host's Win32 side handles them: names and
// script words arrive as UTF-8, Windows wants wide text.

#include <cstddef>
#include <string>

std::wstring Utf8ToWide(const std::string& utf8);

// The whole of a file, replaced; false if any of it could not be written.
bool WriteWholeFile(const std::wstring& path, const void* data, size_t size);
