/*
 * Draws each character alone, centred in an 11 by 13 box; box i starts at x + 16 * i, so the third
 * character sits at x + 32.
 */
#include "gfx/FixedPitchText.h"

#include "gfx/FontManager.h"

#include <cctype>

namespace
{
constexpr int kCellPitch = 16;
constexpr int kCellWidth = 11;
constexpr int kCellHeight = 13;
constexpr uint8_t kFont = 2;
} // namespace

void DrawFixedPitchText(const char* text, int x, int y, uint32_t colour)
{
    for (int i = 0; text[i] != 0; ++i)
    {
        const char cell[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))), 0};
        DrawTextA(cell, kFont, DT_CENTER | DT_VCENTER, colour, x + kCellPitch * i, y, kCellWidth, kCellHeight,
                  false);
    }
}
