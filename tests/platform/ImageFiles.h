#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// Small image files built byte by byte: TGA in its true-colour variants and DDS headers and blocks.
using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

inline void PutU32(Bytes& b, uint32_t v)
{
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

// Pixels of the 2 x 2 test picture, top row first: red, red / blue, half-transparent white.
inline constexpr uint32_t kPicture[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0x80FFFFFFu};

inline void PutTgaPixel(Bytes& b, uint32_t argb, int bits)
{
    b.insert(b.end(),
             {static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb >> 16)});
    if (bits == 32)
    {
        b.push_back(static_cast<uint8_t>(argb >> 24));
    }
}

// The 2 x 2 test picture as true-colour TGA (24 or 32 bits), plain or run-length encoded, either origin.
inline Bytes MakeTga(bool rle, int bits, bool topOrigin)
{
    Bytes b = {0, 0, static_cast<uint8_t>(rle ? 10 : 2), 0, 0, 0, 0, 0};
    PutU16(b, 0);
    PutU16(b, 0);
    PutU16(b, 2);
    PutU16(b, 2);
    b.push_back(static_cast<uint8_t>(bits));
    b.push_back(static_cast<uint8_t>((bits == 32 ? 8 : 0) | (topOrigin ? 0x20 : 0)));
    const auto redRow = [&]
    {
        if (rle)
        {
            b.push_back(0x81); // a run of two
            PutTgaPixel(b, kPicture[0], bits);
            return;
        }
        PutTgaPixel(b, kPicture[0], bits);
        PutTgaPixel(b, kPicture[1], bits);
    };
    const auto mixedRow = [&]
    {
        if (rle)
        {
            b.push_back(0x01); // two raw pixels
        }
        PutTgaPixel(b, kPicture[2], bits);
        PutTgaPixel(b, kPicture[3], bits);
    };
    if (topOrigin)
    {
        redRow();
        mixedRow();
    }
    else
    {
        mixedRow();
        redRow();
    }
    return b;
}

inline Bytes MakeDdsHeader(uint32_t width, uint32_t height, uint32_t formatFlags, uint32_t fourCC,
                           uint32_t bits, std::initializer_list<uint32_t> masks)
{
    Bytes b = {'D', 'D', 'S', ' '};
    PutU32(b, 124);
    PutU32(b, 0x1007); // caps, height, width, pixel format
    PutU32(b, height);
    PutU32(b, width);
    for (int i = 0; i < 2 + 1 + 11; ++i) // pitch, depth, mip count, reserved
    {
        PutU32(b, 0);
    }
    PutU32(b, 32);
    PutU32(b, formatFlags);
    PutU32(b, fourCC);
    PutU32(b, bits);
    for (uint32_t mask : masks)
    {
        PutU32(b, mask);
    }
    b.resize(128, 0);
    return b;
}

inline Bytes MakeDxt(const char* fourCC, std::initializer_list<uint8_t> block, uint32_t side = 4)
{
    const uint32_t code = static_cast<uint32_t>(fourCC[0]) | static_cast<uint32_t>(fourCC[1]) << 8 |
                          static_cast<uint32_t>(fourCC[2]) << 16 | static_cast<uint32_t>(fourCC[3]) << 24;
    Bytes b = MakeDdsHeader(side, side, 0x4, code, 0, {0, 0, 0, 0});
    b.insert(b.end(), block);
    return b;
}
