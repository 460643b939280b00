#pragma once

#include "platform/GlyphAtlas.h"
#include "platform/GraphicsDevice.h"
#include "platform/TextFormat.h"
#include "platform/TextLayout.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plat
{
// One face at one pixel height. Glyphs are rasterised once, on first use, into the font's atlas; a string is
// drawn as one batch of textured triangles.
class cFont
{
public:
    // Pixel height is the cell height (ascent plus descent); weight is on the 100..900 scale. Null when no
    // face can be found or opened.
    static std::unique_ptr<cFont> Create(cGraphicsDevice& device, const std::string& face, int pixelHeight,
                                         int weight);
    ~cFont();
    cFont(const cFont&) = delete;
    cFont& operator=(const cFont&) = delete;

    int GetPixelHeight() const { return pixelHeight; }
    // Rasterises the glyphs of the code points first..last ahead of their first use.
    void PreloadCharacters(char32_t first, char32_t last);

    // Draws the text in the rectangle (back-buffer pixels) with the DT_ format flags; without DT_NOCLIP the
    // glyphs are cut at the rectangle. Returns the height of the laid-out text. 8-bit texts are Latin-1.
    int DrawText(std::u16string_view text, const sRect& rect, uint32_t format, uint32_t colour);
    int DrawText(std::string_view text, const sRect& rect, uint32_t format, uint32_t colour);

    // The layout step of DrawText alone: the triangles it would draw, in `vertices`.
    int BuildText(std::u16string_view text, const sRect& rect, uint32_t format, uint32_t colour,
                  std::vector<sScreenVertex>& vertices);
    // How many glyphs have been rasterised so far (each code point at most once).
    int GetRasterisedGlyphCount() const { return static_cast<int>(glyphs.size()); }

private:
    struct sGlyph
    {
        int left = 0; // bitmap offset from the pen position
        int top = 0;  // bitmap top above the baseline
        int width = 0;
        int height = 0;
        int atlasX = 0;
        int atlasY = 0;
        int advance = 0;
    };

    cFont(cGraphicsDevice& device, void* face, int pixelHeight, bool embolden);
    const sGlyph& GetGlyph(char32_t codePoint);
    sGlyph Rasterise(char32_t codePoint);
    int Layout(const sRect& rect, uint32_t format, uint32_t colour, std::vector<sScreenVertex>& out);
    void AddQuad(const sGlyph& glyph, int penX, int baseline, const sRect& rect, bool clip, uint32_t colour,
                 std::vector<sScreenVertex>& out) const;
    int DrawCodePoints(const sRect& rect, uint32_t format, uint32_t colour);

    cGraphicsDevice& device;
    void* face; // FT_Face
    int pixelHeight;
    int ascent = 0;
    bool embolden;
    cGlyphAtlas atlas;
    std::vector<sGlyph> glyphs;
    std::vector<int> latin1Glyphs; // code point 0..255 -> glyph index, -1 before first use
    std::unordered_map<char32_t, int> otherGlyphs;
    // Scratch space reused by every string.
    std::u32string codePoints;
    std::vector<int> advances;
    std::vector<sTextLine> lines;
    std::vector<sScreenVertex> vertices;
};
} // namespace plat
