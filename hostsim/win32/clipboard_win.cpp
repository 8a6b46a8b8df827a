#include "hostsim/win32/clipboard_win.h"

#include <windows.h>

#include <cstring>

#include "hostsim/win32/host_files_win.h"
#include "reader/text_decode.h"

namespace {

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

bool PutTextOnClipboard(const std::string& bytes) {
  bool ok;
  if (IsUtf8WithNonAscii(bytes)) {
    std::wstring wide = Utf8ToWide(bytes);
    ok = SetClipboard(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  } else {
    ok = SetClipboard(CF_TEXT, bytes.c_str(), bytes.size() + 1);
  }
  return ok;
}
