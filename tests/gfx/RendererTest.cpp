/*
 * Checks how the renderer maps the 1366 x 768 virtual screen onto a desktop. FitWindowedBackBuffer
 * and FullScreenViewport are tested as plain functions with no device. The fixture tests create
 * the singleton renderer on a faked desktop size and examine its scale, viewport, device reset and
 * drawing. TearDown destroys the singleton and sets the desktop override back to {0, 0}, so each
 * fixture test creates its renderer afresh on its own desktop.
 */
#include "gfx/Renderer.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

namespace
{
constexpr plat::sSize kVirtual{1366, 768};
// This is width over height of the virtual screen, about 1.779. Heights are derived from widths by
// dividing by it, and widths from heights by multiplying.
constexpr float kAspect = 1366.0f / 768.0f;

class RendererTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        cRenderer::DestroyInstance();
        plat::OverrideDesktopSizeForTesting({0, 0});
    }

    cRenderer* CreateOnDesktop(plat::sSize desktop)
    {
        plat::OverrideDesktopSizeForTesting(desktop);
        cRenderer* renderer = cRenderer::GetInstance();
        EXPECT_TRUE(renderer->Create("test", true, 1366, 768));
        return renderer;
    }
};
} // namespace

TEST(RendererGeometry, WindowedFitOnNarrowDesktops)
{
    // The 10-unit margin is taken off the 1280-wide desktop, which gives 1270.
    const plat::sSize fitted = FitWindowedBackBuffer({1280, 1024}, 10, kVirtual, kAspect);
    EXPECT_EQ(fitted.width, 1270);
    EXPECT_EQ(fitted.height, 714); // 1270 / (1366 / 768) = 714.03
    // On 1920 x 1080 the window keeps the game's own 1366 x 768 rather than being enlarged.
    const plat::sSize wide = FitWindowedBackBuffer({1920, 1080}, 10, kVirtual, kAspect);
    EXPECT_EQ(wide.width, 1366);
    EXPECT_EQ(wide.height, 768);
}

TEST(RendererGeometry, FullScreenViewports)
{
    const struct
    {
        plat::sSize screen;
        plat::sViewport expected;
    } cases[] = {
        {{1366, 768}, {0, 0, 1366, 768}},
        {{1920, 1200}, {0, 60, 1920, 1079}}, // 1920 x 768 / 1366 = 1079.4
        {{1280, 1024}, {0, 152, 1280, 720}},
        // Wider than the game: fitted by height with bars left and right.
        {{2560, 1080}, {319, 0, 1921, 1080}},
    };
    for (const auto& c : cases)
    {
        // For 1280 x 1024 the width fills: 1280 / 1.779 = 720 high, with (1024 - 720) / 2 = 152
        // above. For 2560 x 1080 the height fills: 1080 x 1.779 = 1920.9, given as 1921, which
        // leaves 319 on the left.
        const plat::sViewport v = FullScreenViewport(c.screen, kVirtual, kAspect);
        EXPECT_EQ(v.x, c.expected.x) << c.screen.width;
        EXPECT_EQ(v.y, c.expected.y) << c.screen.width;
        EXPECT_EQ(v.width, c.expected.width) << c.screen.width;
        EXPECT_EQ(v.height, c.expected.height) << c.screen.width;
    }
}

TEST_F(RendererTest, NarrowDesktopGivesScaleBelowOne)
{
    cRenderer* renderer = CreateOnDesktop({1280, 1024});
    EXPECT_LT(renderer->GetScale(), 1.0f);
    EXPECT_LE(renderer->GetViewportWidth(), 1280);
    // The viewport keeps the game's aspect to within half a pixel.
    EXPECT_NEAR(renderer->GetViewportHeight(), renderer->GetViewportWidth() / kAspect, 0.5f);
}

TEST_F(RendererTest, FullScreenSwitchesOnlyOnChangeAndComesBack)
{
    cRenderer* renderer = CreateOnDesktop({1920, 1200});
    EXPECT_FLOAT_EQ(renderer->GetScale(), 1.0f);

    renderer->SetFullScreen(false); // already windowed: nothing happens
    EXPECT_TRUE(renderer->IsWindowed());

    renderer->SetFullScreen(true);
    EXPECT_FALSE(renderer->IsWindowed());
    // (1200 - 1079) / 2 = 60.5 gives 60, and the scale becomes 1920 / 1366, about 1.41.
    EXPECT_EQ(renderer->GetViewportY(), 60);
    EXPECT_EQ(renderer->GetViewportWidth(), 1920);
    EXPECT_EQ(renderer->GetViewportHeight(), 1079);
    EXPECT_FLOAT_EQ(renderer->GetScale(), 1920.0f / 1366.0f);

    renderer->SetFullScreen(true); // again: nothing changes
    EXPECT_EQ(renderer->GetViewportY(), 60);

    renderer->SetFullScreen(false);
    EXPECT_TRUE(renderer->IsWindowed());
    EXPECT_EQ(renderer->GetViewportY(), 0);
    EXPECT_EQ(renderer->GetViewportWidth(), 1366);
    EXPECT_FLOAT_EQ(renderer->GetScale(), 1.0f);
}

TEST_F(RendererTest, ResetFailsWhileADefaultPoolBufferLives)
{
    cRenderer* renderer = CreateOnDesktop({1920, 1080});
    std::unique_ptr<plat::cVertexBuffer> leaked;
    // A live default-pool vertex buffer makes ResetDevice fail. Once it is released the reset
    // succeeds.
    ASSERT_EQ(renderer->GetDevice()->CreateVertexBuffer(64, plat::ePool::Default, leaked), plat::kOk);
    EXPECT_NE(renderer->ResetDevice(), plat::kOk);
    leaked.reset();
    EXPECT_EQ(renderer->ResetDevice(), plat::kOk);
}

TEST_F(RendererTest, FillRectAndCursorDrawInVirtualUnits)
{
    cRenderer* renderer = CreateOnDesktop({1920, 1080});
    plat::cGraphicsDevice* device = renderer->GetDevice();
    std::shared_ptr<plat::cTexture> cursor;
    ASSERT_EQ(device->CreateTexture(32, 32, std::vector<uint32_t>(size_t{32} * 32, 0xFF00FF00u), cursor),
              plat::kOk);
    renderer->SetCursorTexture(cursor.get(), 3, 0);
    renderer->SetCursorTexture(cursor.get(), 3, 0); // installing twice keeps one buffer
    EXPECT_TRUE(renderer->HasCursorBuffer());

    ASSERT_EQ(renderer->BeginFrame(), plat::kOk);
    // The fill covers x 100 up to but not including 150, so x 99 and x 150 stay black.
    renderer->FillRect(100, 200, 50, 20, 0xFFFF0000u);
    renderer->DrawCursor(600, 400);
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(device->ReadBackBuffer(pixels, width, height));
    renderer->EndFrame();

    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x] & 0x00FFFFFFu; };
    EXPECT_EQ(at(125, 210), 0xFF0000u);
    EXPECT_EQ(at(99, 210), 0x000000u);
    EXPECT_EQ(at(150, 210), 0x000000u);
    // The cursor's hot spot (3, 0) sits on the given point.
    EXPECT_EQ(at(597 + 16, 400 + 16), 0x00FF00u);
    // The hot spot (3, 0) at (600, 400) puts the cursor's left edge at 597, so x 596 lies outside
    // it.
    EXPECT_EQ(at(596, 400 + 16), 0x000000u);

    // A null texture removes the cursor's buffer.
    renderer->SetCursorTexture(nullptr, 0, 0);
    EXPECT_FALSE(renderer->HasCursorBuffer());
}
