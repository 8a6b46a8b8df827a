#include "hostsim/core/png_file.h"

#include <algorithm>

namespace hostsim {
namespace {

void PutU32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutU32(out, uint32_t(data.size()));
  std::string typed = std::string(type) + data;
  out += typed;
  PutU32(out, Crc32(typed));
}

uint32_t Adler32(const std::string& bytes) {
  uint32_t a = 1, b = 0;
  for (unsigned char c : bytes) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// zlib stream of stored blocks (at most 65535 bytes each).
std::string StoredZlib(const std::string& raw) {
  std::string out("\x78\x01", 2);
  size_t done = 0;
  do {
    size_t n = std::min<size_t>(raw.size() - done, 65535);
    bool last = done + n == raw.size();
    out += char(last ? 1 : 0);
    out += char(n & 0xFF);
    out += char(n >> 8);
    out += char(~n & 0xFF);
    out += char((~n >> 8) & 0xFF);
    out.append(raw, done, n);
    done += n;
  } while (done < raw.size());
  PutU32(out, Adler32(raw));
  return out;
}

}  // namespace

uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

std::string EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rgb) {
  std::string header;
  PutU32(header, uint32_t(width));
  PutU32(header, uint32_t(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  std::string raw;
  size_t row = size_t(width) * 3;
  for (int32_t y = 0; y < height; ++y) {
    raw += '\0';  // no filter
    raw.append(reinterpret_cast<const char*>(rgb.data()) + row * size_t(y), row);
  }
  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace hostsim
