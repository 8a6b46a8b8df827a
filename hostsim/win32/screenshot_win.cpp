#include "hostsim/win32/screenshot_win.h"

#include <cstdio>
#include <vector>

namespace {

// Bottom-up 24-bit rows, each padded to four bytes, as BMP files hold them.
std::vector<BYTE> CapturePixels(HWND window, int width, int height, BITMAPINFOHEADER& header) {
  HDC windowDc = GetWindowDC(window);
  HDC memoryDc = CreateCompatibleDC(windowDc);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDc, width, height);
  HGDIOBJ old = SelectObject(memoryDc, bitmap);
  BitBlt(memoryDc, 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
  SelectObject(memoryDc, old);

  header = BITMAPINFOHEADER{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  std::vector<BYTE> pixels(static_cast<size_t>((width * 3 + 3) & ~3) * height);
  GetDIBits(memoryDc, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);

  DeleteObject(bitmap);
  DeleteDC(memoryDc);
  ReleaseDC(window, windowDc);
  return pixels;
}

}  // namespace

bool SaveWindowBitmap(HWND window, const std::wstring& path) {
  RECT r;
  GetWindowRect(window, &r);
  BITMAPINFOHEADER header;
  std::vector<BYTE> pixels = CapturePixels(window, r.right - r.left, r.bottom - r.top, header);

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return false;
  bool ok = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&header, sizeof(header), 1, out) == 1 &&
            fwrite(pixels.data(), pixels.size(), 1, out) == 1;
  return fclose(out) == 0 && ok;
}
