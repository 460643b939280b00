/*
 * Packs glyph coverage bitmaps into a CPU pixel array by shelves: glyphs sit left to right on the
 * current shelf, a new shelf opens below when the row is full, and the atlas height doubles when
 * the shelves reach the bottom. Insert calls MakeRoom, copies the bitmap and advances the pen;
 * GetTexture turns the whole array into a device texture only when something was inserted since
 * the last build.
 */
#include "platform/GlyphAtlas.h"

#include <algorithm>

namespace plat
{
namespace
{
constexpr int kMaxHeight = 4096;
constexpr int kPadding = 1; // keeps linear filtering from picking up a neighbour
constexpr uint32_t kEmpty = 0x00FFFFFFu;
} // namespace

// The start height is a quarter of the width but at least 16: width 512 gives 128 rows.
cGlyphAtlas::cGlyphAtlas(int w)
    : width(w), height(std::max(16, w / 4)), pixels(static_cast<size_t>(width) * height, kEmpty)
{
}

bool cGlyphAtlas::MakeRoom(int glyphWidth, int glyphHeight)
{
    // A glyph wider than the atlas minus its padding can never fit, however tall the atlas grows.
    if (glyphWidth + 2 * kPadding > width)
    {
        return false;
    }
    // The next shelf starts below the tallest padded glyph on the current one.
    if (penX + glyphWidth + 2 * kPadding > width)
    {
        penY += shelfHeight;
        penX = 0;
        shelfHeight = 0;
    }
    // Doubling runs 128, 256, ... up to 4096; with the width fixed, resizing appends rows at the
    // bottom and leaves every placed glyph where it was.
    while (penY + glyphHeight + 2 * kPadding > height)
    {
        if (height * 2 > kMaxHeight)
        {
            return false;
        }
        height *= 2;
        pixels.resize(static_cast<size_t>(width) * height, kEmpty);
    }
    return true;
}

bool cGlyphAtlas::Insert(int glyphWidth, int glyphHeight, const uint8_t* coverage, int pitch, int& x, int& y)
{
    if (!MakeRoom(glyphWidth, glyphHeight))
    {
        return false;
    }
    // Each glyph's cell is its size plus one padding texel on every side; the returned position
    // skips the leading padding.
    x = penX + kPadding;
    y = penY + kPadding;
    for (int row = 0; row < glyphHeight; ++row)
    {
        const uint8_t* source = coverage + static_cast<std::ptrdiff_t>(row) * pitch;
        uint32_t* target = pixels.data() + static_cast<size_t>(y + row) * width + x;
        for (int col = 0; col < glyphWidth; ++col)
        {
            // The coverage byte becomes the top (alpha) byte; the lower bytes come from kEmpty.
            target[col] = static_cast<uint32_t>(source[col]) << 24 | kEmpty;
        }
    }
    penX += glyphWidth + 2 * kPadding;
    shelfHeight = std::max(shelfHeight, glyphHeight + 2 * kPadding);
    dirty = true;
    return true;
}

cTexture* cGlyphAtlas::GetTexture(cGraphicsDevice& device)
{
    if (dirty)
    {
        std::shared_ptr<cTexture> rebuilt;
        // On failure the previous texture is kept and dirty stays set, so the next call tries the
        // rebuild again.
        if (Failed(device.CreateTexture(width, height, pixels, rebuilt)))
        {
            return nullptr;
        }
        texture = std::move(rebuilt);
        dirty = false;
    }
    return texture.get();
}
} // namespace plat
