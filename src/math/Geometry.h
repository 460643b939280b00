#pragma once

#include "math/Vector2.h"

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.295776f;

// The larger of value and min, then the smaller of that and max.
float Clamp(float value, float min, float max);

// Nearest integer, halves away from zero.
int RoundNearest(double value);

// Even-odd crossing test; edges run from the previous vertex to the current one, starting with last-to-first.
bool PointInPolygon(const cVector2& point, const cVector2* vertices, int count);

// Whether point lies within radius of the segment a-b.
bool SegmentNearPoint(const cVector2& a, const cVector2& b, const cVector2& point, float radius);

// Heading in degrees (0 = +x, 90 = +y) to its unit vector, and back (0 <= heading < 360).
cVector2 HeadingToVector(float headingDegrees);
float VectorToHeading(const cVector2& unit);

// Normalised to length 1, then each component clamped to [-1, 1] so acos never sees rounding overshoot.
cVector2 UnitVectorClamped(const cVector2& v);
