#include "game_text_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "reader/game_text.h"

namespace {

static_assert(MaxGameFileBytes < size_t(MaxGameTextLength), "a whole file fits the reader's positions");

constexpr size_t kChunkBytes = size_t(1) << 16;

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

FileHandle Open(const std::string& path) {
  if (path == "-") return FileHandle(stdin, [](std::FILE*) { return 0; });
  return FileHandle(std::fopen(path.c_str(), "rb"), std::fclose);
}

std::string TooLarge(const std::string& path) {
  return ShownFileName(path) + ": text too large (the tools read at most " + std::to_string(MaxGameFileBytes) +
         " bytes)";
}

// A regular file's size, 0 for a pipe or device.
uint64_t RegularFileSize(std::FILE* file) {
  struct stat info {};
  return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) ? uint64_t(info.st_size) : 0;
}

// Doubling, yet never past the limit: a pipe read to the limit takes that much memory, not
// twice as much (a vector, as a string's reserve would double anyway).
void GrowWithinLimit(std::vector<char>& bytes, size_t size) {
  if (bytes.capacity() < size) bytes.reserve(std::min(std::max(2 * bytes.capacity(), size), MaxGameFileBytes));
}

// Reads up to the first NUL character or the limit, and tells whether more would follow. `form` is the encoding,
// or for a guess the UTF-16 form the first chunk shows (the NUL is a code unit there).
struct BoundedRead {
  std::vector<char> Bytes;
  TTextEncoding Form;
  size_t NulAt = std::string::npos;
  bool BeyondLimit = false;
};

bool ReadBounded(std::FILE* file, BoundedRead& read) {
  for (;;) {
    const size_t old = read.Bytes.size();
    const size_t want = std::min(kChunkBytes, MaxGameFileBytes - old);
    GrowWithinLimit(read.Bytes, old + want);
    read.Bytes.resize(old + want);
    const size_t got = std::fread(&read.Bytes[old], 1, want, file);
    read.Bytes.resize(old + got);
    if (old == 0 && read.Form == TTextEncoding::Guess) read.Form = GuessUtf16({read.Bytes.data(), got});
    const size_t from = old & ~size_t(1);  // code units start at even offsets
    const std::string_view added(read.Bytes.data() + from, read.Bytes.size() - from);
    const size_t nul = FindNulCharacter(added, read.Form);
    if (nul != std::string::npos) read.NulAt = from + nul;
    if (read.NulAt != std::string::npos || got < want || read.Bytes.size() == MaxGameFileBytes) break;
  }
  read.BeyondLimit =
      read.NulAt == std::string::npos && read.Bytes.size() == MaxGameFileBytes && std::fgetc(file) != EOF;
  return !std::ferror(file);
}

}  // namespace

std::string ShownFileName(const std::string& path) { return path == "-" ? "standard input" : EscapeForMessage(path); }

bool LoadGameTextFile(const std::string& path, TTextEncoding encoding, std::string& gameText, std::string& note,
                      std::string& error) {
  FileHandle file = Open(path);
  if (!file) return error = "cannot open " + ShownFileName(path) + ": " + std::strerror(errno), false;
  const uint64_t size = RegularFileSize(file.get());
  if (size > MaxGameFileBytes) return error = TooLarge(path), false;
  BoundedRead read{{}, encoding};
  // The whole file and the last chunk's room: the text is never moved while it is read.
  read.Bytes.reserve(size_t(size) + kChunkBytes);
  if (!ReadBounded(file.get(), read))
    return error = "cannot read " + ShownFileName(path) + ": " + std::strerror(errno), false;
  if (read.BeyondLimit) return error = TooLarge(path), false;
  if (read.NulAt != std::string::npos) {
    note = ShownFileName(path) + ": the text ends at the NUL character at byte " + std::to_string(read.NulAt) +
           "; the rest is not read";
    read.Bytes.resize(read.NulAt);
  }
  gameText = DecodeGameText({read.Bytes.data(), read.Bytes.size()}, read.Form);
  // The bytes as read go before the text grows by its NUL: never three copies at once.
  std::vector<char>().swap(read.Bytes);
  gameText.reserve(gameText.size() + 1);  // exactly: appending alone would double it
  gameText += '\0';
  return true;
}
