#pragma once

#include "platform/GraphicsDevice.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Image files (.dds and .tga) decoded into 0xAARRGGBB pixels.
namespace plat
{
// The answer for a file that is not there; the texture manager retries another extension only on this code.
constexpr Result kErrInvalidData = static_cast<Result>(0x88760B59u);
// The file is there but cannot be read or decoded.
constexpr Result kErrBadImage = static_cast<Result>(0x80004005u);

// The longest side of an image we decode; a larger one is refused rather than allocated.
constexpr int kMaxImageSide = 16384;

struct sImage
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb; // row by row, top row first
};

// Loads a .dds file (by its extension, any case) or a .tga file (any other name).
Result LoadImageFile(const std::string& path, sImage& image);

// Uncompressed (true colour, grey and colour-mapped, plain and run-length encoded, either origin) TGA. A file
// too short to hold the pixels its header declares is refused before anything is allocated.
Result DecodeTga(const uint8_t* data, size_t size, sImage& image);
} // namespace plat
