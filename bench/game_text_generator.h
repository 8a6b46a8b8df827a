#pragma once
// Realistic game texts of a given size for benchmarks: annotated games with headers,
// comments, variations and annotation marks, in English, Russian, Cyrillic-layout,
// figurine and long notation. Windows-1251 bytes; deterministic for a given size.

#include <cstddef>
#include <string>

// Exactly `size` bytes of text followed by the appended NUL.
std::string RealisticGameText(size_t size);
