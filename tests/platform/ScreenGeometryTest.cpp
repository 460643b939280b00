#include "platform/ScreenGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
double Area(const plat::sScreenVertex* t)
{
    return std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2.0;
}
} // namespace

TEST(ScreenGeometry, QuarterTurnedQuadsAreMovedOffTheRectanglePath)
{
    // Upright: texture u runs with x. Turned: u runs down the screen.
    const plat::sScreenVertex upright[6] = {{0, 0, 0, 0, ~0u},  {10, 0, 1, 0, ~0u}, {0, 10, 0, 1, ~0u},
                                            {0, 10, 0, 1, ~0u}, {10, 0, 1, 0, ~0u}, {10, 10, 1, 1, ~0u}};
    const plat::sScreenVertex turned[6] = {{0, 0, 0, 1, ~0u},  {10, 0, 0, 0, ~0u}, {0, 10, 1, 1, ~0u},
                                           {0, 10, 1, 1, ~0u}, {10, 0, 0, 0, ~0u}, {10, 10, 1, 0, ~0u}};
    std::vector<plat::sScreenVertex> out;
    plat::PrepareScreenTriangles(upright, 6, 64, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].x, 0.0f);
    EXPECT_EQ(out[3].x, 0.0f);
    plat::PrepareScreenTriangles(turned, 6, 64, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_GT(out[0].x, 0.0f);
    EXPECT_LT(out[0].x, 0.01f);
    EXPECT_GT(out[3].x, 0.0f);
}

TEST(ScreenGeometry, LargeTexturedTrianglesAreCutIntoSmallOnes)
{
    const plat::sScreenVertex background[3] = {
        {0, 0, 0, 0, 0xFF000000u}, {1366, 0, 1, 0, 0xFF000000u}, {0, 768, 0, 1, 0xFFFFFFFFu}};
    std::vector<plat::sScreenVertex> out;
    plat::PrepareScreenTriangles(background, 3, 1366, out);
    ASSERT_GT(out.size(), 3u);
    ASSERT_EQ(out.size() % 3, 0u);
    double total = 0.0;
    for (size_t i = 0; i < out.size(); i += 3)
    {
        total += Area(&out[i]);
        EXPECT_LE(Area(&out[i]) * 1366, double(1 << 27));
        for (size_t k = i; k < i + 3; ++k)
        {
            // Texture coordinates stay those of the whole triangle at each point.
            EXPECT_FLOAT_EQ(out[k].u, out[k].x / 1366.0f);
            EXPECT_FLOAT_EQ(out[k].v, out[k].y / 768.0f);
        }
    }
    EXPECT_NEAR(total, 1366.0 * 768.0 / 2.0, 1.0);

    // Without a texture, or with a small one, nothing is cut.
    plat::PrepareScreenTriangles(background, 3, 0, out);
    EXPECT_EQ(out.size(), 3u);
    plat::PrepareScreenTriangles(background, 3, 64, out);
    EXPECT_EQ(out.size(), 3u);
}
