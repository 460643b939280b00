/*
 * Checks the font table and text drawing on the shared test renderer. Each test installs its own
 * FontManager as the global one, adds fonts by id, draws inside one frame with RenderFrame and
 * reads the back buffer back. The bounding box of lit pixels turns the drawn text into numbers
 * that can be compared with the requested centre or clip rectangle. The tests expect each draw
 * call to return the height it used, one font height for each line laid out.
 */
#include "gfx/FontManager.h"

#include "GfxTestSupport.h"

#include <algorithm>

namespace
{
class FontManagerTest : public GfxTest
{
protected:
    // The draw functions reach fonts through g_fontManager, so it points at this test's table
    // while the test runs. TearDown sets it back to null before the member table is destroyed.
    void SetUp() override { g_fontManager = &fonts; }
    void TearDown() override { g_fontManager = nullptr; }

    // Bounding box of the pixels that are not black.
    struct sBox
    {
        // The box starts inverted, with huge left and top and -1 right and bottom, so the first
        // lit pixel sets all four edges. A frame with nothing lit keeps these values.
        int left = 1 << 30;
        int top = 1 << 30;
        int right = -1;
        int bottom = -1;
    };
    static sBox LitBox(const std::vector<uint32_t>& pixels, int width, int height)
    {
        sBox box;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // Only the RGB bits are tested: the alpha byte is masked off, so an opaque black
                // pixel counts as unlit.
                if ((pixels[y * width + x] & 0xFFFFFF) != 0)
                {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
                }
            }
        }
        return box;
    }

    FontManager fonts;
};
} // namespace

TEST_F(FontManagerTest, TextCentredOnAPointWithAnEmptyRectangle)
{
    fonts.AddFont(nullptr, 0, "Tahoma", 40, 700);
    int drawn = 0;
    int width = 0;
    int height = 0;
    // A zero-size rectangle at (683, 384) with the centre flags centres the text on that point,
    // the middle of the 1366 x 768 screen.
    const auto frame = RenderFrame(
        [&] { drawn = DrawTextA("HOH", 0, DT_CENTER | DT_VCENTER, 0xFFFFFFFFu, 683, 384, 0, 0, false); },
        width, height);
    EXPECT_EQ(drawn, 40);
    const sBox box = LitBox(frame, width, height);
    EXPECT_NEAR((box.left + box.right) / 2.0, 683.0, 2.0);
    // The 40-pixel line box is centred on y = 384; the capitals lie inside it, across the middle.
    EXPECT_GE(box.top, 384 - 20);
    EXPECT_LE(box.bottom, 384 + 20);
    EXPECT_LT(box.top, 384);
    EXPECT_GT(box.bottom, 384);
}

TEST_F(FontManagerTest, WordBreakAndClipping)
{
    fonts.AddFont(nullptr, 1, "Tahoma", 18, 700);
    int width = 0;
    int height = 0;
    int paragraph = 0;
    int clipped = 0;
    const auto frame = RenderFrame(
        [&]
        {
            // The expected result is three lines of 18, so in a 120-unit-wide rectangle the word
            // break puts each of the three words on its own line.
            paragraph = DrawTextW(u"Landing clearance granted", 1, DT_CENTER | DT_WORDBREAK, 0xFFFFFFFFu, 100,
                                  100, 120, 200, false);
            // Clipped to a rectangle narrower than the word: nothing right of x = 520 may be lit.
            clipped = DrawTextA("WWWWWW", 1, DT_LEFT, 0xFFFFFFFFu, 500, 400, 20, 30, true);
        },
        width, height);
    EXPECT_EQ(paragraph, 3 * 18);
    EXPECT_EQ(clipped, 18);
    // Only rows from 380 down are searched, so the wrapped paragraph (from y 100 to about 154)
    // cannot widen the box. The height passed is the 768 - 380 rows that remain.
    const sBox clippedBox =
        LitBox(std::vector<uint32_t>(frame.begin() + 380 * static_cast<ptrdiff_t>(width), frame.end()), width,
               768 - 380);
    EXPECT_GE(clippedBox.left, 500);
    EXPECT_LT(clippedBox.right, 520);
}

TEST_F(FontManagerTest, GlyphsAreRasterisedOnceOnly)
{
    fonts.AddFont(nullptr, 0, "Tahoma", 14, 700);
    plat::cFont* font = fonts.GetFont(0);
    ASSERT_NE(font, nullptr);
    // 62 is the 10 digits plus 26 upper-case and 26 lower-case letters.
    EXPECT_EQ(font->GetRasterisedGlyphCount(), 62); // digits and Latin letters preloaded
    int width = 0;
    int height = 0;
    RenderFrame([&] { DrawTextW(u"Hello 42 \u00e9t\u00e9", 0, DT_LEFT, 0xFFFFFFFFu, 0, 0, 300, 20, false); },
                width, height);
    const int afterFirst = font->GetRasterisedGlyphCount();
    // Only the space and é are new. The other letters and digits were preloaded, and the second é
    // reuses the first.
    EXPECT_EQ(afterFirst, 62 + 2); // the space and the accented letter
    RenderFrame([&] { DrawTextW(u"Hello 42 \u00e9t\u00e9", 0, DT_LEFT, 0xFFFFFFFFu, 0, 0, 300, 20, false); },
                width, height);
    EXPECT_EQ(font->GetRasterisedGlyphCount(), afterFirst);
}

TEST_F(FontManagerTest, AddingIdSevenToATableOfFiveLeavesEmptyEntries)
{
    for (uint8_t id = 0; id < 5; ++id)
    {
        fonts.AddFont(nullptr, id, "Tahoma", 14, 400);
    }
    // Adding id 7 grows the table to 8 entries and leaves ids 5 and 6 empty. Drawing with an empty
    // id or an id past the end draws nothing and returns 0.
    fonts.AddFont(nullptr, 7, "Tahoma", 14, 400);
    EXPECT_EQ(fonts.GetCount(), 8);
    EXPECT_EQ(fonts.GetFont(5), nullptr);
    EXPECT_EQ(fonts.GetFont(6), nullptr);
    EXPECT_NE(fonts.GetFont(7), nullptr);
    EXPECT_EQ(fonts.GetFont(200), nullptr);
    EXPECT_EQ(DrawTextA("text", 6, DT_LEFT, 0xFFFFFFFFu, 0, 0, 100, 20, false), 0);
    EXPECT_EQ(DrawTextA("text", 200, DT_LEFT, 0xFFFFFFFFu, 0, 0, 100, 20, false), 0);
}

TEST_F(FontManagerTest, PixelHeightFollowsTheScaleAcrossResets)
{
    cRenderer* renderer = cRenderer::GetInstance();
    // Full-screen on a desktop 1025 pixels wide: scale 1025 / 1366, about 0.75.
    plat::OverrideDesktopSizeForTesting({1025, 700});
    renderer->SetFullScreen(true);
    ASSERT_NEAR(renderer->GetScale(), 0.75, 0.001);
    fonts.AddFont(nullptr, 3, "Tahoma", 40, 300);
    ASSERT_NE(fonts.GetFont(3), nullptr);
    // 40 x 0.75 = 30 pixels.
    EXPECT_EQ(fonts.GetFont(3)->GetPixelHeight(), 30);

    // A reset that keeps the scale keeps the font.
    plat::cFont* kept = fonts.GetFont(3);
    // The font manager is told of the loss before the device reset and of the reset afterwards.
    // With the scale unchanged, the same font object is still in the table.
    fonts.OnDeviceLost();
    ASSERT_EQ(renderer->ResetDevice(), plat::kOk);
    fonts.OnDeviceReset();
    EXPECT_EQ(fonts.GetFont(3), kept);

    // Full-screen on a desktop 2049 pixels wide: scale 1.5.
    fonts.OnDeviceLost();
    plat::OverrideDesktopSizeForTesting({2049, 1200});
    renderer->SetFullScreen(false);
    renderer->SetFullScreen(true);
    fonts.OnDeviceReset();
    ASSERT_FLOAT_EQ(renderer->GetScale(), 1.5f);
    // After the reset at scale 1.5 the font is 40 x 1.5 = 60 pixels high.
    EXPECT_EQ(fonts.GetFont(3)->GetPixelHeight(), 60);

    // Returns the shared renderer to windowed mode at scale 1 so that later tests draw at the
    // sizes they expect.
    plat::OverrideDesktopSizeForTesting({1920, 1080});
    renderer->SetFullScreen(false);
    ASSERT_FLOAT_EQ(renderer->GetScale(), 1.0f);
}
