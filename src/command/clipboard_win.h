#pragma once
// The game text on the clipboard, as the reader's 8-bit Windows-1251 text.

#include <string>

enum class TClipboardText { Taken, Empty, TooLarge };

// Far above any game; a clipboard beyond it is not taken into the host's
// address space.
constexpr size_t ClipboardTextLimit = size_t(32) << 20;

// Unicode text is taken when there is any, with the chess figurines turned
// into the figurine bytes the reader knows; otherwise the 8-bit text. A
// clipboard that cannot be opened counts as empty.
TClipboardText TakeClipboardText(std::string& text);
