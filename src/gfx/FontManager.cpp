/*
 * Keeps the font table and draws text through it. Each entry keeps its face, height and weight so
 * its font can be made again; CreateFont scales the height by the renderer's scale, and
 * OnDeviceLost records that scale so OnDeviceReset rebuilds fonts only when it changed. The draw
 * functions map the virtual rectangle to back-buffer pixels first and return 0 when the id has no
 * font or the text is null.
 */
#include "gfx/FontManager.h"

#include "gfx/Renderer.h"
#include "math/Geometry.h"
#include "platform/FontCatalog.h"

FontManager* g_fontManager = nullptr;

FontManager::~FontManager() = default;

void FontManager::AddFont(const char* fontFile, uint8_t id, const char* face, int height, int weight)
{
    if (id >= entries.size())
    {
        // Ids need not be dense: the table grows to the id, and skipped ids keep empty entries
        // whose font is null.
        entries.resize(static_cast<size_t>(id) + 1);
    }
    sEntry& entry = entries[id];
    entry.face = face != nullptr ? face : "";
    entry.height = height;
    entry.weight = weight;
    if (fontFile != nullptr)
    {
        plat::RegisterPrivateFont(fontFile, entry.face);
    }
    CreateFont(entry);
}

void FontManager::CreateFont(sEntry& entry)
{
    // The old font is dropped first, so an entry stays without a font when there is no device or
    // creation fails.
    entry.font.reset();
    plat::cGraphicsDevice* device = cRenderer::GetInstance()->GetDevice();
    if (device == nullptr)
    {
        return;
    }
    const int pixelHeight =
        RoundNearest(static_cast<double>(entry.height) * cRenderer::GetInstance()->GetScale());
    entry.font = plat::cFont::Create(*device, entry.face, pixelHeight, entry.weight);
    if (entry.font != nullptr)
    {
        // Digits and both letter cases are prepared up front.
        entry.font->PreloadCharacters(U'0', U'9');
        entry.font->PreloadCharacters(U'A', U'Z');
        entry.font->PreloadCharacters(U'a', U'z');
    }
}

plat::cFont* FontManager::GetFont(uint8_t id) const
{
    return id < entries.size() ? entries[id].font.get() : nullptr;
}

// Glyph atlases are managed textures, so a font itself needs nothing around a reset.
void FontManager::OnDeviceLost()
{
    lostScale = cRenderer::GetInstance()->GetScale();
}

void FontManager::OnDeviceReset()
{
    if (cRenderer::GetInstance()->GetScale() == lostScale)
    {
        return;
    }
    // Only entries that currently hold a font are rebuilt.
    for (sEntry& entry : entries)
    {
        if (entry.font != nullptr)
        {
            CreateFont(entry);
        }
    }
}

namespace
{
// The virtual rectangle in back-buffer pixels, each edge rounded to the nearest pixel.
plat::sRect ToBackBuffer(int x, int y, int width, int height)
{
    const cRenderer* renderer = cRenderer::GetInstance();
    const double scale = renderer->GetScale();
    plat::sRect rect;
    rect.left = RoundNearest(x * scale) + renderer->GetViewportX();
    rect.top = RoundNearest(y * scale) + renderer->GetViewportY();
    rect.right = rect.left + RoundNearest(width * scale);
    rect.bottom = rect.top + RoundNearest(height * scale);
    return rect;
}

template <typename Text>
int DrawWithFont(Text text, uint8_t fontId, uint32_t format, uint32_t colour, int x, int y, int width,
                 int height, bool clip)
{
    const plat::sRect rect = ToBackBuffer(x, y, width, height);
    plat::cFont* font = g_fontManager != nullptr ? g_fontManager->GetFont(fontId) : nullptr;
    if (font == nullptr || text.data() == nullptr)
    {
        return 0;
    }
    return font->DrawText(text, rect, clip ? format : format | DT_NOCLIP, colour);
}
} // namespace

int DrawTextW(const char16_t* text, uint8_t fontId, uint32_t format, uint32_t colour, int x, int y, int width,
              int height, bool clip)
{
    const std::u16string_view view = text != nullptr ? std::u16string_view(text) : std::u16string_view();
    return DrawWithFont(view, fontId, format, colour, x, y, width, height, clip);
}

int DrawTextA(const char* text, uint8_t fontId, uint32_t format, uint32_t colour, int x, int y, int width,
              int height, bool clip)
{
    const std::string_view view = text != nullptr ? std::string_view(text) : std::string_view();
    return DrawWithFont(view, fontId, format, colour, x, y, width, height, clip);
}
