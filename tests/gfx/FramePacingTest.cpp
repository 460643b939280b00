// No more frames than the display can show: presents that do not wait for the retrace (full-screen, the
// software renderer) are held to the display's refresh, here Xvfb's, which reports no rate and is taken as
// 60 Hz. These tests mean something on a display only (see tests/CMakeLists.txt); headless they are skipped.
#include "GfxTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <string>

namespace
{
constexpr int kFrames = 31;
constexpr double kLeastSeconds = (kFrames - 1) / 60.0 * 0.95;

// Seconds taken by kFrames empty frames presented back to back.
double PresentFrames()
{
    cRenderer* renderer = cRenderer::GetInstance();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i)
    {
        EXPECT_EQ(renderer->BeginFrame(), plat::kOk);
        renderer->EndFrame();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class FramePacingTest : public GfxTest
{
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver == nullptr || std::string(driver) == "dummy")
        {
            GTEST_SKIP() << "no display";
        }
    }
};
} // namespace

TEST_F(FramePacingTest, PresentsNoFasterThanTheDisplayRefreshesInBothDisplayModes)
{
    cRenderer* renderer = cRenderer::GetInstance();
    EXPECT_GE(PresentFrames(), kLeastSeconds) << "windowed, " << Device().RendererName();
    renderer->SetFullScreen(true);
    EXPECT_GE(PresentFrames(), kLeastSeconds) << "full-screen, " << Device().RendererName();
    renderer->SetFullScreen(false);
}
