/*
 * Tests BreakLines, which splits text into lines from a per-character advance array, a maximum
 * width and DT_ format flags. Each line it returns has begin and end character indices, with end
 * exclusive, and a measured width. The Break helper makes up the advances, and each case in the
 * table checks every line it gets back.
 */
#include "platform/TextLayout.h"

#include "platform/TextFormat.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// Letters 10 pixels wide, spaces 5, line breaks 0.
std::vector<plat::sTextLine> Break(const std::u32string& text, int maxWidth, uint32_t format)
{
    std::vector<int> advances;
    for (char32_t c : text)
    {
        // Line-break characters advance by 0, so a CR or LF never adds to a line's width.
        advances.push_back(c == U' ' ? 5 : (c == U'\n' || c == U'\r') ? 0 : 10);
    }
    std::vector<plat::sTextLine> lines;
    // The count passed is the text's length in code points, and it must match the advances array.
    plat::BreakLines(text.data(), advances.data(), text.size(), maxWidth, format, lines);
    return lines;
}

struct sExpectedLine
{
    size_t begin;
    size_t end;
    int width;
};
} // namespace

// In the first case, "ab cd" measures 10+10+5+10+10 = 45, which fits the limit exactly. The space
// at index 5 belongs to neither line, so "ef" starts at index 6 with a width of 20. In the
// "leading spaces" case, 5+5+20 gives a width of 30.
TEST(TextLayout, LineBreaksAndWordWrap)
{
    const struct
    {
        const char* name;
        std::u32string text;
        int maxWidth;
        uint32_t format;
        std::vector<sExpectedLine> lines;
    } cases[] = {
        {"fits exactly, then wraps", U"ab cd ef", 45, DT_WORDBREAK, {{0, 5, 45}, {6, 8, 20}}},
        {"no wrap without the flag", U"ab cd ef", 45, DT_LEFT, {{0, 8, 70}}},
        {"CR LF, LF and CR each break once",
         U"a\r\nb\nc\rd",
         0,
         DT_LEFT,
         {{0, 1, 10}, {3, 4, 10}, {5, 6, 10}, {7, 8, 10}}},
        {"empty paragraph keeps its line", U"a\n\nb", 100, DT_WORDBREAK, {{0, 1, 10}, {2, 2, 0}, {3, 4, 10}}},
        {"single line ignores breaks", U"a\nb", 0, DT_SINGLELINE | DT_WORDBREAK, {{0, 3, 20}}},
        {"overlong word keeps its own line", U"abcdefgh ij", 30, DT_WORDBREAK, {{0, 8, 80}, {9, 11, 20}}},
        {"zero width puts each word on a line", U"ab cd", 0, DT_WORDBREAK, {{0, 2, 20}, {3, 5, 20}}},
        {"trailing spaces are not measured", U"ab   ", 100, DT_WORDBREAK, {{0, 2, 20}}},
        {"leading spaces are kept", U"  ab", 100, DT_WORDBREAK, {{0, 4, 30}}},
        {"a final break adds no line", U"ab\n", 100, DT_LEFT, {{0, 2, 20}}},
        {"empty text has no lines", U"", 100, DT_LEFT, {}},
    };
    for (const auto& c : cases)
    {
        const std::vector<plat::sTextLine> lines = Break(c.text, c.maxWidth, c.format);
        // A count mismatch stops the case at once, because the loop below indexes both vectors.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (size_t i = 0; i < lines.size(); ++i)
        {
            EXPECT_EQ(lines[i].begin, c.lines[i].begin) << c.name << " line " << i;
            EXPECT_EQ(lines[i].end, c.lines[i].end) << c.name << " line " << i;
            EXPECT_EQ(lines[i].width, c.lines[i].width) << c.name << " line " << i;
        }
    }
}
