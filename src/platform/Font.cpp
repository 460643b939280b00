/*
 * Draws text from a FreeType face through a glyph atlas. Create resolves a face file, sizes it and
 * wraps it in a cFont. GetGlyph rasterises each code point once into the atlas and caches it,
 * Latin-1 in a table and the rest in a map. Text is decoded into codePoints, and Layout breaks it
 * into lines and turns each glyph into two clipped, textured triangles. DrawCodePoints hands those
 * triangles to the device with the atlas texture.
 */
#include "platform/Font.h"

#include "platform/FontCatalog.h"

#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace plat
{
namespace
{
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kBoldWeight = 600;

// The FreeType library lives as long as the process; faces are opened from it on the main thread.
FT_Library Library()
{
    // If FT_Init_FreeType fails, library stays null, which Create checks before any face is
    // opened.
    struct sHolder
    {
        FT_Library library = nullptr;
        sHolder() { FT_Init_FreeType(&library); }
        ~sHolder() { FT_Done_FreeType(library); }
    };
    static sHolder holder;
    return holder.library;
}

FT_Face Face(void* face)
{
    return static_cast<FT_Face>(face);
}

int AtlasWidthFor(int pixelHeight)
{
    // Doubles from 256 until eight glyph heights fit, capped at 2048: a 40-pixel font needs 320
    // and gets 512.
    int width = 256;
    while (width < pixelHeight * 8 && width < 2048)
    {
        width *= 2;
    }
    return width;
}

void DecodeUtf16(std::u16string_view text, std::u32string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char32_t unit = text[i];
        // A high surrogate followed by a low one combines: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
        {
            out.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else
        {
            // Unpaired surrogates become U+FFFD.
            out.push_back(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
        }
    }
}
} // namespace

std::unique_ptr<cFont> cFont::Create(cGraphicsDevice& device, const std::string& faceName, int pixelHeight,
                                     int weight)
{
    sFontFile file;
    FT_Library library = Library();
    if (library == nullptr || pixelHeight <= 0 || !ResolveFontFace(faceName, weight, file))
    {
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0)
    {
        return nullptr;
    }
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    // FreeType sizes are in 26.6 fixed point, so pixels are multiplied by 64.
    request.height = static_cast<FT_Long>(pixelHeight) * 64;
    if (FT_Request_Size(face, &request) != 0)
    {
        FT_Done_Face(face);
        return nullptr;
    }
    // A face without a bold style stands in for a bold one by thickening its outlines.
    const bool embolden = weight >= kBoldWeight && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
    return std::unique_ptr<cFont>(new cFont(device, face, pixelHeight, embolden));
}

cFont::cFont(cGraphicsDevice& owner, void* ftFace, int height, bool bold)
    : device(owner), face(ftFace), pixelHeight(height), embolden(bold), atlas(AtlasWidthFor(height)),
      latin1Glyphs(256, -1)
{
    // The ascender is in 26.6 fixed point; adding 32 before shifting by 6 rounds it to whole
    // pixels.
    ascent = static_cast<int>((Face(face)->size->metrics.ascender + 32) >> 6);
}

cFont::~cFont()
{
    FT_Done_Face(Face(face));
}

void cFont::PreloadCharacters(char32_t first, char32_t last)
{
    for (char32_t c = first; c <= last; ++c)
    {
        GetGlyph(c);
    }
}

const cFont::sGlyph& cFont::GetGlyph(char32_t codePoint)
{
    // Latin-1 code points index a table that holds -1 until cached, while others go through the
    // map; both store indices into glyphs.
    int* slot = codePoint < 256 ? &latin1Glyphs[codePoint] : nullptr;
    if (slot == nullptr)
    {
        const auto found = otherGlyphs.find(codePoint);
        if (found != otherGlyphs.end())
        {
            return glyphs[found->second];
        }
    }
    else if (*slot >= 0)
    {
        return glyphs[*slot];
    }
    // A glyph that fails to rasterise is still cached, so it is not retried.
    const int index = static_cast<int>(glyphs.size());
    glyphs.push_back(Rasterise(codePoint));
    if (slot != nullptr)
    {
        *slot = index;
    }
    else
    {
        otherGlyphs.emplace(codePoint, index);
    }
    return glyphs[index];
}

cFont::sGlyph cFont::Rasterise(char32_t codePoint)
{
    sGlyph glyph;
    if (codePoint == U'\n' || codePoint == U'\r')
    {
        return glyph; // line breaks take no room
    }
    FT_Face ft = Face(face);
    if (FT_Load_Char(ft, codePoint, FT_LOAD_DEFAULT) != 0)
    {
        // A failed load caches an empty glyph with no advance.
        return glyph;
    }
    if (embolden)
    {
        FT_GlyphSlot_Embolden(ft->glyph);
    }
    // The advance is taken before rendering, so a glyph that fails to render or finds no atlas
    // room still moves the pen.
    glyph.advance = static_cast<int>((ft->glyph->advance.x + 32) >> 6);
    if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0)
    {
        return glyph;
    }
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // Without atlas room the width stays 0, and AddQuad skips the glyph.
    if (width > 0 && height > 0 &&
        atlas.Insert(width, height, bitmap.buffer, bitmap.pitch, glyph.atlasX, glyph.atlasY))
    {
        glyph.left = ft->glyph->bitmap_left;
        glyph.top = ft->glyph->bitmap_top;
        glyph.width = width;
        glyph.height = height;
    }
    return glyph;
}

int cFont::BuildText(std::u16string_view text, const sRect& rect, uint32_t format, uint32_t colour,
                     std::vector<sScreenVertex>& out)
{
    DecodeUtf16(text, codePoints);
    return Layout(rect, format, colour, out);
}

int cFont::DrawText(std::u16string_view text, const sRect& rect, uint32_t format, uint32_t colour)
{
    DecodeUtf16(text, codePoints);
    return DrawCodePoints(rect, format, colour);
}

int cFont::DrawText(std::string_view text, const sRect& rect, uint32_t format, uint32_t colour)
{
    // Each byte is taken as a Latin-1 code point.
    codePoints.assign(text.size(), 0);
    std::transform(text.begin(), text.end(), codePoints.begin(),
                   [](char c) { return static_cast<char32_t>(static_cast<unsigned char>(c)); });
    return DrawCodePoints(rect, format, colour);
}

int cFont::DrawCodePoints(const sRect& rect, uint32_t format, uint32_t colour)
{
    const int height = Layout(rect, format, colour, vertices);
    // The texture is fetched after Layout, so glyphs rasterised during layout are already in the
    // atlas; a null texture draws nothing, but the height is still returned.
    cTexture* texture = atlas.GetTexture(device);
    if (!vertices.empty() && texture != nullptr)
    {
        device.DrawScreenTriangles(texture, vertices.data(), static_cast<int>(vertices.size()));
    }
    return height;
}

int cFont::Layout(const sRect& rect, uint32_t format, uint32_t colour, std::vector<sScreenVertex>& out)
{
    out.clear();
    // This pass rasterises every missing glyph before lines are broken and quads are placed.
    advances.resize(codePoints.size());
    for (size_t i = 0; i < codePoints.size(); ++i)
    {
        advances[i] = GetGlyph(codePoints[i]).advance;
    }
    BreakLines(codePoints.data(), advances.data(), codePoints.size(), rect.right - rect.left, format, lines);
    // Height counts whole lines: with two lines of 20 pixels in a rect from 0 to 100, DT_VCENTER
    // puts the first line's top at 30.
    const int textHeight = static_cast<int>(lines.size()) * pixelHeight;
    int top = rect.top;
    if ((format & DT_BOTTOM) != 0)
    {
        top = rect.bottom - textHeight;
    }
    else if ((format & DT_VCENTER) != 0)
    {
        top = rect.top + (rect.bottom - rect.top - textHeight) / 2;
    }
    const bool clip = (format & DT_NOCLIP) == 0;
    for (const sTextLine& line : lines)
    {
        int penX = rect.left;
        if ((format & DT_RIGHT) != 0)
        {
            // A line wider than the rect starts left of it when right- or centre-aligned.
            penX = rect.right - line.width;
        }
        else if ((format & DT_CENTER) != 0)
        {
            penX = rect.left + (rect.right - rect.left - line.width) / 2;
        }
        for (size_t i = line.begin; i < line.end; ++i)
        {
            const sGlyph& glyph = GetGlyph(codePoints[i]);
            // Each line's baseline sits ascent pixels below its top.
            AddQuad(glyph, penX, top + ascent, rect, clip, colour, out);
            penX += glyph.advance;
        }
        top += pixelHeight;
    }
    return textHeight;
}

void cFont::AddQuad(const sGlyph& glyph, int penX, int baseline, const sRect& rect, bool clip,
                    uint32_t colour, std::vector<sScreenVertex>& out) const
{
    if (glyph.width == 0)
    {
        return;
    }
    float x0 = static_cast<float>(penX + glyph.left);
    float y0 = static_cast<float>(baseline - glyph.top);
    float x1 = x0 + static_cast<float>(glyph.width);
    float y1 = y0 + static_cast<float>(glyph.height);
    const float du = 1.0f / static_cast<float>(atlas.Width());
    const float dv = 1.0f / static_cast<float>(atlas.Height());
    float u0 = static_cast<float>(glyph.atlasX) * du;
    float v0 = static_cast<float>(glyph.atlasY) * dv;
    float u1 = u0 + static_cast<float>(glyph.width) * du;
    float v1 = v0 + static_cast<float>(glyph.height) * dv;
    if (clip)
    {
        // Cut the quad at the rectangle, moving the texture coordinates by the same number of texels.
        const float left = std::max(x0, static_cast<float>(rect.left));
        const float right = std::min(x1, static_cast<float>(rect.right));
        const float top = std::max(y0, static_cast<float>(rect.top));
        const float bottom = std::min(y1, static_cast<float>(rect.bottom));
        // A glyph wholly outside the rect adds nothing.
        if (left >= right || top >= bottom)
        {
            return;
        }
        // With x0 = 8, rect.left = 10 and an atlas 256 wide, u0 moves right by 2/256.
        u0 += (left - x0) * du;
        u1 -= (x1 - right) * du;
        v0 += (top - y0) * dv;
        v1 -= (y1 - bottom) * dv;
        x0 = left;
        x1 = right;
        y0 = top;
        y1 = bottom;
    }
    const sScreenVertex topLeft{x0, y0, u0, v0, colour};
    const sScreenVertex topRight{x1, y0, u1, v0, colour};
    const sScreenVertex bottomLeft{x0, y1, u0, v1, colour};
    const sScreenVertex bottomRight{x1, y1, u1, v1, colour};
    // Two triangles per glyph: top-left, top-right, bottom-left, then top-right, bottom-right,
    // bottom-left.
    out.insert(out.end(), {topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
}
} // namespace plat
