#pragma once

// A 4 x 4 transform in the row-vector convention: a point p transforms as p x M, so A x B applies A first.
class cMatrix4
{
public:
    float m[4][4] = {};

    static cMatrix4 Identity();
    static cMatrix4 Translation(float x, float y, float z);
    static cMatrix4 Scaling(float x, float y, float z);
    // Rotation about z by an angle in radians; positive turns +x towards +y.
    static cMatrix4 RotationZ(float radians);

    cMatrix4 operator*(const cMatrix4& other) const;

    // Transforms the point (x, y, z, 1); returns x, y, z, w.
    void TransformPoint(float x, float y, float z, float out[4]) const;
};
