#pragma once

#include "gfx/Renderer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

// The renderer on the 1366 x 768 virtual screen at scale 1, created once for the whole test program.
class GfxTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        cRenderer* renderer = cRenderer::GetInstance();
        if (renderer->GetDevice() == nullptr)
        {
            plat::OverrideDesktopSizeForTesting({1920, 1080});
            ASSERT_TRUE(renderer->Create("test", true, 1366, 768));
        }
    }

    static plat::cGraphicsDevice& Device() { return *cRenderer::GetInstance()->GetDevice(); }

    // The back buffer after the drawing done by `draw` inside one frame.
    template <typename Draw> static std::vector<uint32_t> RenderFrame(Draw draw, int& width, int& height)
    {
        cRenderer* renderer = cRenderer::GetInstance();
        EXPECT_EQ(renderer->BeginFrame(), plat::kOk);
        renderer->SetDepthTest(false);
        draw();
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(Device().ReadBackBuffer(pixels, width, height));
        renderer->EndFrame();
        return pixels;
    }

    // The back buffer after drawing the sprites in order inside one frame.
    static std::vector<uint32_t> RenderSprites(std::initializer_list<cSprite*> sprites, int& width,
                                               int& height)
    {
        return RenderFrame(
            [&]
            {
                for (cSprite* sprite : sprites)
                {
                    cRenderer::GetInstance()->DrawSprite(sprite);
                }
            },
            width, height);
    }

    static std::shared_ptr<plat::cTexture> MakeTexture(int width, int height, std::vector<uint32_t> argb)
    {
        std::shared_ptr<plat::cTexture> texture;
        EXPECT_EQ(Device().CreateTexture(width, height, std::move(argb), texture), plat::kOk);
        return texture;
    }
};

// Colour channels within a tolerance, since filtering may blur a little.
inline bool Near(uint32_t actual, uint32_t expected, int tolerance = 8)
{
    for (int shift = 0; shift < 24; shift += 8)
    {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (a - e > tolerance || e - a > tolerance)
        {
            return false;
        }
    }
    return true;
}
