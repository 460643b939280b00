#pragma once

#include "math/Matrix4.h"
#include "platform/GraphicsDevice.h"

#include <cstdint>

// A rectangle of a texture in texels.
struct sSourceRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Draws one rectangle of a texture through a transform, for animated sprites whose frame changes without
// rewriting any vertex buffer: the quad goes through world, view, projection and viewport on the CPU and is
// drawn as a screen-space quad.
class cAnimationSprite
{
public:
    explicit cAnimationSprite(plat::cGraphicsDevice& device_) : device(device_) {}

    void SetTransform(const cMatrix4& world) { transform = world; }
    // The source rectangle with its point (centreX, centreY) at the transform's origin, tinted by colour.
    void Draw(plat::cTexture* texture, const sSourceRect& source, float centreX, float centreY,
              uint32_t colour);

private:
    plat::cGraphicsDevice& device;
    cMatrix4 transform = cMatrix4::Identity();
};
