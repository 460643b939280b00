/*
 * Compound addition and subtraction that change the vector in place, and its Euclidean length.
 */
#include "math/Vector2.h"

#include <cmath>

cVector2& cVector2::operator+=(const cVector2& o)
{
    x += o.x;
    y += o.y;
    return *this;
}

cVector2& cVector2::operator-=(const cVector2& o)
{
    x -= o.x;
    y -= o.y;
    return *this;
}

float cVector2::Length() const
{
    return std::sqrt(x * x + y * y);
}
