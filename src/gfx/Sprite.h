#pragma once

#include "gfx/AnimationSprite.h"
#include "math/Vector2.h"
#include "platform/GraphicsDevice.h"

#include <cstdint>
#include <memory>
#include <vector>

// A textured quad placed by its centre in virtual units, with rotation, scale, tint, a source offset inside
// its texture and optionally a frame animation laid out as a grid of equal frames. The fields are set
// directly, then CreateResources builds the device objects. Every sprite is registered with the sprite
// registry, which releases and re-creates the device objects of all live sprites around a device reset.
class cSprite
{
public:
    enum : uint8_t
    {
        kFlagReady = 0x01,
        kFlagHidden = 0x02,
        kFlagAnimated = 0x10,
        kFlagLooping = 0x20,
    };

    cSprite();
    ~cSprite();
    cSprite(const cSprite&) = delete;
    cSprite& operator=(const cSprite&) = delete;

    plat::Result CreateResources();
    void ReleaseResources();
    // FLT_MAX leaves a component unchanged. A ready still sprite is rebuilt with the new offset.
    void SetTextureOffset(float u, float v);
    void SetColor(float r, float g, float b, float a);
    // Animated sprites only: starts from frame 0.
    void PlayAnimation(bool loop);
    void UpdateAnimation(float dt);
    uint8_t GetFrame() const { return frame; }

    int width = 0; // quad width; 0 on a still sprite means the texture's width; the frame width when animated
    int height = 0;     // as width, vertically
    float angle = 0.0f; // degrees, clockwise on screen
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    cVector2 position;                 // centre, virtual units
    plat::cTexture* texture = nullptr; // borrowed from the texture manager
    float fps = 25.0f;
    uint8_t flags = 0;
    uint8_t columns = 0; // frames per row of the animation grid
    uint8_t rows = 0;
    uint8_t frame = 0;                                 // counted row by row
    std::unique_ptr<plat::cVertexBuffer> vertexBuffer; // still sprites
    std::unique_ptr<cAnimationSprite> animationSprite; // animated sprites
    uint32_t color = 0xFFFFFFFFu;                      // tint, 0xAARRGGBB
    float offsetU = 0.0f;                              // source offset inside the texture, in texels
    float offsetV = 0.0f;
    float frameTime = 0.0f;
    bool playing = false;

private:
    plat::Result CreateVertexBuffer(plat::cGraphicsDevice& device);
};

// Every live sprite, in creation order; it does not own them.
class cSpriteRegistry
{
public:
    cSpriteRegistry() = default;
    ~cSpriteRegistry();
    cSpriteRegistry(const cSpriteRegistry&) = delete;
    cSpriteRegistry& operator=(const cSpriteRegistry&) = delete;

    void Add(cSprite* sprite);
    // Removes the first entry of the sprite; an absent sprite is ignored.
    void Remove(cSprite* sprite);
    void OnDeviceLost();
    void OnDeviceReset();

    int GetCount() const { return static_cast<int>(sprites.size()); }
    cSprite* Get(int index) const { return sprites[static_cast<size_t>(index)]; }

private:
    std::vector<cSprite*> sprites;
};

// Created and deleted by the entry function; sprites register with it while it exists.
extern cSpriteRegistry* g_spriteRegistry;
