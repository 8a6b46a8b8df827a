#include "hostsim/win32/host_files_win.h"

#include <windows.h>

#include <cstdio>

std::wstring Utf8ToWide(const std::string& utf8) {
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], n);
  return wide;
}

bool WriteWholeFile(const std::wstring& path, const void* data, size_t size) {
  FILE* out = _wfopen(path.c_str(), L"wb");
  if (!out) return false;
  bool ok = fwrite(data, 1, size, out) == size;
  return fclose(out) == 0 && ok;
}
