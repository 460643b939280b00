#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat
{
// One line of laid-out text: code points [begin, end) and their width in pixels.
struct sTextLine
{
    size_t begin = 0;
    size_t end = 0;
    int width = 0;
};

// Splits text into the lines drawn in a box maxWidth pixels wide: at line breaks ("\r\n", "\n" or "\r")
// unless the format has DT_SINGLELINE, and between words when it has DT_WORDBREAK (a word too long for
// the box keeps a line of its own). Spaces at a word break are not drawn. Line-break characters must have
// an advance of 0.
void BreakLines(const char32_t* text, const int* advances, size_t count, int maxWidth, uint32_t format,
                std::vector<sTextLine>& lines);
} // namespace plat
