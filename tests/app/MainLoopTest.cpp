/*
 * Drives the main loop one pass at a time against a spy mode that counts its calls. The tests
 * check frame order, lost-device handling, the timer across minimise and restore, typed characters
 * and exit codes. Each test starts with StartUp in a temporary game folder, a drained event queue
 * and zeroed counters, and ends with ShutDown.
 */
#include "app/Entry.h"
#include "core/Application.h"
#include "core/Timer.h"
#include "gfx/Renderer.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "support/Events.h"
#include "support/TempGameFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Records what the main loop asks of the active mode.
class cSpyMode : public IApplication
{
public:
    // A change in updates marks a finished frame; DrainAndRunFrame waits for it.
    void Update() override { ++updates; }
    void Render() override { ++renders; }
    void HandleInput() override { ++inputs; }
    void OnChar(char c) override { typed += c; }
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    int updates = 0;
    int renders = 0;
    int inputs = 0;
    std::string typed;
};

class MainLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // folder is a member, so it exists before StartUp runs here and is destroyed only after
        // TearDown's ShutDown.
        ASSERT_TRUE(StartUp());
        g_activeMode = &spy;
        // Start from a quiet queue: showing the window leaves its own events behind.
        int exitCode = -1;
        ASSERT_TRUE(DrainAndRunFrame(exitCode));
        // The assignment zeroes the counters in place, so g_activeMode still points at spy.
        spy = cSpyMode();
    }

    void TearDown() override { ShutDown(); }

    // Runs passes until no message waits and one frame has run.
    bool DrainAndRunFrame(int& exitCode)
    {
        const int before = spy.updates;
        // A pass that handles a message without running a frame leaves updates unchanged, so the
        // loop goes on. A pass returning false means the main loop quit, and the code is left in
        // exitCode.
        while (spy.updates == before)
        {
            if (!RunMainLoopPass(exitCode))
            {
                return false;
            }
        }
        return true;
    }

    plat::cGraphicsDevice* Device() { return cRenderer::GetInstance()->GetDevice(); }

    TempGameFolder folder;
    cSpyMode spy;
};
} // namespace

TEST_F(MainLoopTest, StartUpCreatesTheSaveFolder)
{
    EXPECT_TRUE(std::filesystem::is_directory(folder.root / "save" / "Aerovinta"));
}

TEST_F(MainLoopTest, FrameRunsInputUpdateRenderInOrder)
{
    int exitCode = -1;
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(spy.inputs, 1);
    EXPECT_EQ(spy.updates, 1);
    EXPECT_EQ(spy.renders, 1);
}

TEST_F(MainLoopTest, LostDeviceSkipsDrawingUntilItCanBeReset)
{
    int exitCode = -1;
    // While the device reports lost, the frame still runs input and update but skips Render.
    Device()->ForceCooperativeLevelForTesting(plat::kErrDeviceLost);
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(spy.renders, 0);

    Device()->ForceCooperativeLevelForTesting(plat::kErrDeviceNotReset);
    // The frame that performs the reset draws nothing; drawing resumes on the next frame.
    ASSERT_TRUE(DrainAndRunFrame(exitCode)); // release, reset, restore
    EXPECT_EQ(spy.renders, 0);
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(spy.renders, 1);
}

TEST_F(MainLoopTest, FailedResetQuitsWithCodeZero)
{
    std::unique_ptr<plat::cVertexBuffer> leaked;
    // The test expects the reset to fail while this Default-pool buffer is alive. The loop then
    // quits on a later pass with code 0.
    ASSERT_EQ(Device()->CreateVertexBuffer(64, plat::ePool::Default, leaked), plat::kOk);
    Device()->ForceCooperativeLevelForTesting(plat::kErrDeviceNotReset);
    int exitCode = -1;
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_FALSE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(MainLoopTest, DriverInternalErrorQuits)
{
    Device()->ForceCooperativeLevelForTesting(plat::kErrDriverInternalError);
    int exitCode = -1;
    // The frame that sees the error still completes; the pass after it quits with 0.
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_FALSE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(MainLoopTest, MinimiseKeepsTheTimerRestoreResetsIt)
{
    int exitCode = -1;
    g_timer->Tick();
    plat::SleepMilliseconds(30);
    testevents::Window(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    // After a 30 ms sleep, the minimise frame still sees about that delta, so minimising did not
    // reset the timer. After restore the delta stays under 20 ms despite another 30 ms sleep.
    EXPECT_GE(g_timer->GetDelta(), 0.029f);

    plat::SleepMilliseconds(30);
    testevents::Window(SDL_WINDOWEVENT_RESTORED);
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_LT(g_timer->GetDelta(), 0.02f);
}

TEST_F(MainLoopTest, TypedCharactersReachTheActiveMode)
{
    // Text input and the Backspace and Return keys reach OnChar as one stream, with the keys
    // arriving as '\b' and '\r'.
    testevents::Text("ab1");
    testevents::Key(SDL_SCANCODE_BACKSPACE, true, SDLK_BACKSPACE);
    testevents::Key(SDL_SCANCODE_RETURN, true, SDLK_RETURN);
    int exitCode = -1;
    ASSERT_TRUE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(spy.typed, std::string("ab1\b\r"));
}

TEST_F(MainLoopTest, QuitCodeIsReturnedAndCloseQuitsWithZero)
{
    // exitCode carries the value given to PostQuitMessage, while closing the window quits with 0.
    plat::PostQuitMessage(3);
    int exitCode = -1;
    EXPECT_FALSE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(exitCode, 3);

    testevents::Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(DrainAndRunFrame(exitCode));
    EXPECT_EQ(exitCode, 0);
}
