#include "platform/ImageLoader.h"

#include "platform/DdsDecoder.h"
#include "platform/portable/FileSystem.h"

#include <cstring>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace plat
{
namespace
{
bool HasDdsExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || path.size() - dot != 4)
    {
        return false;
    }
    const std::string ext = path.substr(dot + 1);
    return (ext[0] | 0x20) == 'd' && (ext[1] | 0x20) == 'd' && (ext[2] | 0x20) == 's';
}

// True when the file can hold the image its header declares. The decoder would otherwise allocate the whole
// image first and fill what the file lacks with zeros, so a few damaged bytes could ask for gigabytes.
bool TgaHoldsItsPixels(const uint8_t* data, size_t size)
{
    constexpr size_t kHeaderSize = 18;
    if (size < kHeaderSize)
    {
        return false;
    }
    const auto u16 = [data](size_t at) { return static_cast<size_t>(data[at] | data[at + 1] << 8); };
    const size_t width = u16(12);
    const size_t height = u16(14);
    if (width > kMaxImageSide || height > kMaxImageSide)
    {
        return false;
    }
    const size_t mapBytes = data[1] == 1 ? u16(5) * ((data[7] + 7u) / 8u) : 0;
    const size_t pixelBytes = (data[16] + 7u) / 8u;
    const size_t pixels = width * height;
    // A run-length packet is a count byte and at least one pixel value, and covers at most 128 pixels.
    const bool runLength = (data[2] & 8) != 0;
    const size_t least = runLength ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    return size - kHeaderSize >= data[0] + mapBytes + least;
}
} // namespace

Result LoadImageFile(const std::string& path, sImage& image)
{
    if (!FileExists(path))
    {
        return kErrInvalidData;
    }
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes))
    {
        return kErrBadImage;
    }
    return HasDdsExtension(path) ? DecodeDds(bytes.data(), bytes.size(), image)
                                 : DecodeTga(bytes.data(), bytes.size(), image);
}

Result DecodeTga(const uint8_t* data, size_t size, sImage& image)
{
    if (size > static_cast<size_t>(std::numeric_limits<int>::max()) || !TgaHoldsItsPixels(data, size))
    {
        return kErrBadImage;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (rgba == nullptr)
    {
        return kErrBadImage;
    }
    image.width = width;
    image.height = height;
    image.argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const stbi_uc* p = rgba;
    for (uint32_t& pixel : image.argb)
    {
        pixel = static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[0]) << 16 |
                static_cast<uint32_t>(p[1]) << 8 | p[2];
        p += 4;
    }
    stbi_image_free(rgba);
    return kOk;
}
} // namespace plat
