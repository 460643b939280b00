/*
 * Drives cInput with SDL events pushed by testevents against a real renderer window of 1366 x 768
 * virtual units. Each test pushes events and then calls Frame, which delivers every queued message
 * and then runs one Update, in the order a main-loop frame does. The tests fix three sets of
 * rules. Press and click queries report each press once, to the first caller, however many frames
 * later it asks. Input is frozen while the window is in the background. The mouse position is
 * turned from window pixels into virtual units by the renderer's scale and letterbox.
 */
#include "input/Input.h"

#include "gfx/Renderer.h"
#include "platform/Messages.h"
#include "platform/Window.h"
#include "support/Events.h"

#include <gtest/gtest.h>

namespace
{
class InputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The desktop size is set before the renderer is created. At 1920 x 1080 the 1366 x 768
        // window fits at one pixel per unit, as the position test shows.
        plat::OverrideDesktopSizeForTesting({1920, 1080});
        ASSERT_TRUE(cRenderer::GetInstance()->Create("test", true, 1366, 768));
        // Focus is given and delivered at once, since events that arrive without focus are not
        // counted.
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        Frame();
    }

    void TearDown() override
    {
        cRenderer::DestroyInstance();
        // Undoes the size override so it does not reach other tests.
        plat::OverrideDesktopSizeForTesting({0, 0});
    }

    // Delivers the pushed events, then polls, as one main-loop frame does.
    void Frame()
    {
        plat::sMessage message;
        while (plat::PeekMessage(message))
        {
        }
        // Update runs only once the queue is empty, so it sees every event pushed for this frame.
        input.Update();
    }

    cInput input;
};
} // namespace

TEST_F(InputTest, PressIsReportedOncePerPress)
{
    testevents::Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_TRUE(input.IsKeyDown(plat::DIK_ESCAPE));
    EXPECT_TRUE(input.IsKeyPressed(plat::DIK_ESCAPE));
    EXPECT_FALSE(input.IsKeyPressed(plat::DIK_ESCAPE)); // only the first asker
    // Holding the key over later frames never reports a new press; only a release followed by a
    // new down does.
    for (int frame = 0; frame < 5; ++frame)
    {
        Frame();
        EXPECT_FALSE(input.IsKeyPressed(plat::DIK_ESCAPE));
    }
    testevents::Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_FALSE(input.IsKeyDown(plat::DIK_ESCAPE));
    testevents::Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    EXPECT_TRUE(input.IsKeyPressed(plat::DIK_ESCAPE));
}

TEST_F(InputTest, PressIsKeptForALaterQuestionAndClickWorksTheSame)
{
    testevents::MouseButton(SDL_BUTTON_LEFT, true);
    Frame();
    Frame();
    EXPECT_TRUE(input.IsMouseButtonDown(0));
    EXPECT_TRUE(input.IsMouseButtonClicked(0)); // asked two frames after the press
    EXPECT_FALSE(input.IsMouseButtonClicked(0));
    // Index 0 is the left button; nothing pressed the button at index 1.
    EXPECT_FALSE(input.IsMouseButtonDown(1));
}

// A quick tap goes down and up between two frames; the frame after it still sees one press.
TEST_F(InputTest, TapBetweenTwoFramesCountsOnce)
{
    testevents::MouseButton(SDL_BUTTON_LEFT, true);
    testevents::MouseButton(SDL_BUTTON_LEFT, false);
    testevents::Key(SDL_SCANCODE_ESCAPE, true);
    testevents::Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_TRUE(input.IsMouseButtonClicked(0));
    EXPECT_TRUE(input.IsKeyPressed(plat::DIK_ESCAPE));
    Frame();
    // By the second frame the release has been applied, so neither the button nor the key is down,
    // and the press was already taken above.
    EXPECT_FALSE(input.IsMouseButtonDown(0));
    EXPECT_FALSE(input.IsMouseButtonClicked(0));
    EXPECT_FALSE(input.IsKeyDown(plat::DIK_ESCAPE));
    testevents::MouseButton(SDL_BUTTON_LEFT, true);
    testevents::MouseButton(SDL_BUTTON_LEFT, false);
    Frame();
    EXPECT_TRUE(input.IsMouseButtonClicked(0)) << "the next tap is a new press";
}

TEST_F(InputTest, BackgroundReadsIdleAndAHeldKeyCountsOnReturn)
{
    // The last two arguments are the relative motion, read back per axis; an axis with no motion
    // gives 0.
    testevents::MouseMove(10, 10, 5, -3);
    Frame();
    EXPECT_EQ(input.GetMouseDelta(0), 5);
    EXPECT_EQ(input.GetMouseDelta(1), -3);
    EXPECT_EQ(input.GetMouseDelta(3), 0);

    // While focus is lost, the key and the motion are delivered but not counted.
    testevents::Window(SDL_WINDOWEVENT_FOCUS_LOST);
    testevents::Key(SDL_SCANCODE_SPACE, true);
    testevents::MouseMove(40, 40, 30, 30);
    Frame();
    EXPECT_FALSE(input.IsKeyDown(plat::DIK_SPACE));
    EXPECT_EQ(input.GetMouseDelta(0), 0);

    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    // The space key, still down from the background, counts as a fresh press once focus returns.
    EXPECT_TRUE(input.IsKeyPressed(plat::DIK_SPACE));
    EXPECT_EQ(input.GetMouseDelta(0), 0); // motion made in the background is not counted
}

TEST_F(InputTest, MousePositionInVirtualUnitsRoundedNotClamped)
{
    // 683, 384 is the middle of the 1366 x 768 window, and at one pixel per unit it reads back
    // unchanged.
    testevents::MouseMove(683, 384, 0, 0);
    Frame();
    int x = 0;
    int y = 0;
    input.GetMousePosition(x, y);
    EXPECT_EQ(x, 683);
    EXPECT_EQ(y, 384);

    // Points outside the window are passed through rather than clamped to its edges.
    testevents::MouseMove(-20, 900, 0, 0);
    Frame();
    input.GetMousePosition(x, y);
    EXPECT_EQ(x, -20);
    EXPECT_EQ(y, 900);
}

TEST(InputScale, PositionFollowsScaleAndLetterbox)
{
    // A screen 1229 wide gives scale 0.8997; in full-screen it is 691 high with 60-pixel bars on 811.
    plat::OverrideDesktopSizeForTesting({1229, 811});
    cRenderer* renderer = cRenderer::GetInstance();
    ASSERT_TRUE(renderer->Create("test", true, 1366, 768));
    cInput input;
    testevents::MouseMove(90, 0, 0, 0);
    plat::sMessage message;
    // Only the messages are drained and no Update runs, yet the position can still be read.
    while (plat::PeekMessage(message))
    {
    }
    int x = 0;
    int y = 0;
    input.GetMousePosition(x, y);
    // 90 / 0.8997 is 100.03, which rounds to 100.
    EXPECT_EQ(x, 100);

    renderer->SetFullScreen(true);
    ASSERT_EQ(renderer->GetViewportY(), 60);
    // No new motion follows the switch, so the same point (90, 0) is converted again with the
    // full-screen viewport: (0 - 60) / 0.8997.
    input.GetMousePosition(x, y);
    EXPECT_EQ(y, -67); // -66.7 to the nearest integer
    cRenderer::DestroyInstance();
    plat::OverrideDesktopSizeForTesting({0, 0});
}
