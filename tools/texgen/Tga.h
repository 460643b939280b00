#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace texgen
{

// Writes an uncompressed 32-bit TGA (BGRA, straight alpha, top-left origin declared in the header).
// bgra holds width * height pixels, rows top to bottom. Returns false when the file cannot be written.
bool WriteTga(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bgra);

} // namespace texgen
