#pragma once

#include <cstdint>

// Draws a text one character per 16-unit cell (upper-cased, display font 2), so that right-aligned numbers
// and names line up in columns whatever the glyph widths. (x, y) is the top-left corner of the first cell.
void DrawFixedPitchText(const char* text, int x, int y, uint32_t colour);
