#include "command/clipboard_win.h"

#include <windows.h>

#include <cwchar>
#include <string_view>

#include "reader/text_decode.h"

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
    // As the reader takes any UTF-16 text: the figurines become its figurine bytes.
    text = DecodeGameText(std::string_view(reinterpret_cast<const char*>(locked.Text()), length * sizeof(Char)),
                          TTextEncoding::Utf16Le);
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
