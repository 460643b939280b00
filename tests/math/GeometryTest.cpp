/*
 * Tests for small math and colour helpers: clamping, rounding, conversion between headings and
 * vectors, normalisation, point-in-polygon, distance from a point to a segment, and packing
 * colours into 32 bits. Most tests list inputs beside expected results and check each row.
 */
#include "math/Geometry.h"

#include "math/Color.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Geometry, ClampTakesMinFirstThenMax)
{
    EXPECT_FLOAT_EQ(Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Clamp(-5.0f, 0.0f, 1.0f), 0.0f);
    // With min > max the maximum wins, as "larger of value and min, then smaller of that and max" says.
    EXPECT_FLOAT_EQ(Clamp(0.5f, 2.0f, 1.0f), 1.0f);
}

TEST(Geometry, RoundNearestHalvesAwayFromZero)
{
    const struct
    {
        double value;
        int expected;
    } cases[] = {{0.5, 1}, {-0.5, -1}, {1079.4, 1079}, {-66.7, -67}, {2.4999, 2}, {-2.5, -3}, {0.0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(RoundNearest(c.value), c.expected) << c.value;
    }
}

TEST(Geometry, HeadingAndVectorRoundTrip)
{
    const struct
    {
        float heading;
        float x, y;
    } cases[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {45, 0.70710677f, 0.70710677f}};
    for (const auto& c : cases)
    {
        const cVector2 v = HeadingToVector(c.heading);
        EXPECT_NEAR(v.x, c.x, 1e-5) << c.heading;
        EXPECT_NEAR(v.y, c.y, 1e-5) << c.heading;
        // The looser tolerance on the heading allows for the float error in the vector being
        // carried back through the inverse conversion.
        EXPECT_NEAR(VectorToHeading(v), c.heading, 1e-3) << c.heading;
    }
}

TEST(Geometry, UnitVectorClampedStaysInAcosDomain)
{
    // The vector (3, 4) has length 5, so it normalises to (0.6, 0.8).
    const cVector2 v = UnitVectorClamped({3.0f, 4.0f});
    EXPECT_FLOAT_EQ(v.x, 0.6f);
    EXPECT_FLOAT_EQ(v.y, 0.8f);
    // A nearly zero vector can normalise to a component a hair above 1; clamping keeps it at most
    // 1, so the heading computed from it is not NaN.
    const cVector2 axis = UnitVectorClamped({1e-20f, 0.0f});
    EXPECT_LE(axis.x, 1.0f);
    EXPECT_FALSE(std::isnan(VectorToHeading(axis)));
}

TEST(Geometry, PointInPolygonEvenOdd)
{
    const cVector2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_TRUE(PointInPolygon({5, 5}, square, 4));
    EXPECT_FALSE(PointInPolygon({15, 5}, square, 4));
    EXPECT_FALSE(PointInPolygon({5, -1}, square, 4));
    // A concave "U": the notch is outside.
    const cVector2 u[] = {{0, 0}, {3, 0}, {3, 8}, {7, 8}, {7, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_FALSE(PointInPolygon({5, 4}, u, 8));
    EXPECT_TRUE(PointInPolygon({5, 9}, u, 8));
}

TEST(Geometry, SegmentNearPointClampsToEnds)
{
    EXPECT_TRUE(SegmentNearPoint({0, 0}, {10, 0}, {5, 3}, 3.0f));
    // A point 3.1 above the middle of the segment is farther than the radius 3, while 3 exactly
    // (the line above) counts as near, so the bound is inclusive.
    EXPECT_FALSE(SegmentNearPoint({0, 0}, {10, 0}, {5, 3.1f}, 3.0f));
    // Past the end at x 13, the nearest point is the end (10, 0): the distance is the square root
    // of 9 + 6.25, about 3.9, which exceeds 3.
    EXPECT_FALSE(SegmentNearPoint({0, 0}, {10, 0}, {13, 2.5f}, 3.0f));
    EXPECT_TRUE(SegmentNearPoint({0, 0}, {10, 0}, {12, 0}, 2.0f));
    // A segment whose two ends coincide is treated as a point; (1, 2) lies exactly 1 away.
    EXPECT_TRUE(SegmentNearPoint({1, 1}, {1, 1}, {1, 2}, 1.0f));
}

TEST(Color, PackTruncatesAndKeepsLowByte)
{
    // 0.5 times 255 is 127.5, truncated to 127 (0x7F); alpha takes the top byte, then red, green
    // and blue.
    EXPECT_EQ(cColor(1, 0.5f, 0, 1).Pack(), 0xFFFF7F00u);
    EXPECT_EQ(cColor(0, 0, 0, 0).Pack(), 0x00000000u);
    EXPECT_EQ(cColor(0, 0, 0, 1).Pack(), 0xFF000000u);
    // Truncation: 0.999 gives 254 (0xFE), 0.0039 gives 0, and 0.0041 gives 1; the last argument
    // fills the low byte.
    EXPECT_EQ(PackARGB(0.999f, 0.0039f, 0.0041f, 1.0f), 0xFE0001FFu);
}
