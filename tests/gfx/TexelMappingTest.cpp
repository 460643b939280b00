// Upright, unscaled quads must show their texels one per pixel, as painted, on every renderer. These tests
// also run under Xvfb on the OpenGL renderer (see tests/CMakeLists.txt).
#include "GfxTestSupport.h"
#include "gfx/Sprite.h"

#include <cstdlib>
#include <string>

namespace
{
constexpr uint32_t kBlack = 0xFF000000u;

// Every texel its own opaque colour, so that a repeated, dropped or blended texel shows.
std::vector<uint32_t> Numbered(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            pixels[static_cast<size_t>(y) * width + x] = kBlack | static_cast<uint32_t>(x * 4) << 16 |
                                                         static_cast<uint32_t>(y * 4) << 8 |
                                                         static_cast<uint32_t>((x * y) & 0xFF);
        }
    }
    return pixels;
}

// What the screen should show around and inside a drawn rectangle: texels from (sourceX, sourceY) of the
// texture at (left, top), black elsewhere.
struct sExpectedPicture
{
    int left, top, width, height;
    int sourceX, sourceY;
    uint32_t tintMask = 0xFFFFFFFFu;
};

class TexelMappingTest : public GfxTest
{
protected:
    void SetUp() override
    {
        // The OpenGL run asks for its renderer by name; without it there is nothing more to learn here.
        const char* wanted = std::getenv("SDL_RENDER_DRIVER");
        if (wanted != nullptr && Device().RendererName() != wanted)
        {
            GTEST_SKIP() << "renderer " << wanted << " not available, got " << Device().RendererName();
        }
        g_spriteRegistry = &registry;
    }
    void TearDown() override { g_spriteRegistry = nullptr; }

    // Pixels that differ from the expected picture in the rectangle and a two-pixel frame around it.
    static int Mismatches(const std::vector<uint32_t>& frame, int frameWidth, const plat::cTexture& texture,
                          const sExpectedPicture& e)
    {
        int wrong = 0;
        for (int y = e.top - 2; y < e.top + e.height + 2; ++y)
        {
            for (int x = e.left - 2; x < e.left + e.width + 2; ++x)
            {
                const bool inside = x >= e.left && x < e.left + e.width && y >= e.top && y < e.top + e.height;
                const uint32_t texel =
                    inside ? texture.Pixels()[static_cast<size_t>(e.sourceY + y - e.top) * texture.Width() +
                                              e.sourceX + x - e.left] &
                                 e.tintMask
                           : kBlack;
                wrong += (frame[static_cast<size_t>(y) * frameWidth + x] | kBlack) != texel ? 1 : 0;
            }
        }
        return wrong;
    }

    cSpriteRegistry registry;
};
} // namespace

TEST_F(TexelMappingTest, StillSpritesShowTheirSourceRectangle)
{
    const auto square = MakeTexture(64, 64, Numbered(64, 64));
    const auto oblong = MakeTexture(48, 40, Numbered(48, 40));
    const struct
    {
        const char* name;
        plat::cTexture* texture;
        int width, height;
        float offsetU, offsetV;
        cVector2 position;
        sExpectedPicture expected;
    } cases[] = {
        {"offset (5, 7)", square.get(), 32, 24, 5.0f, 7.0f, {200.0f, 150.0f}, {184, 138, 32, 24, 5, 7}},
        {"whole texture", oblong.get(), 0, 0, 0.0f, 0.0f, {200.0f, 150.0f}, {176, 130, 48, 40, 0, 0}},
        {"tinted magenta",
         square.get(),
         32,
         24,
         5.0f,
         7.0f,
         {200.0f, 150.0f},
         {184, 138, 32, 24, 5, 7, 0xFFFF00FFu}},
        // Past the texture's edge the quad is cut: texels 40 to 63 across and 50 to 63 down.
        {"past the edge", square.get(), 32, 24, 40.0f, 50.0f, {200.0f, 150.0f}, {184, 138, 24, 14, 40, 50}},
        // Between pixels the corner goes to the nearest pixel, halves away from zero, and every texel stays.
        {"a third on", square.get(), 32, 24, 5.0f, 7.0f, {200.33f, 150.67f}, {184, 139, 32, 24, 5, 7}},
        {"half on", square.get(), 32, 24, 5.0f, 7.0f, {200.5f, 150.5f}, {185, 139, 32, 24, 5, 7}},
        {"odd size on whole units",
         oblong.get(),
         47,
         39,
         0.0f,
         0.0f,
         {200.0f, 150.0f},
         {177, 131, 47, 39, 0, 0}},
    };
    for (const auto& c : cases)
    {
        cSprite sprite;
        sprite.texture = c.texture;
        sprite.width = c.width;
        sprite.height = c.height;
        sprite.offsetU = c.offsetU;
        sprite.offsetV = c.offsetV;
        sprite.color = c.expected.tintMask;
        sprite.position = c.position;
        ASSERT_EQ(sprite.CreateResources(), plat::kOk) << c.name;
        int width = 0;
        int height = 0;
        const auto frame = RenderSprites({&sprite}, width, height);
        EXPECT_EQ(Mismatches(frame, width, *c.texture, c.expected), 0) << c.name;
    }
}

TEST_F(TexelMappingTest, AnimatedFrameShowsItsCell)
{
    // A 4 x 2 grid of 16 x 16 frames; frame 5 is column 1 of row 1. Between pixels, the corner goes to the
    // nearest one, as a still sprite's does.
    const auto texture = MakeTexture(64, 32, Numbered(64, 32));
    const struct
    {
        cVector2 position;
        int left, top;
    } cases[] = {{{300.0f, 300.0f}, 292, 292}, {{300.5f, 300.25f}, 293, 292}};
    for (const auto& c : cases)
    {
        cSprite sprite;
        sprite.texture = texture.get();
        sprite.columns = 4;
        sprite.rows = 2;
        sprite.width = 16;
        sprite.height = 16;
        sprite.position = c.position;
        ASSERT_EQ(sprite.CreateResources(), plat::kOk);
        sprite.frame = 5;
        int width = 0;
        int height = 0;
        const auto frame = RenderSprites({&sprite}, width, height);
        EXPECT_EQ(Mismatches(frame, width, *texture, {c.left, c.top, 16, 16, 16, 16}), 0) << c.left;
    }
}

TEST_F(TexelMappingTest, CursorShowsItsWholeImage)
{
    const auto texture = MakeTexture(32, 32, Numbered(32, 32));
    cRenderer* renderer = cRenderer::GetInstance();
    renderer->SetCursorTexture(texture.get(), 3, 0);
    int width = 0;
    int height = 0;
    const auto frame = RenderFrame([&] { renderer->DrawCursor(600, 400); }, width, height);
    renderer->SetCursorTexture(nullptr, 0, 0);
    EXPECT_EQ(Mismatches(frame, width, *texture, {597, 400, 32, 32, 0, 0}), 0);
}

TEST_F(TexelMappingTest, EachCopyCarriesItsOwnTint)
{
    const auto white = MakeTexture(16, 16, std::vector<uint32_t>(256, 0xFFFFFFFFu));
    cSprite faded;
    faded.texture = white.get();
    faded.position = {100.0f, 100.0f};
    faded.SetColor(1.0f, 1.0f, 1.0f, 0.5f);
    cSprite plain;
    plain.texture = white.get();
    plain.position = {200.0f, 100.0f};
    ASSERT_EQ(faded.CreateResources(), plat::kOk);
    ASSERT_EQ(plain.CreateResources(), plat::kOk);
    int width = 0;
    int height = 0;
    const auto frame = RenderSprites({&faded, &plain}, width, height);
    EXPECT_TRUE(Near(frame[100 * width + 100], 0xFF7F7F7Fu, 2)) << std::hex << frame[100 * width + 100];
    // Drawn after the faded one from the same texture, the untinted sprite is not faded.
    EXPECT_TRUE(Near(frame[100 * width + 200], 0xFFFFFFFFu, 2)) << std::hex << frame[100 * width + 200];
}
