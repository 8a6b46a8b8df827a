#include "game_text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "reader/game_text.h"

namespace {

bool ReadAllBytes(const std::string& path, std::string& bytes, std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  char buffer[1 << 16];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool LoadGameTextFile(const std::string& path, TTextEncoding encoding, std::string& gameText,
                      std::string& error) {
  std::string bytes;
  if (!ReadAllBytes(path, bytes, error)) return false;
  gameText = DecodeGameText(bytes, encoding);
  if (gameText.size() >= size_t(MaxGameTextLength)) {
    error = path + ": text too large";
    return false;
  }
  gameText += '\0';
  return true;
}
