#pragma once
// Screenshots as PNG files without an image library: the pixels go in
// uncompressed deflate blocks, which every PNG reader accepts.

#include <cstdint>
#include <string>
#include <vector>

namespace hostsim {

// rgb: height rows from the top, each width * 3 bytes (red, green, blue).
std::string EncodePng(int32_t width, int32_t height, const std::vector<uint8_t>& rgb);

uint32_t Crc32(const std::string& bytes);

}  // namespace hostsim
