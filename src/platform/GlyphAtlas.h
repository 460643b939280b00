#pragma once

#include "platform/GraphicsDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat
{
// Glyph coverage bitmaps packed in rows into one texture of white pixels whose alpha is the coverage.
// The atlas grows downwards when full; its texture is rebuilt only after glyphs were added.
class cGlyphAtlas
{
public:
    explicit cGlyphAtlas(int width);

    // Copies a width x height coverage bitmap in (rows `pitch` bytes apart) and answers where it went; false
    // when the atlas cannot grow any further.
    bool Insert(int width, int height, const uint8_t* coverage, int pitch, int& x, int& y);
    // The texture with every glyph inserted so far; null when the device cannot make it.
    cTexture* GetTexture(cGraphicsDevice& device);

    int Width() const { return width; }
    int Height() const { return height; }

private:
    bool MakeRoom(int glyphWidth, int glyphHeight);

    int width;
    int height;
    int penX = 0;
    int penY = 0;
    int shelfHeight = 0;
    std::vector<uint32_t> pixels;
    std::shared_ptr<cTexture> texture;
    bool dirty = true;
};
} // namespace plat
