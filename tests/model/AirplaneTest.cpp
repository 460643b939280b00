/*
 * Tests for cAirplane::Update run through the ModelTest fixture. Each test places an airplane with
 * AddAirplane and sets its fields directly. It then steps Update with fixed frame times and checks
 * what changed: heading, position, fuel, warning flags, display timers, and landing scale and
 * alpha. Table-driven tests loop over their cases under SCOPED_TRACE, and they reset shared game
 * state between cases (SetUp or clearing game().airplanes) so no earlier airplane, error point or
 * score text leaks into the next case.
 */
#include "ModelFixture.h"

#include <cmath>

namespace
{
using AirplaneTest = ModelTest;

// One bounce scenario: a start position inside the edge margin, the heading flown in, the heading
// expected after the bounce, and the offset expected from the start position.
struct BounceCase
{
    const char* name;
    cVector2 position;
    float heading;
    float expectedHeading;
    cVector2 push;
};

// A flying airplane inside a 15-pixel margin is turned back, pushed 3 pixels in from where it was drawn, and
// charged for leaving the area; the rest of its frame is skipped.
TEST_F(AirplaneTest, BouncesOffEdgesAndTheHudOutline)
{
    // Beyond a plain mirror, the expected headings keep at least 5 degrees off the wall. For
    // example, 92 at the left edge mirrors to 88, only 2 degrees from parallel, and 85 is
    // expected. Likewise 3 at the bottom mirrors to 357 and 355 is expected.
    const BounceCase cases[] = {
        {"left, reversed", {14.0f, 400.0f}, 180.0f, 0.0f, {3.0f, 0.0f}},
        {"left, steep", {14.0f, 400.0f}, 92.0f, 85.0f, {3.0f, 0.0f}},
        {"right, steep", {1352.0f, 400.0f}, 88.0f, 95.0f, {-3.0f, 0.0f}},
        {"bottom, flat east", {600.0f, 754.0f}, 3.0f, 355.0f, {0.0f, -3.0f}},
        {"bottom, flat west", {600.0f, 754.0f}, 181.0f, 185.0f, {0.0f, -3.0f}},
        {"top", {200.0f, 14.0f}, 270.0f, 90.0f, {0.0f, 3.0f}},
        {"corner mirrors x only", {14.0f, 14.0f}, 225.0f, 315.0f, {3.0f, 3.0f}},
        {"hud outline from below", {800.0f, 50.0f}, 270.0f, 90.0f, {0.0f, 3.0f}},
    };
    for (const BounceCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Re-running SetUp gives each case a fresh game, so errorPoints and scoreTexts hold only
        // this case's single charge.
        SetUp();
        game().tuning.errorPointForPlaneLeavingGameArea = 10.0f;
        cAirplane& airplane = AddAirplane(c.position, c.heading);
        // The targets differ from the airplane's start values, so finding speed 0 and altitude
        // 1000 afterwards shows the bounce frame never moved toward them.
        airplane.targetSpeed = 600.0f;
        airplane.targetAltitude = 2000.0f;
        airplane.Update(game(), 0.1f);

        // 0 and 360 are the same heading; rounding of the mirrored vector picks either.
        EXPECT_NEAR(std::fmod(airplane.heading, 360.0f), c.expectedHeading, 0.01f);
        // The target follows the new heading; otherwise the turning logic would steer the airplane
        // back toward the edge it just left.
        EXPECT_EQ(airplane.targetHeading, airplane.heading);
        EXPECT_NEAR(airplane.position.x, c.position.x + c.push.x, 1e-3f);
        EXPECT_NEAR(airplane.position.y, c.position.y + c.push.y, 1e-3f);
        EXPECT_EQ(airplane.speed, 0.0f);
        EXPECT_EQ(airplane.altitude, 1000.0f);
        EXPECT_FLOAT_EQ(game().errorPoints, 10.0f);
        ASSERT_EQ(game().scoreTexts.size(), 1u);
        // One red score text carries the same 10 points that were added to errorPoints.
        EXPECT_EQ(game().scoreTexts[0].value, 10);
        EXPECT_EQ(game().scoreTexts[0].colour, 0xFF0000u);
    }
}

// The airplane starts at x 0 moving 10 pixels per second. After 1 second it is at x 10, still
// inside the margin, yet it is not bounced, warned or charged. After 0.6 more seconds it is at x
// 16, past 15, and becomes Flying.
TEST_F(AirplaneTest, EnteringAirplaneNeitherBouncesNorWarnsUntilFifteenPixelsIn)
{
    cAirplane& airplane = AddAirplane({0.0f, 400.0f}, 0.0f, 28.0f * 10.0f); // 10 pixels per second
    airplane.state = cAirplane::Entering;
    airplane.Update(game(), 1.0f);
    EXPECT_EQ(airplane.state, cAirplane::Entering);
    EXPECT_EQ(airplane.warningFlags, 0);
    EXPECT_EQ(game().errorPoints, 0.0f);
    airplane.Update(game(), 0.6f);
    EXPECT_EQ(airplane.state, cAirplane::Flying);
}

// Each case gives the heading after one 3-degree step, showing the shorter way is taken across
// 0/360. For example, 10 to 350 goes down to 7, and 1 to 300 wraps to 358. An exact 180-degree gap
// (0 to 180) also turns down, to 357. A gap of 1 degree (100 to 101) snaps onto the target instead
// of overshooting.
TEST_F(AirplaneTest, TurnsTheShorterWayAndWraps)
{
    struct
    {
        float heading;
        float target;
        float afterOneStep; // dirChangePerSec 30, one 0.1-second frame
    } cases[] = {
        {10.0f, 350.0f, 7.0f},  {350.0f, 10.0f, 353.0f}, {1.0f, 300.0f, 358.0f},   {0.0f, 180.0f, 357.0f},
        {90.0f, 270.0f, 87.0f}, {270.0f, 90.0f, 267.0f}, {100.0f, 101.0f, 101.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.heading);
        game().airplanes.clear();
        cAirplane& airplane = AddAirplane({683.0f, 400.0f}, c.heading);
        airplane.targetHeading = c.target;
        airplane.dirChangePerSec = 30.0f;
        airplane.Update(game(), 0.1f);
        EXPECT_NEAR(airplane.heading, c.afterOneStep, 1e-3f);
        // 100 more frames give 300 degrees of turning, more than any 180-degree gap, so the
        // heading must settle exactly on the target rather than oscillate around it.
        for (int frame = 0; frame < 100; ++frame)
        {
            airplane.Update(game(), 0.1f);
        }
        EXPECT_FLOAT_EQ(airplane.heading, c.target);
    }
}

// Cases are built on the fuel-burn formula. The burn per second is fuelDecreasePerSec times an
// altitude factor running from 1 at 200 to 2 at 2000. At 1100, halfway, the factor is 1.5, so 100
// drops to 98.5. A speed gap of 60, more than speedChangePerSec 50, multiplies in 1.6: 1.5 x 1.6 =
// 2.4, leaving 97.6.
TEST_F(AirplaneTest, FuelBurnsByAltitudeFactorAndSpeedChange)
{
    struct
    {
        float altitude;
        float speedGap;
        float expectedFuel;
    } cases[] = {
        {1100.0f, 0.0f, 98.5f},  // factor 1.5, steady
        {200.0f, 0.0f, 99.0f},   // lowest altitude: factor 1
        {2000.0f, 0.0f, 98.0f},  // highest: factor 2
        {1100.0f, 60.0f, 97.6f}, // changing speed: 1.5 x 1.6
        {1100.0f, 50.0f, 98.5f}, // within one speed step counts as steady
    };
    for (const auto& c : cases)
    {
        // The sum of altitude and speed gap differs for every case, so it identifies the failing
        // one.
        SCOPED_TRACE(c.altitude + c.speedGap);
        game().airplanes.clear();
        cAirplane& airplane = AddAirplane({683.0f, 400.0f});
        airplane.fuelModifierLowestAlt = 1.0f;
        airplane.fuelModifierHighestAlt = 2.0f;
        airplane.fuelDecreasePerSec = 1.0f;
        airplane.fuelDecreasePerSec_whenChangingSpeed = 1.6f;
        airplane.speedChangePerSec = 50.0f;
        // Altitude equals its target so the altitude factor stays fixed for the whole second.
        airplane.altitude = airplane.targetAltitude = c.altitude;
        airplane.targetSpeed = c.speedGap;
        airplane.fuel = 100.0f;
        airplane.Update(game(), 1.0f);
        EXPECT_NEAR(airplane.fuel, c.expectedFuel, 1e-4f);
    }
}

TEST_F(AirplaneTest, LowFuelRestartsTheWarningAndKeepsItRunning)
{
    game().tuning.lowFuelWraningLimit = 40.0f;
    cAirplane& airplane = AddAirplane({40.0f, 400.0f}); // inside the edge warning margin
    airplane.fuel = 40.5f;
    // Fuel is still above the 40 limit after half a second, so only the edge warning starts, with
    // its timer set to 0.01.
    airplane.Update(game(), 0.5f);
    EXPECT_EQ(airplane.warningFlags, cAirplane::NearEdge);
    EXPECT_FLOAT_EQ(airplane.warningTimer, 0.01f);
    // Fuel drops under 40 during this second. Adding LowFuel restarts the timer at 0.01 even
    // though a warning was already running.
    airplane.Update(game(), 1.0f);
    EXPECT_EQ(airplane.warningFlags, cAirplane::NearEdge | cAirplane::LowFuel);
    EXPECT_FLOAT_EQ(airplane.warningTimer, 0.01f);
    // Away from the edge the low-fuel warning keeps running.
    airplane.position = airplane.drawnPosition = {683.0f, 400.0f};
    airplane.Update(game(), 0.5f);
    EXPECT_EQ(airplane.warningFlags, cAirplane::LowFuel);
    EXPECT_GT(airplane.warningTimer, 0.0f);
}

// When only the edge warning is set, leaving the margin clears the flags and zeroes the timer.
// Compare the low-fuel test, where LowFuel stays.
TEST_F(AirplaneTest, LeavingTheEdgeMarginStopsAnEdgeOnlyWarning)
{
    cAirplane& airplane = AddAirplane({40.0f, 400.0f});
    airplane.Update(game(), 0.1f);
    EXPECT_EQ(airplane.warningFlags, cAirplane::NearEdge);
    airplane.position = {683.0f, 400.0f};
    airplane.Update(game(), 0.1f);
    EXPECT_EQ(airplane.warningFlags, 0);
    EXPECT_EQ(airplane.warningTimer, 0.0f);
}

// timeScale 3 does not triple these timers: each Update of 1.0 adds exactly 1. The warning timer,
// once past 4, drops back to 2 (4.01 becomes 2.0, 5.0 becomes 2.0). The landed timer, once past 1,
// stays at 0.
TEST_F(AirplaneTest, DisplayTimersRunOnRealTimeAndCycle)
{
    game().timeScale = 3.0f;
    cAirplane& airplane = AddAirplane({683.0f, 400.0f});
    airplane.warningFlags = cAirplane::LowFuel;
    airplane.warningTimer = 0.01f;
    airplane.landedTimer = 0.01f;
    const float expectedWarning[] = {1.01f, 2.01f, 3.01f, 2.0f, 3.0f, 4.0f, 2.0f};
    const float expectedLanded[] = {1.01f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t frame = 0; frame < std::size(expectedWarning); ++frame)
    {
        airplane.Update(game(), 1.0f);
        EXPECT_NEAR(airplane.warningTimer, expectedWarning[frame], 1e-4f) << frame;
        EXPECT_NEAR(airplane.landedTimer, expectedLanded[frame], 1e-4f) << frame;
    }
}

// Runway from (100, 400) to (500, 400), 400 long; the airplane stands still so only the roll's timing acts.
struct LandingCase
{
    const char* name;
    cVector2 position;
    // Whether the airplane is expected to reach alpha 0 at the end of the roll, or to keep alpha
    // 1.
    bool fades;
};

// Timing is in 0.1-second frames. After 249 frames (24.9 s) the scale is still above 0.5 and the
// warning timer is cleared. Frame 250 (25 s) brings the scale to 0.5. Frame 299 (29.9 s) leaves a
// fading airplane nearly transparent, and three more frames end it at alpha 0. The airplane at x
// 150 has covered only 50 of 400 (12.5 %), so it keeps alpha 1.
TEST_F(AirplaneTest, LandingRollShrinksForTwentyFiveSecondsThenFadesInFive)
{
    const LandingCase cases[] = {
        {"on the last 70 %", {300.0f, 400.0f}, true},
        {"before 30 % is covered", {150.0f, 400.0f}, false},
        {"rolled past the far end", {1000.0f, 400.0f}, true},
    };
    for (const LandingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        game().airplanes.clear();
        cAirplane& airplane = AddAirplane(c.position);
        airplane.state = cAirplane::Landing;
        airplane.altChangePerSec = 50.0f;
        airplane.runwayStart = {100.0f, 400.0f};
        airplane.runwayEnd = {500.0f, 400.0f};
        airplane.warningTimer = 1.0f;
        for (int frame = 0; frame < 249; ++frame)
        {
            airplane.Update(game(), 0.1f);
        }
        EXPECT_EQ(airplane.warningTimer, 0.0f);
        EXPECT_GT(airplane.scale, 0.5f);
        airplane.Update(game(), 0.1f);
        EXPECT_NEAR(airplane.scale, 0.5f, 1e-3f);
        for (int frame = 0; frame < 49; ++frame)
        {
            airplane.Update(game(), 0.1f);
        }
        if (c.fades)
        {
            EXPECT_GT(airplane.alpha, 0.0f);
            EXPECT_LT(airplane.alpha, 0.1f);
        }
        // A frame of rounding either way around the end of the shrinking.
        for (int frame = 0; frame < 3; ++frame)
        {
            airplane.Update(game(), 0.1f);
        }
        EXPECT_EQ(airplane.alpha, c.fades ? 0.0f : 1.0f);
    }
}

// Heading 0 at 10 pixels per second, 10 pixels off the centre line. After 1 second, x advances by
// 10 and y moves from 410 to 405, halfway to the runway line y 400.
TEST_F(AirplaneTest, LandingRollSlidesToTheCentreLine)
{
    cAirplane& airplane = AddAirplane({300.0f, 410.0f}, 0.0f, 280.0f); // 10 pixels per second
    airplane.state = cAirplane::Landing;
    airplane.runwayStart = {100.0f, 400.0f};
    airplane.runwayEnd = {500.0f, 400.0f};
    airplane.Update(game(), 1.0f);
    EXPECT_NEAR(airplane.position.x, 310.0f, 1e-3f);
    EXPECT_NEAR(airplane.position.y, 405.0f, 1e-3f);
}
} // namespace
