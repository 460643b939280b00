/*
 * Draws one sprite through the renderer's device. Sprites with no device, no kFlagReady or with
 * kFlagHidden are skipped. Animated sprites go through their cAnimationSprite with a source
 * rectangle cut from the frame grid. Still sprites draw their own vertex buffer with the world
 * transform and the tint.
 */
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "math/Geometry.h"

// Scaling first, then rotation (clockwise on screen for positive angles), then translation to the centre.
void cRenderer::DrawSprite(cSprite* sprite)
{
    if (device == nullptr || (sprite->flags & cSprite::kFlagReady) == 0 ||
        (sprite->flags & cSprite::kFlagHidden) != 0)
    {
        return;
    }
    const cMatrix4 world = cMatrix4::Scaling(sprite->scaleX, sprite->scaleY, 1.0f) *
                           cMatrix4::RotationZ(sprite->angle * kDegToRad) *
                           cMatrix4::Translation(sprite->position.x, sprite->position.y, 0.0f);
    if ((sprite->flags & cSprite::kFlagAnimated) != 0)
    {
        sSourceRect source;
        // The frame picks a grid cell row by row. For example, frame 5 in a 4-column grid of 64 x
        // 64 cells reads column 1, row 1: left 64, top 64, then the rounded texel offset is added.
        source.left = (sprite->frame % sprite->columns) * sprite->width + RoundNearest(sprite->offsetU);
        source.top = (sprite->frame / sprite->columns) * sprite->height + RoundNearest(sprite->offsetV);
        source.right = source.left + sprite->width;
        source.bottom = source.top + sprite->height;
        ApplyProjection();
        sprite->animationSprite->SetTransform(world);
        sprite->animationSprite->Draw(sprite->texture, source, static_cast<float>(sprite->width) / 2.0f,
                                      static_cast<float>(sprite->height) / 2.0f, sprite->color);
        return;
    }
    device->SetWorldTransform(world);
    device->SetTexture(sprite->texture);
    device->SetTextureFactor(sprite->color);
    device->SetStreamSource(sprite->vertexBuffer.get(), sizeof(plat::sTexturedVertex));
    device->SetVertexFormat(plat::kFvfTextured);
    device->DrawQuadStrip();
}
