#include "command/clipboard_win.h"

#include <windows.h>

#include <cwchar>

namespace {

// Open for the scope; closed however the scope is left.
class TOpenClipboard {
 public:
  TOpenClipboard() : open_(OpenClipboard(nullptr) != 0) {}
  ~TOpenClipboard() {
    if (open_) CloseClipboard();
  }
  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

// Locked for the scope; the size bounds the search for the terminating NUL,
// which a foreign program may have left out.
template <class Char>
class TLockedText {
 public:
  explicit TLockedText(HANDLE data) : data_(data), text_(static_cast<const Char*>(GlobalLock(data))) {}
  ~TLockedText() {
    if (text_) GlobalUnlock(data_);
  }
  const Char* Text() const { return text_; }
  size_t Capacity() const { return text_ ? GlobalSize(data_) / sizeof(Char) : 0; }

 private:
  HANDLE data_;
  const Char* text_;
};

size_t LengthWithin(const char* text, size_t capacity) { return strnlen(text, capacity); }
size_t LengthWithin(const wchar_t* text, size_t capacity) { return wcsnlen(text, capacity); }

// King, queen, rook, bishop, knight of either colour; pawns have no letter.
int FigurineByte(wchar_t c) {
  static const unsigned char byKind[6] = {0xA2, 0xA3, 0xA6, 0xA5, 0xA4, 0};
  if (c < 0x2654 || c > 0x265F) return -1;
  return byKind[(c - 0x2654) % 6];
}

void AppendAnsi(std::string& out, const wchar_t* run, int length) {
  if (length <= 0) return;
  const int bytes = WideCharToMultiByte(CP_ACP, 0, run, length, nullptr, 0, nullptr, nullptr);
  const size_t at = out.size();
  out.resize(at + size_t(bytes));
  WideCharToMultiByte(CP_ACP, 0, run, length, &out[at], bytes, nullptr, nullptr);
}

// As the system would turn it into 8-bit text, except for the figurines.
std::string ToAnsiKeepingFigurines(const wchar_t* text, size_t length) {
  std::string out;
  out.reserve(length);
  size_t runStart = 0;
  for (size_t i = 0; i < length; ++i) {
    const int figurine = FigurineByte(text[i]);
    if (figurine < 0) continue;
    AppendAnsi(out, text + runStart, int(i - runStart));
    if (figurine) out += char(figurine);
    runStart = i + 1;
  }
  AppendAnsi(out, text + runStart, int(length - runStart));
  return out;
}

template <class Char>
TClipboardText TakeFormat(UINT format, std::string& text) {
  HANDLE data = GetClipboardData(format);
  if (!data) return TClipboardText::Empty;
  const TLockedText<Char> locked(data);
  if (!locked.Text()) return TClipboardText::Empty;
  const size_t length = LengthWithin(locked.Text(), locked.Capacity());
  if (length > ClipboardTextLimit) return TClipboardText::TooLarge;
  if constexpr (sizeof(Char) == 1)
    text.assign(locked.Text(), length);
  else
    text = ToAnsiKeepingFigurines(locked.Text(), length);
  return text.empty() ? TClipboardText::Empty : TClipboardText::Taken;
}

}  // namespace

TClipboardText TakeClipboardText(std::string& text) {
  text.clear();
  const TOpenClipboard clipboard;
  if (!clipboard.IsOpen()) return TClipboardText::Empty;
  if (IsClipboardFormatAvailable(CF_UNICODETEXT)) return TakeFormat<wchar_t>(CF_UNICODETEXT, text);
  return TakeFormat<char>(CF_TEXT, text);
}
