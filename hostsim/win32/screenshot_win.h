#pragma once

#include <windows.h>

#include <string>

// Writes the window as it stands on screen (frame and menu bar included) to a
// 24-bit BMP file, or a PNG file when the name ends in ".png". False if the
// file cannot be written.
bool SaveWindowBitmap(HWND window, const std::wstring& path);
