/*
 * Writes pixels as an uncompressed 32-bit TGA: an 18-byte header, then the caller's BGRA bytes
 * unchanged. The stream's state after both writes gives the result.
 */
#include "Tga.h"

#include <fstream>

namespace texgen
{

bool WriteTga(const std::string& path, int width, int height, const std::vector<std::uint8_t>& bgra)
{
    std::uint8_t header[18] = {};
    header[2] = 2; // uncompressed true-colour
    // Width and height are stored little-endian in 16 bits each, so only sizes up to 65535 fit.
    header[12] = static_cast<std::uint8_t>(width & 0xFF);
    header[13] = static_cast<std::uint8_t>(width >> 8);
    header[14] = static_cast<std::uint8_t>(height & 0xFF);
    header[15] = static_cast<std::uint8_t>(height >> 8);
    header[16] = 32;
    header[17] = 0x28; // 8 alpha bits, origin top-left
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    out.write(reinterpret_cast<const char*>(bgra.data()), static_cast<std::streamsize>(bgra.size()));
    return static_cast<bool>(out);
}

} // namespace texgen
