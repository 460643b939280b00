/*
 * Splits a run of code points into lines using the per-character advances. BreakLines cuts at line
 * breaks, treating "\r\n" as one break. It then either keeps each paragraph whole or hands it to
 * WrapParagraph, which fills lines word by word. Each line records its code-point range and pixel
 * width.
 */
#include "platform/TextLayout.h"

#include "platform/TextFormat.h"

namespace plat
{
namespace
{
bool IsLineBreak(char32_t c)
{
    return c == U'\n' || c == U'\r';
}

int Width(const int* advances, size_t begin, size_t end)
{
    int width = 0;
    for (size_t i = begin; i < end; ++i)
    {
        width += advances[i];
    }
    return width;
}

// Greedy word wrap of one paragraph (no line breaks inside).
void WrapParagraph(const char32_t* text, const int* advances, size_t begin, size_t end, int maxWidth,
                   std::vector<sTextLine>& lines)
{
    // Leading spaces of a paragraph stay in its first line, while the spaces before a wrapped word
    // are dropped.
    sTextLine line{begin, begin, 0};
    bool lineHasWord = false;
    size_t i = begin;
    while (i < end)
    {
        int spaceWidth = 0;
        for (; i < end && text[i] == U' '; ++i)
        {
            spaceWidth += advances[i];
        }
        const size_t wordBegin = i;
        int wordWidth = 0;
        for (; i < end && text[i] != U' '; ++i)
        {
            wordWidth += advances[i];
        }
        if (wordBegin == i)
        {
            break; // trailing spaces are not drawn
        }
        // The first word always goes on the line, even when that word alone is wider than
        // maxWidth.
        if (lineHasWord && line.width + spaceWidth + wordWidth > maxWidth)
        {
            lines.push_back(line);
            line = {wordBegin, i, wordWidth};
        }
        else
        {
            line.end = i;
            line.width += spaceWidth + wordWidth;
        }
        lineHasWord = true;
    }
    // An empty paragraph still yields one empty line, so blank lines keep their place.
    lines.push_back(line);
}
} // namespace

void BreakLines(const char32_t* text, const int* advances, size_t count, int maxWidth, uint32_t format,
                std::vector<sTextLine>& lines)
{
    lines.clear();
    if (count == 0)
    {
        return;
    }
    if ((format & DT_SINGLELINE) != 0)
    {
        lines.push_back({0, count, Width(advances, 0, count)});
        return;
    }
    size_t begin = 0;
    while (begin < count)
    {
        size_t end = begin;
        while (end < count && !IsLineBreak(text[end]))
        {
            ++end;
        }
        if ((format & DT_WORDBREAK) != 0)
        {
            WrapParagraph(text, advances, begin, end, maxWidth, lines);
        }
        else
        {
            lines.push_back({begin, end, Width(advances, begin, end)});
        }
        // A break as the very last character adds no empty line after it.
        if (end == count)
        {
            break;
        }
        begin = end + 1;
        if (text[end] == U'\r' && begin < count && text[begin] == U'\n')
        {
            ++begin;
        }
    }
}
} // namespace plat
