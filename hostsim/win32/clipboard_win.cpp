#include "hostsim/win32/clipboard_win.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "reader/text_decode.h"

namespace {

bool ReadBytes(const std::wstring& path, std::string& bytes) {
  FILE* in = _wfopen(path.c_str(), L"rb");
  if (!in) return false;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
  bool ok = !ferror(in);
  fclose(in);
  return ok;
}

std::wstring Utf8ToWide(const std::string& utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], n);
  return wide;
}

bool SetClipboard(UINT format, const void* data, size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) return false;
  std::memcpy(GlobalLock(memory), data, size);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  bool ok = SetClipboardData(format, memory) != nullptr;
  if (!ok) GlobalFree(memory);
  CloseClipboard();
  return ok;
}

}  // namespace

bool PutFileOnClipboard(const std::wstring& path, std::wstring& error) {
  std::string bytes;
  if (!ReadBytes(path, bytes)) {
    error = L"cannot read " + path;
    return false;
  }
  bool ok;
  if (IsUtf8WithNonAscii(bytes)) {
    std::wstring wide = Utf8ToWide(bytes);
    ok = SetClipboard(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  } else {
    ok = SetClipboard(CF_TEXT, bytes.c_str(), bytes.size() + 1);
  }
  if (!ok) error = L"cannot put " + path + L" on the clipboard";
  return ok;
}
