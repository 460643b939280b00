#pragma once

#include <cstdint>

// Draws text one upper-cased character per 16-unit cell with the digit font, so numbers formatted to a fixed
// width line up in columns whatever the glyph widths.
void DrawFixedPitchText(const char* text, int x, int y, uint32_t colour);
