#include "hostsim/win32/screenshot_win.h"

#include <vector>

#include "hostsim/core/png_file.h"
#include "hostsim/win32/host_files_win.h"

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

bool SavePng(const std::wstring& path, const BITMAPINFOHEADER& header, const std::vector<BYTE>& pixels) {
  int32_t width = header.biWidth, height = header.biHeight;
  size_t stride = static_cast<size_t>((width * 3 + 3) & ~3);
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(width) * height * 3);
  for (int32_t y = height - 1; y >= 0; --y)
    for (int32_t x = 0; x < width; ++x) {
      const BYTE* bgr = &pixels[stride * y + x * 3];
      rgb.insert(rgb.end(), {bgr[2], bgr[1], bgr[0]});
    }
  std::string png = hostsim::EncodePng(width, height, rgb);
  return WriteWholeFile(path, png.data(), png.size());
}

bool EndsWithPng(const std::wstring& path) {
  return path.size() >= 4 && _wcsicmp(path.c_str() + path.size() - 4, L".png") == 0;
}

}  // namespace

bool SaveWindowBitmap(HWND window, const std::wstring& path) {
  RECT r;
  GetWindowRect(window, &r);
  BITMAPINFOHEADER header;
  std::vector<BYTE> pixels = CapturePixels(window, r.right - r.left, r.bottom - r.top, header);
  if (EndsWithPng(path)) return SavePng(path, header, pixels);

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(header);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::vector<BYTE> bytes(reinterpret_cast<BYTE*>(&file), reinterpret_cast<BYTE*>(&file) + sizeof(file));
  bytes.insert(bytes.end(), reinterpret_cast<BYTE*>(&header), reinterpret_cast<BYTE*>(&header) + sizeof(header));
  bytes.insert(bytes.end(), pixels.begin(), pixels.end());
  return WriteWholeFile(path, bytes.data(), bytes.size());
}
