/*
 * A two-float value type for points and directions on the virtual screen; most arithmetic is
 * constexpr and returns a new vector, while += and -= and Length are defined in Vector2.cpp.
 */
#pragma once

// A point or direction on the virtual screen, in virtual units.
class cVector2
{
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr cVector2() = default;
    constexpr cVector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr cVector2 operator+(const cVector2& o) const { return {x + o.x, y + o.y}; }
    constexpr cVector2 operator-(const cVector2& o) const { return {x - o.x, y - o.y}; }
    constexpr cVector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr cVector2 operator-() const { return {-x, -y}; }
    cVector2& operator+=(const cVector2& o);
    cVector2& operator-=(const cVector2& o);

    // (3,4) dotted with itself gives 25, the square of Length; perpendicular vectors such as (1,0)
    // and (0,1) give 0.
    constexpr float Dot(const cVector2& o) const { return x * o.x + y * o.y; }
    float Length() const;
};
