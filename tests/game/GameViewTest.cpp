#include "GameFixture.h"
#include "GameInput.h"
#include "gfx/Renderer.h"

#include <vector>

namespace
{
// What the game view shows, read back from the frame (one virtual unit per pixel).
class GameViewTest : public GameTest
{
protected:
    struct Frame
    {
        std::vector<uint32_t> pixels;
        int width = 0;
        int height = 0;

        uint32_t At(int x, int y) const
        {
            return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        }
        // Pixels in the rectangle whose colour passes the test.
        template <typename Test> int Count(int left, int top, int w, int h, Test test) const
        {
            int count = 0;
            for (int y = top; y < top + h; ++y)
            {
                for (int x = left; x < left + w; ++x)
                {
                    count += test(At(x, y)) ? 1 : 0;
                }
            }
            return count;
        }
    };

    static Frame Draw()
    {
        cRenderer* renderer = cRenderer::GetInstance();
        Frame frame;
        renderer->BeginFrame();
        game().Render();
        renderer->GetDevice()->ReadBackBuffer(frame.pixels, frame.width, frame.height);
        renderer->EndFrame();
        return frame;
    }

    static int Red(uint32_t c) { return static_cast<int>(c >> 16 & 0xFF); }
    static int Green(uint32_t c) { return static_cast<int>(c >> 8 & 0xFF); }
    static int Blue(uint32_t c) { return static_cast<int>(c & 0xFF); }
};

// The time to the next airplane pulses from white to red in its last seconds; before the zone's first
// scheduling (the level not yet running) there is no time to show.
TEST_F(GameViewTest, CountdownPulsesFromWhiteToRedOnceScheduled)
{
    EnterZone zone;
    zone.side = 0;
    zone.start = 400;
    zone.end = 600;
    game().level.enterZones = {zone};
    const auto reddish = [](uint32_t c) { return Red(c) > 200 && Green(c) < 80 && Blue(c) < 80; };
    const auto whitish = [](uint32_t c) { return Red(c) > 200 && Green(c) > 200 && Blue(c) > 200; };
    struct Case
    {
        float countdown;
        float soonBlink;
        int whitePixels; // at least this many, or none when 0
        int redPixels;
    };
    for (const Case& c : {Case{75.9f, 0.0f, 10, 0}, Case{75.9f, 1.0f, 0, 10}, Case{75.9f, 2.0f, 10, 0},
                          Case{0.0f, 0.0f, 0, 0}})
    {
        SCOPED_TRACE(testing::Message() << c.countdown << " s, blink " << c.soonBlink);
        game().level.enterZones[0].countdown = c.countdown;
        game().level.enterZones[0].soonBlink = c.soonBlink;
        const Frame frame = Draw();
        // "01:15" centred on x 500 below the top edge, inside its plate.
        const int red = frame.Count(480, 5, 40, 16, reddish);
        const int white = frame.Count(480, 5, 40, 16, whitish);
        EXPECT_TRUE(c.whitePixels > 0 ? white >= c.whitePixels : white == 0) << white;
        EXPECT_TRUE(c.redPixels > 0 ? red >= c.redPixels : red == 0) << red;
    }
}

TEST_F(GameViewTest, SelectedCallSignIsDrawnAboveTheClouds)
{
    game().level.clouds = {Cloud{600.0f, 373.0f, 0}};
    AddAirplane({600.0f, 400.0f});
    const auto panelShows = [&]
    {
        // The call sign's panel centre, 27 units above the airplane: dark where the panel is not clouded
        // over.
        const uint32_t c = Draw().At(580, 373);
        return Red(c) + Green(c) + Blue(c);
    };
    const int clouded = panelShows();
    game().selectedPlane = 0;
    const int clear = panelShows();
    EXPECT_LT(clear + 60, clouded);
}

TEST_F(GameViewTest, HeadingArrowLengthFollowsTheSpeed)
{
    cAirplane& airplane = AddAirplane({400.0f, 300.0f}, 90.0f, 300.0f);
    game().selectedPlane = 0;
    const auto arrowReaches = [&](float speed)
    {
        airplane.speed = airplane.targetSpeed = speed;
        Draw();
        const cSprite& arrow = game().view.headingArrow;
        EXPECT_FLOAT_EQ(arrow.angle, 90.0f);
        EXPECT_FLOAT_EQ(arrow.position.x, 400.0f);
        EXPECT_FLOAT_EQ(arrow.position.y, 338.0f);
        return arrow.scaleX * 60.0f;
    };
    EXPECT_FLOAT_EQ(arrowReaches(300.0f), 85.0f);
    EXPECT_FLOAT_EQ(arrowReaches(950.0f), 275.0f);
    // Pointing down the screen, the long arrow's tip shows far below where the short one ends.
    const auto arrowPixels = [&](float speed)
    {
        airplane.speed = airplane.targetSpeed = speed;
        airplane.heading = airplane.targetHeading = 90.0f;
        // Below the fuel readout (which ends about 410) and past the short arrow's tip (380).
        return Draw().Count(395, 420, 10, 50, [](uint32_t c) { return Red(c) + Green(c) + Blue(c) > 600; });
    };
    EXPECT_EQ(arrowPixels(300.0f), 0);
    EXPECT_GT(arrowPixels(950.0f), 20);
}

TEST_F(GameViewTest, HudCountersShowTheLevelState)
{
    game().timeScale = 1.5f;
    game().landedCount = 3;
    game().level.numAirplanesToLand = 12;
    const auto brightIn = [](const Frame& frame, int x, int y, int w, int h)
    {
        return frame.Count(x, y, w, h,
                           [](uint32_t c) { return Red(c) > 180 && Green(c) > 180 && Blue(c) > 180; });
    };
    const Frame before = Draw();
    game().landedCount = 10;
    const Frame after = Draw();
    // "3/12" and "10/12" in the landed counter at (861, 11), 44 x 15.
    EXPECT_GT(brightIn(before, 861, 11, 44, 15), 10);
    EXPECT_GT(brightIn(after, 861, 11, 44, 15), brightIn(before, 861, 11, 44, 15));
    EXPECT_GT(brightIn(before, 624, 11, 26, 15), 10) << "1.5x";
}
} // namespace
