/*
 * Checks cSprite and cSpriteRegistry on the shared test renderer. A sprite is given a texture and
 * layout fields, and CreateResources builds its vertex buffer. A test then either reads the four
 * vertices back or draws the sprite and samples the back buffer. Each test installs a fresh
 * registry as g_spriteRegistry, which sprites join when they are constructed and leave when
 * destroyed. The sprites are locals of the test body, so they are gone before TearDown clears the
 * pointer.
 */
#include "gfx/Sprite.h"

#include "GfxTestSupport.h"

#include <cstring>

namespace
{
// Each test gets a fresh registry, as the entry function would make it.
class SpriteTest : public GfxTest
{
protected:
    void SetUp() override { g_spriteRegistry = &registry; }
    void TearDown() override { g_spriteRegistry = nullptr; }

    // Copies the first four vertices straight out of the buffer's memory, so it is meaningful only
    // after CreateResources has filled the buffer.
    static std::vector<plat::sTexturedVertex> Vertices(const cSprite& sprite)
    {
        std::vector<plat::sTexturedVertex> vertices(4);
        std::memcpy(vertices.data(), sprite.vertexBuffer->Data(), sizeof(plat::sTexturedVertex) * 4);
        return vertices;
    }

    cSpriteRegistry registry;
};
} // namespace

TEST_F(SpriteTest, StillSpriteQuadAndTextureCoordinates)
{
    const auto wide = MakeTexture(128, 64, std::vector<uint32_t>(size_t{128} * 64, 0xFFFFFFFFu));
    const auto strip = MakeTexture(64, 16, std::vector<uint32_t>(size_t{64} * 16, 0xFFFFFFFFu));
    const struct
    {
        const char* name;
        plat::cTexture* texture;
        int width;
        float offsetU;
        float expectHalfW, expectHalfH, u0, u1, v0, v1;
    } cases[] = {
        // Size 0 takes the texture's size.
        {"size from texture", wide.get(), 0, 0.0f, 64.0f, 32.0f, 0.5f / 128, 128.5f / 128, 0.5f / 64,
         64.5f / 64},
        // Texels 16 to 47, sampled at their centres.
        {"offset 16 width 32", strip.get(), 32, 16.0f, 16.0f, 8.0f, 16.5f / 64, 48.5f / 64, 0.5f / 16,
         16.5f / 16},
    };
    for (const auto& c : cases)
    {
        cSprite sprite;
        sprite.texture = c.texture;
        sprite.width = c.width;
        sprite.offsetU = c.offsetU;
        // In the first case, size 0 makes the quad 128 x 64, with half-sizes 64 and 32, and u runs
        // from 0.5/128 to 128.5/128, shifted half a texel. In the second, width 32 from offset 16
        // gives u from 16.5/64 to 48.5/64, and the height falls back to the texture's 16.
        ASSERT_EQ(sprite.CreateResources(), plat::kOk) << c.name;
        const auto v = Vertices(sprite);
        // top-left, top-right, bottom-left, bottom-right, centred on the origin, z = 1
        EXPECT_FLOAT_EQ(v[0].x, -c.expectHalfW) << c.name;
        EXPECT_FLOAT_EQ(v[0].y, -c.expectHalfH) << c.name;
        EXPECT_FLOAT_EQ(v[3].x, c.expectHalfW) << c.name;
        EXPECT_FLOAT_EQ(v[3].y, c.expectHalfH) << c.name;
        EXPECT_FLOAT_EQ(v[1].x, c.expectHalfW) << c.name;
        EXPECT_FLOAT_EQ(v[2].y, c.expectHalfH) << c.name;
        EXPECT_FLOAT_EQ(v[0].z, 1.0f) << c.name;
        EXPECT_FLOAT_EQ(v[0].u, c.u0) << c.name;
        EXPECT_FLOAT_EQ(v[3].u, c.u1) << c.name;
        EXPECT_FLOAT_EQ(v[0].v, c.v0) << c.name;
        EXPECT_FLOAT_EQ(v[3].v, c.v1) << c.name;
    }
}

TEST_F(SpriteTest, TextureOffsetRebuildsAReadyStillSprite)
{
    const auto texture = MakeTexture(64, 16, std::vector<uint32_t>(size_t{64} * 16, 0xFFFFFFFFu));
    cSprite sprite;
    sprite.texture = texture.get();
    sprite.width = 32;
    ASSERT_EQ(sprite.CreateResources(), plat::kOk);
    // The buffer is rebuilt with u now starting at 16.5/64, while the largest float given as the V
    // offset leaves offsetV at 0.
    sprite.SetTextureOffset(16.0f, 3.4028235e38f);
    EXPECT_FLOAT_EQ(Vertices(sprite)[0].u, 16.5f / 64);
    EXPECT_FLOAT_EQ(sprite.offsetV, 0.0f);
}

TEST_F(SpriteTest, LoopingAnimationOfAFourByTwoGrid)
{
    cSprite sprite;
    sprite.columns = 4;
    sprite.rows = 2;
    sprite.width = 8;
    sprite.height = 8;
    sprite.PlayAnimation(true); // not animated before CreateResources: nothing happens
    EXPECT_FALSE(sprite.playing);
    ASSERT_EQ(sprite.CreateResources(), plat::kOk);
    sprite.PlayAnimation(true);

    sprite.UpdateAnimation(0.04f); // exactly one period is not more than one period
    EXPECT_EQ(sprite.GetFrame(), 0);
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i)
    {
        // Each 0.05 s step is longer than the 0.04 s period, so the frame climbs from 1 to 7
        // through the 8 frames of the 4 x 2 grid and then wraps to 0.
        sprite.UpdateAnimation(0.05f);
        frames.push_back(sprite.GetFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
    // A long step advances one frame only.
    sprite.UpdateAnimation(1.0f);
    EXPECT_EQ(sprite.GetFrame(), 2);
}

TEST_F(SpriteTest, AnimatedSpriteDrawsTheSourceRectangleOfItsFrame)
{
    // A 4 x 2 grid of 8 x 8 frames, each frame filled with its own colour.
    std::vector<uint32_t> pixels(size_t{32} * 16);
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 0; x < 32; ++x)
        {
            // The frame index is row x 4 + column. Red is 30 per frame and blue is 255 minus that,
            // so frame 5 is red 150 and blue 105.
            const uint32_t frame = static_cast<uint32_t>((y / 8) * 4 + x / 8);
            pixels[y * 32 + x] = 0xFF000000u | (frame * 30) << 16 | (255 - frame * 30);
        }
    }
    const auto texture = MakeTexture(32, 16, pixels);
    cSprite sprite;
    sprite.texture = texture.get();
    sprite.columns = 4;
    sprite.rows = 2;
    sprite.width = 8;
    sprite.height = 8;
    // Scale 4 makes the 8 x 8 frame a 32 x 32 quad centred on (100, 100), spanning 84 to 116.
    sprite.scaleX = 4.0f;
    sprite.scaleY = 4.0f;
    sprite.position = {100.0f, 100.0f};
    ASSERT_EQ(sprite.CreateResources(), plat::kOk);
    sprite.frame = 5; // column 1 of row 1
    int width = 0;
    int height = 0;
    const auto frame = RenderSprites({&sprite}, width, height);
    EXPECT_TRUE(Near(frame[100 * width + 100], 0xFF000000u | 150u << 16 | 105u))
        << std::hex << frame[100 * width + 100];
    EXPECT_TRUE(Near(frame[100 * width + 120], 0xFF000000u)); // the 32-pixel quad ends at 116
}

TEST_F(SpriteTest, RotationNinetyTurnsClockwiseMirroringAndTint)
{
    // Left half white, right half blue.
    std::vector<uint32_t> pixels(size_t{64} * 32);
    for (int i = 0; i < 64 * 32; ++i)
    {
        pixels[i] = (i % 64) < 32 ? 0xFFFFFFFFu : 0xFF0000FFu;
    }
    const auto texture = MakeTexture(64, 32, pixels);
    cSprite sprite;
    sprite.texture = texture.get();
    sprite.position = {683.0f, 384.0f};
    sprite.angle = 90.0f;
    // The tint (1, 0, 1) removes green, so the white half draws as magenta (0xFFFF00FF) and the
    // blue half stays blue.
    sprite.SetColor(1.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(sprite.CreateResources(), plat::kOk);
    // Mirrored: the left half shows on the right.
    cSprite mirrored;
    mirrored.texture = texture.get();
    mirrored.position = {300.0f, 200.0f};
    // A scaleX of -1 mirrors the quad horizontally, so blue shows 16 units left of (300, 200) and
    // white 16 units right of it.
    mirrored.scaleX = -1.0f;
    ASSERT_EQ(mirrored.CreateResources(), plat::kOk);
    int width = 0;
    int height = 0;
    const auto frame = RenderSprites({&sprite, &mirrored}, width, height);
    ASSERT_EQ(width, 1366);
    EXPECT_TRUE(Near(frame[200 * width + 300 - 16], 0xFF0000FFu))
        << std::hex << frame[200 * width + 300 - 16];
    EXPECT_TRUE(Near(frame[200 * width + 300 + 16], 0xFFFFFFFFu))
        << std::hex << frame[200 * width + 300 + 16];
    // Clockwise: the left half now lies above the centre, the right half below; the quad is 32 wide.
    EXPECT_TRUE(Near(frame[(384 - 16) * width + 683], 0xFFFF00FFu))
        << std::hex << frame[(384 - 16) * width + 683];
    EXPECT_TRUE(Near(frame[(384 + 16) * width + 683], 0xFF0000FFu))
        << std::hex << frame[(384 + 16) * width + 683];
    // After the quarter turn the 64 x 32 quad is 32 wide, so 24 units either side of the centre
    // lies outside it and stays black.
    EXPECT_TRUE(Near(frame[384 * width + 683 - 24], 0xFF000000u));
    EXPECT_TRUE(Near(frame[384 * width + 683 + 24], 0xFF000000u));
}

TEST_F(SpriteTest, HiddenSpriteKeepsItsObjectsAndAnimation)
{
    const auto texture = MakeTexture(16, 16, std::vector<uint32_t>(256, 0xFFFFFFFFu));
    cSprite sprite;
    sprite.texture = texture.get();
    sprite.columns = 2;
    sprite.rows = 1;
    sprite.width = 8;
    sprite.height = 16;
    sprite.position = {50.0f, 50.0f};
    ASSERT_EQ(sprite.CreateResources(), plat::kOk);
    sprite.PlayAnimation(true);
    // Hidden is set after CreateResources. The sprite still advances its animation to frame 1 but
    // draws nothing, and it keeps kFlagReady.
    sprite.flags |= cSprite::kFlagHidden;
    sprite.UpdateAnimation(0.05f);
    int width = 0;
    int height = 0;
    const auto frame = RenderSprites({&sprite}, width, height);
    EXPECT_TRUE(Near(frame[50 * width + 50], 0xFF000000u));
    EXPECT_EQ(sprite.GetFrame(), 1);
    EXPECT_NE(sprite.flags & cSprite::kFlagReady, 0);
}

TEST_F(SpriteTest, RegistryReleasesAndRestoresAroundAReset)
{
    const auto texture = MakeTexture(16, 16, std::vector<uint32_t>(256, 0xFFFFFFFFu));
    auto first = std::make_unique<cSprite>();
    cSprite second;
    cSprite third;
    // Sprites register in the order they are constructed, whether on the heap or on the stack.
    ASSERT_EQ(registry.GetCount(), 3);
    EXPECT_EQ(registry.Get(0), first.get());
    EXPECT_EQ(registry.Get(2), &third);
    for (cSprite* sprite : {first.get(), &second, &third})
    {
        sprite->texture = texture.get();
        ASSERT_EQ(sprite->CreateResources(), plat::kOk);
    }
    const int before = Device().LiveDefaultPoolBuffers();

    // OnDeviceLost frees each sprite's default-pool buffer and clears kFlagReady. OnDeviceReset
    // recreates the buffers and sets the flag again.
    registry.OnDeviceLost();
    EXPECT_EQ(Device().LiveDefaultPoolBuffers(), before - 3);
    EXPECT_EQ(second.flags & cSprite::kFlagReady, 0);
    registry.OnDeviceReset();
    EXPECT_EQ(Device().LiveDefaultPoolBuffers(), before);
    EXPECT_NE(second.flags & cSprite::kFlagReady, 0);

    // Destroying a sprite removes it from the registry, and the later entries move down one place.
    first.reset();
    ASSERT_EQ(registry.GetCount(), 2);
    EXPECT_EQ(registry.Get(0), &second);
    registry.Remove(first.get()); // already gone: ignored
    EXPECT_EQ(registry.GetCount(), 2);
}

TEST_F(SpriteTest, FullScreenBackgroundCoversTheScreen)
{
    std::vector<uint32_t> pixels(size_t{1366} * 768, 0xFF204060u);
    // The single white texel at index 0 is left out of the sampled points. Only the other three
    // corners and the centre are checked, for edge-to-edge coverage.
    pixels[0] = 0xFFFFFFFFu;
    const auto texture = MakeTexture(1366, 768, pixels);
    cSprite background;
    background.texture = texture.get();
    background.position = {683.0f, 384.0f};
    ASSERT_EQ(background.CreateResources(), plat::kOk);
    int width = 0;
    int height = 0;
    const auto frame = RenderSprites({&background}, width, height);
    for (int index : {1, 1365, 767 * 1366, 767 * 1366 + 1365, 384 * 1366 + 683})
    {
        EXPECT_TRUE(Near(frame[index], 0xFF204060u)) << index << " " << std::hex << frame[index];
    }
}
