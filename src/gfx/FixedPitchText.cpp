#include "gfx/FixedPitchText.h"

#include "gfx/FontManager.h"
#include "platform/TextFormat.h"

#include <cctype>

namespace
{
constexpr uint8_t kDigitFont = 2;
constexpr int kCellWidth = 16;
constexpr int kGlyphWidth = 11;
constexpr int kGlyphHeight = 13;
} // namespace

void DrawFixedPitchText(const char* text, int x, int y, uint32_t colour)
{
    for (int i = 0; text[i] != '\0'; ++i)
    {
        const char glyph[2] = {static_cast<char>(std::toupper(static_cast<unsigned char>(text[i]))), '\0'};
        DrawTextA(glyph, kDigitFont, DT_CENTER | DT_VCENTER, colour, x + kCellWidth * i, y, kGlyphWidth,
                  kGlyphHeight, false);
    }
}
