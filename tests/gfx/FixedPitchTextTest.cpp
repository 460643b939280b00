#include "gfx/FixedPitchText.h"

#include "GfxTestSupport.h"
#include "gfx/FontManager.h"

namespace
{
class FixedPitchTextTest : public GfxTest
{
protected:
    void SetUp() override
    {
        g_fontManager = &fonts;
        fonts.AddFont(nullptr, 2, "Tahoma", 22, 700);
    }
    void TearDown() override { g_fontManager = nullptr; }

    std::vector<uint32_t> Draw(const char* text)
    {
        int width = 0;
        int height = 0;
        return RenderFrame([&] { DrawFixedPitchText(text, 100, 200, 0xFFFFFFFFu); }, width, height);
    }

    // Horizontal centre of the lit pixels between columns [from, to) of the frame.
    static double LitCentre(const std::vector<uint32_t>& pixels, int from, int to)
    {
        double sum = 0.0;
        int count = 0;
        for (int y = 180; y < 240; ++y)
        {
            for (int x = from; x < to; ++x)
            {
                if ((pixels[static_cast<size_t>(y) * 1366 + static_cast<size_t>(x)] & 0xFFFFFF) != 0)
                {
                    sum += x;
                    ++count;
                }
            }
        }
        return count == 0 ? -1.0 : sum / count;
    }

    FontManager fonts;
};
} // namespace

TEST_F(FixedPitchTextTest, EveryCharacterSitsCentredInItsOwnCellUpperCased)
{
    // The second glyph is centred in the second 16-unit cell however wide the first one is.
    const auto narrowFirst = Draw("IW");
    const auto wideFirst = Draw("WW");
    EXPECT_NEAR(LitCentre(narrowFirst, 113, 130), 116 + 5.5, 1.5);
    EXPECT_NEAR(LitCentre(wideFirst, 113, 130), 116 + 5.5, 1.5);
    EXPECT_NEAR(LitCentre(narrowFirst, 90, 113), 100 + 5.5, 1.5);

    EXPECT_EQ(Draw("ab1"), Draw("AB1"));
}
