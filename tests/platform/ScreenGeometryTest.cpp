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

TEST(ScreenGeometry, UprightUnscaledQuadsAreTexelCopiesWhereverTheyLie)
{
    // A 16 x 8 quad at (10, 20) on a 64 x 32 texture, from texel (5, 7), with texel-centre sampling.
    const auto quad = [](float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1)
    {
        return std::vector<plat::sScreenVertex>{{x0, y0, u0 / 64, v0 / 32, ~0u},
                                                {x1, y0, u1 / 64, v0 / 32, ~0u},
                                                {x0, y1, u0 / 64, v1 / 32, ~0u},
                                                {x1, y1, u1 / 64, v1 / 32, ~0u}};
    };
    const struct
    {
        const char* name;
        std::vector<plat::sScreenVertex> quad;
        bool copy;
        plat::sTexelCopy expected;
    } cases[] = {
        // Texel edges on pixel edges, and the device's half-texel layout half a pixel on.
        {"edges on edges", quad(10, 20, 26, 28, 5, 7, 21, 15), true, {5, 7, 10, 20, 16, 8}},
        {"centres on centres",
         quad(10.496f, 20.496f, 26.496f, 28.496f, 5.5f, 7.5f, 21.5f, 15.5f),
         true,
         {5, 7, 10, 20, 16, 8}},
        // Past the right and bottom edges, and before the left one, the quad is cut.
        {"past the far edges", quad(10, 20, 26, 28, 56, 28, 72, 36), true, {56, 28, 10, 20, 8, 4}},
        {"before the near edge", quad(10, 20, 26, 28, -3, 7, 13, 15), true, {0, 7, 13, 20, 13, 8}},
        {"wholly outside", quad(10, 20, 26, 28, 64, 7, 80, 15), true, {64, 7, 10, 20, 0, 8}},
        // Between whole pixels a quad lands on the nearest, halves away from zero: the device's layout a
        // third, two thirds and half a pixel on, half a pixel before zero, and texel edges on pixel centres.
        {"a third on",
         quad(10.83f, 20.83f, 26.83f, 28.83f, 5.5f, 7.5f, 21.5f, 15.5f),
         true,
         {5, 7, 10, 20, 16, 8}},
        {"two thirds on",
         quad(11.16f, 21.16f, 27.16f, 29.16f, 5.5f, 7.5f, 21.5f, 15.5f),
         true,
         {5, 7, 11, 21, 16, 8}},
        {"half on",
         quad(10.996f, 20.996f, 26.996f, 28.996f, 5.5f, 7.5f, 21.5f, 15.5f),
         true,
         {5, 7, 11, 21, 16, 8}},
        {"half before zero",
         quad(-10.004f, 20.496f, 5.996f, 28.496f, 5.5f, 7.5f, 21.5f, 15.5f),
         true,
         {5, 7, -11, 20, 16, 8}},
        {"between texels", quad(10, 20, 26, 28, 5.5f, 7, 21.5f, 15), true, {5, 7, 10, 20, 16, 8}},
        // Scaled or mirrored quads stay triangles.
        {"scaled", quad(10, 20, 42, 28, 5, 7, 21, 15), false, {}},
        {"mirrored", quad(26, 20, 10, 28, 5, 7, 21, 15), false, {}},
        {"far off", quad(3e9f, 20, 3e9f + 16, 28, 5, 7, 21, 15), false, {}},
    };
    for (const auto& c : cases)
    {
        plat::sTexelCopy copy;
        ASSERT_EQ(plat::FindTexelCopy(c.quad.data(), 64, 32, copy), c.copy) << c.name;
        if (c.copy)
        {
            EXPECT_EQ(copy.sourceX, c.expected.sourceX) << c.name;
            EXPECT_EQ(copy.sourceY, c.expected.sourceY) << c.name;
            EXPECT_EQ(copy.x, c.expected.x) << c.name;
            EXPECT_EQ(copy.y, c.expected.y) << c.name;
            EXPECT_EQ(copy.width, c.expected.width) << c.name;
            EXPECT_EQ(copy.height, c.expected.height) << c.name;
        }
    }

    // Turned a quarter clockwise, or with corners of different colours: triangles.
    plat::sTexelCopy copy;
    const auto square = quad(10, 20, 26, 36, 5, 7, 21, 23);
    const std::vector<plat::sScreenVertex> turned{{10, 20, square[2].u, square[2].v, ~0u},
                                                  {26, 20, square[0].u, square[0].v, ~0u},
                                                  {10, 36, square[3].u, square[3].v, ~0u},
                                                  {26, 36, square[1].u, square[1].v, ~0u}};
    EXPECT_FALSE(plat::FindTexelCopy(turned.data(), 64, 32, copy));
    auto shaded = quad(10, 20, 26, 28, 5, 7, 21, 15);
    shaded[3].colour = 0xFF000000u;
    EXPECT_FALSE(plat::FindTexelCopy(shaded.data(), 64, 32, copy));
}

TEST(ScreenGeometry, UprightScaledQuadsAreStretchedCopies)
{
    // The device's layout of a 16 x 8 sprite from texel (5, 7) of a 64 x 32 texture, at (10, 20) scaled by
    // `scale`: texel centres on the quad's edges.
    const auto quad = [](float scale, float u0)
    {
        const float x0 = 10.496f;
        const float y0 = 20.496f;
        return std::vector<plat::sScreenVertex>{
            {x0, y0, (u0 + 0.5f) / 64, 7.5f / 32, ~0u},
            {x0 + 16 * scale, y0, (u0 + 16.5f) / 64, 7.5f / 32, ~0u},
            {x0, y0 + 8 * scale, (u0 + 0.5f) / 64, 15.5f / 32, ~0u},
            {x0 + 16 * scale, y0 + 8 * scale, (u0 + 16.5f) / 64, 15.5f / 32, ~0u}};
    };
    plat::sStretchedCopy copy;
    ASSERT_TRUE(plat::FindStretchedCopy(quad(2.0f, 5.0f).data(), 64, 32, copy));
    EXPECT_EQ(copy.sourceX, 5);
    EXPECT_EQ(copy.sourceY, 7);
    EXPECT_EQ(copy.sourceWidth, 16);
    EXPECT_EQ(copy.sourceHeight, 8);
    // Each texel two pixels wide, where the quad's mapping puts it: its centre on the quad's edge.
    EXPECT_NEAR(copy.x, 10.496f - 1.0f, 1e-3f);
    EXPECT_NEAR(copy.y, 20.496f - 1.0f, 1e-3f);
    EXPECT_NEAR(copy.width, 32.0f, 1e-3f);
    EXPECT_NEAR(copy.height, 16.0f, 1e-3f);

    // Past the texture's edge the copy is cut, with the pixels that would show the missing texels.
    ASSERT_TRUE(plat::FindStretchedCopy(quad(0.5f, 56.0f).data(), 64, 32, copy));
    EXPECT_EQ(copy.sourceWidth, 8);
    EXPECT_NEAR(copy.width, 4.0f, 1e-3f);

    // Mirrored: triangles.
    auto mirrored = quad(2.0f, 5.0f);
    std::swap(mirrored[0].x, mirrored[1].x);
    std::swap(mirrored[2].x, mirrored[3].x);
    EXPECT_FALSE(plat::FindStretchedCopy(mirrored.data(), 64, 32, copy));
}
