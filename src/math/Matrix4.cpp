/*
 * Builds row-vector transforms and combines them by matrix product. Translation sits in the bottom
 * row, and TransformPoint multiplies the row (x, y, z, 1) by the matrix.
 */
#include "math/Matrix4.h"

#include <cmath>

cMatrix4 cMatrix4::Identity()
{
    // Members start at zero, so only the diagonal needs setting.
    cMatrix4 r;
    for (int i = 0; i < 4; ++i)
    {
        r.m[i][i] = 1.0f;
    }
    return r;
}

cMatrix4 cMatrix4::Translation(float x, float y, float z)
{
    cMatrix4 r = Identity();
    // Row 3 is scaled by the point's implicit w of 1, which makes it the offset.
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

cMatrix4 cMatrix4::Scaling(float x, float y, float z)
{
    cMatrix4 r = Identity();
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    return r;
}

cMatrix4 cMatrix4::RotationZ(float radians)
{
    cMatrix4 r = Identity();
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    r.m[0][0] = c;
    r.m[0][1] = s;
    // For example, at 90 degrees the point (1, 0) becomes (0, 1).
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

cMatrix4 cMatrix4::operator*(const cMatrix4& other) const
{
    cMatrix4 r;
    for (int row = 0; row < 4; ++row)
    {
        for (int col = 0; col < 4; ++col)
        {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
            {
                sum += m[row][k] * other.m[k][col];
            }
            r.m[row][col] = sum;
        }
    }
    return r;
}

void cMatrix4::TransformPoint(float x, float y, float z, float out[4]) const
{
    for (int col = 0; col < 4; ++col)
    {
        // Column 3 gives w, which stays 1 for the matrices built here.
        out[col] = x * m[0][col] + y * m[1][col] + z * m[2][col] + m[3][col];
    }
}
