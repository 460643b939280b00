#include "app/Entry.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "support/TempGameFolder.h"

#include <gtest/gtest.h>

// --windowed and --fullscreen choose the display mode for one run; the player's saved choice stays as it was.
TEST(DisplayModeOptionTest, ChosenModeHoldsForTheRunAndTheSavedSettingIsKept)
{
    plat::OverrideDesktopSizeForTesting({1920, 1080});
    struct sCase
    {
        bool fullScreen;
        int backBufferWidth;
        int backBufferHeight;
    };
    for (const sCase& c : {sCase{true, 1920, 1080}, sCase{false, 1366, 768}})
    {
        SCOPED_TRACE(c.fullScreen ? "--fullscreen" : "--windowed");
        TempGameFolder folder;
        const uint8_t saved = g_profileStore.fullScreen;
        ASSERT_TRUE(StartUp(c.fullScreen));
        cRenderer* renderer = cRenderer::GetInstance();
        EXPECT_EQ(renderer->IsWindowed(), !c.fullScreen);
        EXPECT_EQ(renderer->GetDevice()->GetPresentParams().backBufferWidth, c.backBufferWidth);
        EXPECT_EQ(renderer->GetDevice()->GetPresentParams().backBufferHeight, c.backBufferHeight);
        EXPECT_EQ(g_profileStore.fullScreen, saved);
        // The device came back whole from the switch: frames still draw.
        EXPECT_EQ(renderer->BeginFrame(), plat::kOk);
        renderer->EndFrame();
        ShutDown();
    }
    plat::OverrideDesktopSizeForTesting({0, 0});
}
