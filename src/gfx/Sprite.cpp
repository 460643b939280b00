/*
 * Builds and tracks the device objects of sprites. CreateResources gives a still sprite a
 * four-vertex buffer, or gives an animated sprite (both columns and rows nonzero) a
 * cAnimationSprite, and then sets kFlagReady; ReleaseResources drops both and clears the flag. A
 * sprite joins g_spriteRegistry if one exists when the sprite is built, and leaves it when
 * destroyed, so the registry's device-lost and reset calls reach each registered sprite.
 * PlayAnimation and UpdateAnimation step frame on a 1 / fps clock.
 */
#include "gfx/Sprite.h"

#include "gfx/Renderer.h"
#include "gfx/TexturedQuad.h"
#include "math/Color.h"

#include <algorithm>
#include <cfloat>

cSpriteRegistry* g_spriteRegistry = nullptr;

cSprite::cSprite()
{
    if (g_spriteRegistry != nullptr)
    {
        g_spriteRegistry->Add(this);
    }
}

cSprite::~cSprite()
{
    if (g_spriteRegistry != nullptr)
    {
        g_spriteRegistry->Remove(this);
    }
}

plat::Result cSprite::CreateResources()
{
    if ((flags & kFlagReady) != 0)
    {
        return plat::kOk;
    }
    plat::cGraphicsDevice* device = cRenderer::GetInstance()->GetDevice();
    if (device == nullptr)
    {
        return plat::kErrInvalidCall;
    }
    // The kind is decided again on each build from columns and rows: 4 x 4 is animated, 4 x 0 is
    // still.
    const bool animated = columns != 0 && rows != 0;
    flags = animated ? (flags | kFlagAnimated) : (flags & ~kFlagAnimated);
    if (animated)
    {
        animationSprite = std::make_unique<cAnimationSprite>(*device);
    }
    else
    {
        const plat::Result result = CreateVertexBuffer(*device);
        if (plat::Failed(result))
        {
            return result;
        }
    }
    // Reached only on success. A failed buffer therefore leaves the sprite not ready, and the next
    // CreateResources, such as the one at device reset, tries again.
    flags |= kFlagReady;
    return plat::kOk;
}

// Four vertices centred on the origin; the half-texel term samples texel centres.
plat::Result cSprite::CreateVertexBuffer(plat::cGraphicsDevice& device)
{
    if (texture == nullptr)
    {
        return plat::kErrInvalidCall;
    }
    if (width == 0)
    {
        width = texture->Width();
    }
    if (height == 0)
    {
        height = texture->Height();
    }
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    plat::sTexturedVertex vertices[4];
    // Corners run from (-w/2, -h/2), so a 64 x 64 quad spans -32 to 32 and the position used in
    // DrawSprite is its centre.
    BuildTexturedQuad(vertices, -w / 2.0f, -h / 2.0f, w, h, offsetU, offsetV, *texture);
    const plat::Result result =
        device.CreateVertexBuffer(sizeof vertices, plat::ePool::Default, vertexBuffer);
    if (plat::Failed(result))
    {
        return result;
    }
    std::copy_n(reinterpret_cast<const uint8_t*>(vertices), sizeof vertices, vertexBuffer->Lock());
    vertexBuffer->Unlock();
    return plat::kOk;
}

void cSprite::ReleaseResources()
{
    if ((flags & kFlagReady) == 0)
    {
        return;
    }
    animationSprite.reset();
    vertexBuffer.reset();
    flags &= ~kFlagReady;
}

void cSprite::SetTextureOffset(float u, float v)
{
    if (u != FLT_MAX)
    {
        offsetU = u;
    }
    if (v != FLT_MAX)
    {
        offsetV = v;
    }
    // Still sprites bake the offset into their vertices and need a rebuild; animated ones read it
    // on each draw.
    if ((flags & kFlagReady) != 0 && (flags & kFlagAnimated) == 0)
    {
        ReleaseResources();
        CreateResources();
    }
}

void cSprite::SetColor(float r, float g, float b, float a)
{
    color = PackARGB(a, r, g, b);
}

void cSprite::PlayAnimation(bool loop)
{
    if ((flags & kFlagAnimated) == 0)
    {
        return;
    }
    playing = true;
    frame = 0;
    frameTime = 0.0f;
    flags = loop ? (flags | kFlagLooping) : (flags & ~kFlagLooping);
}

// The excess over one frame period is dropped, so an animation never skips frames.
void cSprite::UpdateAnimation(float dt)
{
    if (!playing)
    {
        return;
    }
    frameTime += dt;
    // At 25 fps the period is 0.04 s. The negated test also keeps waiting while frameTime exactly
    // equals the period.
    if (!(frameTime > 1.0f / fps))
    {
        return;
    }
    frameTime = 0.0f;
    const int frameCount = columns * rows;
    // With 4 x 4 frames, frames 0 to 15 play; at 15 a looping sprite returns to 0.
    if (frame + 1 < frameCount)
    {
        ++frame;
    }
    else if ((flags & kFlagLooping) != 0)
    {
        frame = 0;
    }
    else
    {
        playing = false; // the last frame stays on screen
    }
}

cSpriteRegistry::~cSpriteRegistry()
{
    // Sprites that outlive the registry must not reach it through the global pointer.
    if (g_spriteRegistry == this)
    {
        g_spriteRegistry = nullptr;
    }
}

void cSpriteRegistry::Add(cSprite* sprite)
{
    sprites.push_back(sprite);
}

void cSpriteRegistry::Remove(cSprite* sprite)
{
    const auto found = std::find(sprites.begin(), sprites.end(), sprite);
    if (found != sprites.end())
    {
        sprites.erase(found);
    }
}

void cSpriteRegistry::OnDeviceLost()
{
    for (cSprite* sprite : sprites)
    {
        // Clearing kFlagReady here lets the CreateResources call in OnDeviceReset rebuild each
        // sprite instead of returning early.
        sprite->ReleaseResources();
    }
}

void cSpriteRegistry::OnDeviceReset()
{
    for (cSprite* sprite : sprites)
    {
        sprite->CreateResources();
    }
}
