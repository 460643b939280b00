#pragma once

#include "platform/ImageLoader.h"

namespace plat
{
// The top level of a DDS image: uncompressed 16, 24 or 32 bits per pixel described by channel masks, or DXT1,
// DXT3 or DXT5 blocks.
Result DecodeDds(const uint8_t* data, size_t size, sImage& image);
} // namespace plat
