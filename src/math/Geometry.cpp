/*
 * Scalar and 2D helpers: clamping, rounding, hit tests against polygons and segments, and
 * conversions between headings in degrees and unit vectors.
 */
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>

float Clamp(float value, float min, float max)
{
    // If min exceeds max, the result is max.
    return std::min(std::max(value, min), max);
}

int RoundNearest(double value)
{
    return static_cast<int>(std::lround(value));
}

bool PointInPolygon(const cVector2& point, const cVector2* vertices, int count)
{
    bool inside = false;
    for (int i = 0, previous = count - 1; i < count; previous = i++)
    {
        const cVector2& a = vertices[previous];
        const cVector2& b = vertices[i];
        // The half-open comparison counts a vertex lying on the ray once, and it ensures a.y
        // differs from b.y before the division below.
        if ((point.y < a.y) != (point.y < b.y))
        {
            // The x at which the edge crosses the point's horizontal line.
            const float edgeX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < edgeX)
            {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool SegmentNearPoint(const cVector2& a, const cVector2& b, const cVector2& point, float radius)
{
    const cVector2 ab = b - a;
    const float lengthSquared = ab.Dot(ab);
    // A degenerate segment is its own end point.
    const float t = lengthSquared > 0.0f ? Clamp((point - a).Dot(ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    const cVector2 offset = a + ab * t - point;
    return offset.Dot(offset) <= radius * radius;
}

cVector2 HeadingToVector(float headingDegrees)
{
    const float radians = headingDegrees * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

float VectorToHeading(const cVector2& unit)
{
    const float heading = std::acos(unit.x) * kRadToDeg;
    // acos covers only 0 to 180, so a negative y mirrors it; for example, (0, -1) gives 270.
    return unit.y < 0.0f ? 360.0f - heading : heading;
}

cVector2 UnitVectorClamped(const cVector2& v)
{
    const float length = v.Length();
    if (length <= 0.0f)
    {
        return {0.0f, 0.0f};
    }
    return {Clamp(v.x / length, -1.0f, 1.0f), Clamp(v.y / length, -1.0f, 1.0f)};
}
