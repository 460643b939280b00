#pragma once

#include <cstdint>

// Text-format flags of the game's text drawing, with the values of the classic text-drawing function.
constexpr uint32_t DT_LEFT = 0x0;
constexpr uint32_t DT_CENTER = 0x1;
constexpr uint32_t DT_RIGHT = 0x2;
constexpr uint32_t DT_TOP = 0x0;
constexpr uint32_t DT_VCENTER = 0x4;
constexpr uint32_t DT_BOTTOM = 0x8;
constexpr uint32_t DT_WORDBREAK = 0x10;
constexpr uint32_t DT_SINGLELINE = 0x20;
constexpr uint32_t DT_NOCLIP = 0x100;

namespace plat
{
// A rectangle in back-buffer pixels; right and bottom are exclusive.
struct sRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
} // namespace plat
