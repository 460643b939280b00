/*
 * Projects the four corners of a texture rectangle to screen pixels on the CPU and hands them to
 * the device as one screen-space quad, so a new animation frame only changes the UVs.
 */
#include "gfx/AnimationSprite.h"

void cAnimationSprite::Draw(plat::cTexture* texture, const sSourceRect& source, float centreX, float centreY,
                            uint32_t colour)
{
    // An empty texture is skipped; its size is also a divisor below.
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0)
    {
        return;
    }
    // Composed as world, then view, then projection.
    const cMatrix4 toClip = transform * device.GetViewTransform() * device.GetProjectionTransform();
    const plat::sViewport& viewport = device.GetViewport();
    const float width = static_cast<float>(source.right - source.left);
    const float height = static_cast<float>(source.bottom - source.top);
    const float texelU = 1.0f / static_cast<float>(texture->Width());
    const float texelV = 1.0f / static_cast<float>(texture->Height());
    const float u0 = static_cast<float>(source.left) * texelU;
    const float v0 = static_cast<float>(source.top) * texelV;
    const float u1 = static_cast<float>(source.right) * texelU;
    const float v1 = static_cast<float>(source.bottom) * texelV;
    const float corners[4][4] = {
        {-centreX, -centreY, u0, v0},
        {width - centreX, -centreY, u1, v0},
        {-centreX, height - centreY, u0, v1},
        {width - centreX, height - centreY, u1, v1},
    };
    plat::sScreenVertex quad[4];
    for (int i = 0; i < 4; ++i)
    {
        float clip[4];
        toClip.TransformPoint(corners[i][0], corners[i][1], 1.0f, clip);
        // The divide by w is skipped when w is zero.
        const float w = clip[3] != 0.0f ? clip[3] : 1.0f;
        // Clip space to the viewport with y flipped: x of -1 maps to the viewport's left edge, +1
        // to its right, and y of +1 to its top.
        quad[i] = {static_cast<float>(viewport.x) +
                       (clip[0] / w + 1.0f) * 0.5f * static_cast<float>(viewport.width),
                   static_cast<float>(viewport.y) +
                       (1.0f - clip[1] / w) * 0.5f * static_cast<float>(viewport.height),
                   corners[i][2], corners[i][3], colour};
    }
    device.DrawScreenQuad(texture, quad);
}
