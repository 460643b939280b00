/*
 * Decodes the first surface of a DDS file into 32-bit ARGB pixels, reading every multi-byte field
 * little-endian. DecodeDds checks the 128-byte header and, by its format flags, passes the bytes
 * after it to DecodeBlocks for DXT1, DXT3 or DXT5, or to DecodeMasked for uncompressed pixels
 * described by channel masks. Block decoding builds each 4x4 block's colours, overwrites alpha for
 * DXT3 or DXT5, then copies the texels that fall inside the image.
 */
#include "platform/DdsDecoder.h"

#include <bit>

namespace plat
{
namespace
{
constexpr size_t kHeaderSize = 128; // "DDS " and the 124-byte surface description
constexpr uint32_t kFlagAlphaPixels = 0x1;
constexpr uint32_t kFlagFourCC = 0x4;
constexpr uint32_t kFlagRgb = 0x40;

uint32_t ReadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t ReadU16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr uint32_t FourCC(char a, char b, char c, char d)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}

// One channel described by a bit mask, widened to 8 bits.
struct sChannel
{
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;

    // A zero mask leaves max at 0, which makes Expand answer its fallback value.
    explicit sChannel(uint32_t m) : mask(m)
    {
        if (mask != 0)
        {
            shift = std::countr_zero(mask);
            max = mask >> shift;
        }
    }
    uint32_t Expand(uint32_t pixel, uint32_t absent) const
    {
        if (max == 0)
        {
            return absent;
        }
        // Scales the field to 0..255 with rounding: for mask 0xF800 (shift 11, max 31) a field of
        // 16 gives (16*255+15)/31 = 132; the 64-bit product keeps 32-bit masks times 255 from
        // overflowing.
        return static_cast<uint32_t>((static_cast<uint64_t>((pixel & mask) >> shift) * 255 + max / 2) / max);
    }
};

Result DecodeMasked(const uint8_t* header, const uint8_t* data, size_t size, sImage& image)
{
    // Header offsets follow the DDS pixel-format layout: flags at 80, bit count at 88, then the
    // red, green, blue and alpha masks at 92 to 104.
    const uint32_t bits = ReadU32(header + 88);
    if (bits != 16 && bits != 24 && bits != 32)
    {
        return kErrBadImage;
    }
    const size_t bytesPerPixel = bits / 8;
    const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    // Pixels are read packed, one after another with no row padding, so only
    // width*height*bytesPerPixel bytes are needed.
    if (size < pixels * bytesPerPixel)
    {
        return kErrBadImage;
    }
    const bool hasAlpha = (ReadU32(header + 80) & kFlagAlphaPixels) != 0;
    const sChannel red(ReadU32(header + 92));
    const sChannel green(ReadU32(header + 96));
    const sChannel blue(ReadU32(header + 100));
    // Without the alpha flag the alpha mask is ignored and every pixel comes out opaque (255).
    const sChannel alpha(hasAlpha ? ReadU32(header + 104) : 0);
    image.argb.resize(pixels);
    for (size_t i = 0; i < pixels; ++i)
    {
        const uint8_t* p = data + i * bytesPerPixel;
        uint32_t value = p[0] | static_cast<uint32_t>(p[1]) << 8;
        if (bytesPerPixel >= 3)
        {
            value |= static_cast<uint32_t>(p[2]) << 16;
        }
        if (bytesPerPixel == 4)
        {
            value |= static_cast<uint32_t>(p[3]) << 24;
        }
        image.argb[i] = alpha.Expand(value, 255) << 24 | red.Expand(value, 0) << 16 |
                        green.Expand(value, 0) << 8 | blue.Expand(value, 0);
    }
    return kOk;
}

uint32_t Rgb565ToArgb(uint16_t c)
{
    const uint32_t r = (c >> 11) & 31;
    const uint32_t g = (c >> 5) & 63;
    const uint32_t b = c & 31;
    // Widens each field with rounding: 31 maps to 255, and a green of 32 gives (32*255+31)/63 =
    // 130; alpha is always opaque.
    return 0xFF000000u | ((r * 255 + 15) / 31) << 16 | ((g * 255 + 31) / 63) << 8 | (b * 255 + 15) / 31;
}

uint32_t Mix(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb)
{
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
    {
        const uint32_t ca = (a >> shift) & 0xFF;
        const uint32_t cb = (b >> shift) & 0xFF;
        // Weighted mean of each colour channel with alpha kept at 255; weights 2 and 1 on channels
        // 255 and 0 give 510/3 = 170.
        result |= ((ca * wa + cb * wb) / (wa + wb)) << shift;
    }
    return result;
}

// The colour part of a block: two 5:6:5 end points and 2-bit indices. The three-colour mode with transparent
// black only exists for DXT1.
void DecodeColourBlock(const uint8_t* block, bool allowThreeColour, uint32_t out[16])
{
    const uint16_t c0 = ReadU16(block);
    const uint16_t c1 = ReadU16(block + 2);
    uint32_t palette[4] = {Rgb565ToArgb(c0), Rgb565ToArgb(c1), 0, 0};
    // The end points are compared as raw 16-bit values; DXT3 and DXT5 pass allowThreeColour false,
    // so they always use four colours.
    if (c0 > c1 || !allowThreeColour)
    {
        palette[2] = Mix(palette[0], palette[1], 2, 1);
        palette[3] = Mix(palette[0], palette[1], 1, 2);
    }
    else
    {
        palette[2] = Mix(palette[0], palette[1], 1, 1);
        // Index 3 becomes transparent black, with alpha 0.
        palette[3] = 0;
    }
    const uint32_t indices = ReadU32(block + 4);
    for (int i = 0; i < 16; ++i)
    {
        // Two bits per texel, texel 0 in the lowest bits, texels in row order.
        out[i] = palette[(indices >> (2 * i)) & 3];
    }
}

void ApplyExplicitAlpha(const uint8_t* block, uint32_t texels[16])
{
    for (int i = 0; i < 16; ++i)
    {
        // Four bits per texel from the first 8 bytes, the even texel in each byte's low nibble;
        // multiplying by 17 maps 15 to 255.
        const uint32_t a4 = (block[i / 2] >> (4 * (i % 2))) & 0xF;
        texels[i] = (texels[i] & 0x00FFFFFFu) | (a4 * 17) << 24;
    }
}

void ApplyInterpolatedAlpha(const uint8_t* block, uint32_t texels[16])
{
    const uint32_t a0 = block[0];
    const uint32_t a1 = block[1];
    uint32_t palette[8] = {a0, a1};
    // a0 > a1 picks six interpolated values, otherwise four plus 0 and 255; with a0=200 and a1=60
    // the first interpolated entry is (6*200+60)/7 = 180.
    if (a0 > a1)
    {
        for (uint32_t i = 1; i < 7; ++i)
        {
            palette[i + 1] = ((7 - i) * a0 + i * a1) / 7;
        }
    }
    else
    {
        for (uint32_t i = 1; i < 5; ++i)
        {
            palette[i + 1] = ((5 - i) * a0 + i * a1) / 5;
        }
        palette[6] = 0;
        palette[7] = 255;
    }
    // Bytes 2 to 7 hold 48 bits of 3-bit indices, texel 0 lowest.
    uint64_t indices = 0;
    for (int i = 0; i < 6; ++i)
    {
        indices |= static_cast<uint64_t>(block[2 + i]) << (8 * i);
    }
    for (int i = 0; i < 16; ++i)
    {
        texels[i] = (texels[i] & 0x00FFFFFFu) | palette[(indices >> (3 * i)) & 7] << 24;
    }
}

Result DecodeBlocks(uint32_t fourCC, const uint8_t* data, size_t size, sImage& image)
{
    const bool dxt1 = fourCC == FourCC('D', 'X', 'T', '1');
    const size_t blockBytes = dxt1 ? 8 : 16;
    // Blocks cover 4x4 texels and partial blocks are rounded up: a 10x5 DXT1 image has 3x2 blocks
    // and needs 48 bytes.
    const size_t blocksX = (static_cast<size_t>(image.width) + 3) / 4;
    const size_t blocksY = (static_cast<size_t>(image.height) + 3) / 4;
    if (size < blocksX * blocksY * blockBytes)
    {
        return kErrBadImage;
    }
    image.argb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (size_t by = 0; by < blocksY; ++by)
    {
        for (size_t bx = 0; bx < blocksX; ++bx)
        {
            const uint8_t* block = data + (by * blocksX + bx) * blockBytes;
            uint32_t texels[16];
            // For DXT3 and DXT5 the first 8 bytes of each block hold alpha and the colour part
            // follows.
            DecodeColourBlock(dxt1 ? block : block + 8, dxt1, texels);
            if (fourCC == FourCC('D', 'X', 'T', '3'))
            {
                ApplyExplicitAlpha(block, texels);
            }
            else if (fourCC == FourCC('D', 'X', 'T', '5'))
            {
                ApplyInterpolatedAlpha(block, texels);
            }
            // Texels of edge blocks that lie past the image's width or height are dropped.
            for (size_t ty = 0; ty < 4 && by * 4 + ty < static_cast<size_t>(image.height); ++ty)
            {
                for (size_t tx = 0; tx < 4 && bx * 4 + tx < static_cast<size_t>(image.width); ++tx)
                {
                    image.argb[(by * 4 + ty) * static_cast<size_t>(image.width) + bx * 4 + tx] =
                        texels[ty * 4 + tx];
                }
            }
        }
    }
    return kOk;
}
} // namespace

Result DecodeDds(const uint8_t* data, size_t size, sImage& image)
{
    if (size < kHeaderSize || ReadU32(data) != FourCC('D', 'D', 'S', ' ') || ReadU32(data + 4) != 124)
    {
        return kErrBadImage;
    }
    const uint32_t height = ReadU32(data + 12);
    const uint32_t width = ReadU32(data + 16);
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide)
    {
        return kErrBadImage;
    }
    // The size is stored before the format is checked, so a later kErrBadImage still leaves width
    // and height changed.
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    const uint32_t formatFlags = ReadU32(data + 80);
    const uint8_t* pixels = data + kHeaderSize;
    const size_t pixelBytes = size - kHeaderSize;
    if ((formatFlags & kFlagFourCC) != 0)
    {
        const uint32_t fourCC = ReadU32(data + 84);
        if (fourCC != FourCC('D', 'X', 'T', '1') && fourCC != FourCC('D', 'X', 'T', '3') &&
            fourCC != FourCC('D', 'X', 'T', '5'))
        {
            return kErrBadImage;
        }
        return DecodeBlocks(fourCC, pixels, pixelBytes, image);
    }
    if ((formatFlags & kFlagRgb) == 0)
    {
        return kErrBadImage;
    }
    return DecodeMasked(data, pixels, pixelBytes, image);
}
} // namespace plat
