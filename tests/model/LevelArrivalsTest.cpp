/*
 * Tests for the level model's arrivals and clouds, driven through UpdateFrame and SpawnAirplane.
 * Enter zones count down their intervals, spawn airplanes and share out planesToSchedule. A zone
 * stays blocked while its last airplane is near the edge, and it fades once exhausted. The SOS
 * timer switches new airplanes to SOS fuel. The random helpers DrawInterval and DrawInRange are
 * checked for their ranges and degenerate bounds. The local helpers build zones with a fixed
 * interval, count airplanes by heading to tell which zone spawned them, and step frames.
 */
#include "ModelFixture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

namespace
{
using LevelArrivalsTest = ModelTest;

// Setting intervalMin equal to intervalMax makes every countdown the zone draws deterministic.
EnterZone Zone(int side, int start, int end, bool enterOnLevelStart, float interval)
{
    EnterZone zone;
    zone.side = side;
    zone.start = start;
    zone.end = end;
    zone.intervalMin = zone.intervalMax = interval;
    zone.enterOnLevelStart = enterOnLevelStart;
    return zone;
}

// Heading identifies the spawning side: the tests show side 1 spawning at heading 0 and side 3 at
// heading 180.
long CountWithHeading(const cLevelModel& level, float heading)
{
    return std::count_if(level.airplanes.begin(), level.airplanes.end(),
                         [heading](const auto& airplane) { return airplane->heading == heading; });
}

void RunFrames(cTestLevel& level, int frames, float dtReal)
{
    for (int frame = 0; frame < frames; ++frame)
    {
        level.UpdateFrame(dtReal);
    }
}

// With three planes and two starting zones, each zone spawns one airplane in the first frame. Zone
// 1's share is then used up (NoMorePlanes), while zone 0 is blocked by its airplane near the edge.
// Within the next 15 s zone 0 spawns the remaining airplane, leaving nothing to schedule.
TEST_F(LevelArrivalsTest, TwoZonesEnteringAtStartShareThePlanesToSchedule)
{
    game().tuning.crash_pixelDist = 0.0f;
    game().level.planesToSchedule = game().level.numAirplanesToLand = 3;
    game().level.enterZones = {Zone(1, 100, 200, true, 5.0f), Zone(3, 500, 600, true, 5.0f)};
    game().UpdateFrame(0.1f);
    EXPECT_EQ(CountWithHeading(game(), 0.0f), 1);
    EXPECT_EQ(CountWithHeading(game(), 180.0f), 1);
    EXPECT_TRUE(game().level.enterZones[0].blocked);
    EXPECT_EQ(game().level.enterZones[1].countdown, cLevelModel::NoMorePlanes);
    RunFrames(game(), 150, 0.1f);
    EXPECT_EQ(CountWithHeading(game(), 0.0f), 2);
    EXPECT_EQ(CountWithHeading(game(), 180.0f), 1);
    EXPECT_EQ(game().level.planesToSchedule, 0);
    EXPECT_EQ(game().level.enterZones[0].countdown, cLevelModel::NoMorePlanes);
}

TEST_F(LevelArrivalsTest, ZoneNotEnteringAtStartWaitsOneInterval)
{
    game().level.planesToSchedule = 2;
    game().level.enterZones = {Zone(0, 100, 200, false, 5.0f)};
    // Five seconds elapse with no airplane, yet planesToSchedule has already dropped to 1, so a
    // plane is counted as scheduled before it appears.
    RunFrames(game(), 10, 0.5f);
    EXPECT_TRUE(game().airplanes.empty());
    EXPECT_EQ(game().level.planesToSchedule, 1);
    game().UpdateFrame(0.5f);
    ASSERT_EQ(game().airplanes.size(), 1u);
    const cAirplane& airplane = *game().airplanes[0];
    EXPECT_EQ(airplane.heading, 90.0f);
    // A side 0 zone spawns at the top heading 90, and the airplane is within 20 pixels of y 0
    // after its half-second frame.
    EXPECT_LT(airplane.position.y, 20.0f); // it flew for half a second
    EXPECT_GE(airplane.position.x, 100.0f);
    EXPECT_LT(airplane.position.x, 200.0f);
    EXPECT_FLOAT_EQ(game().level.enterZones[0].entryFlash, 3.0f);
}

// The countdown fell once to 0.9 in the spawning frame and then holds while the stopped first
// airplane blocks the zone. Moving that airplane to x 36 unblocks the zone, drops lastAirplane and
// lets the countdown fall again to 0.8.
TEST_F(LevelArrivalsTest, CountdownStaysFrozenUntilTheLastAirplaneIsClearOfTheEdge)
{
    game().level.planesToSchedule = 3;
    game().level.enterZones = {Zone(1, 300, 400, true, 1.0f)};
    game().UpdateFrame(0.1f);
    ASSERT_EQ(game().airplanes.size(), 1u);
    cAirplane& first = *game().airplanes[0];
    first.speed = first.targetSpeed = 0.0f;
    RunFrames(game(), 30, 0.1f);
    EXPECT_EQ(game().airplanes.size(), 1u);
    EXPECT_FLOAT_EQ(game().level.enterZones[0].countdown, 0.9f);
    first.position.x = 36.0f;
    game().UpdateFrame(0.1f);
    EXPECT_FALSE(game().level.enterZones[0].blocked);
    EXPECT_EQ(game().level.enterZones[0].lastAirplane, nullptr);
    EXPECT_NEAR(game().level.enterZones[0].countdown, 0.8f, 1e-5f);
}

// The SOS timer of 0.05 runs out inside the first 0.1-second frame, so the spawned airplane gets
// SOS fuel 30 instead of 500. The timer is reloaded by adding the 20-second interval to the
// overshoot: 0.05 - 0.1 + 20 = 19.95.
TEST_F(LevelArrivalsTest, AirplaneAfterTheSosClockRanOutGetsSosFuel)
{
    LevelSetup& level = game().level;
    level.planesToSchedule = 3;
    level.enterZones = {Zone(1, 300, 400, true, 1.0f)};
    level.plane_init_fuel_min = level.plane_init_fuel_max = 500;
    level.plane_init_sos_fuel_min = level.plane_init_sos_fuel_max = 30;
    level.plane_sos_interval_min = level.plane_sos_interval_max = 20.0f;
    level.sosTimer = 0.05f;
    game().UpdateFrame(0.1f);
    ASSERT_EQ(game().airplanes.size(), 1u);
    EXPECT_EQ(game().airplanes[0]->initialFuel, 30.0f);
    EXPECT_NEAR(game().airplanes[0]->fuel, 30.0f, 0.2f); // it flew for a frame
    EXPECT_FLOAT_EQ(level.sosTimer, 0.05f - 0.1f + 20.0f);
}

// With nothing left to schedule, the zone reports NoMorePlanes at once. The SOS timer then stops,
// and over the next three frames the zone's alpha falls to 0.5.
TEST_F(LevelArrivalsTest, ExhaustedZonesStopTheSosClockAndFadeOut)
{
    game().level.planesToSchedule = 0;
    game().level.sosTimer = 10.0f;
    game().level.enterZones = {Zone(2, 300, 400, true, 1.0f)};
    game().UpdateFrame(0.5f);
    EXPECT_EQ(game().level.enterZones[0].countdown, cLevelModel::NoMorePlanes);
    EXPECT_TRUE(game().airplanes.empty());
    const float sosTimer = game().level.sosTimer;
    RunFrames(game(), 3, 0.5f);
    EXPECT_EQ(game().level.sosTimer, sosTimer);
    EXPECT_NEAR(game().level.enterZones[0].alpha, 0.5f, 1e-5f);
}

TEST_F(LevelArrivalsTest, IntervalDrawsWholeTenthsAndNeverDividesByZero)
{
    std::srand(7);
    std::set<int> tenths;
    for (int i = 0; i < 2000; ++i)
    {
        const float interval = DrawInterval(4.0f, 6.0f);
        ASSERT_GE(interval, 4.0f);
        ASSERT_LT(interval, 6.0f);
        tenths.insert(static_cast<int>(std::lround(interval * 10.0f)));
    }
    EXPECT_EQ(tenths.size(), 20u);
    EXPECT_EQ(DrawInterval(5.0f, 5.0f), 5.0f);
    EXPECT_EQ(DrawInterval(5.0f, 5.05f), 5.0f);
    EXPECT_EQ(DrawInterval(6.0f, 4.0f), 6.0f);
    EXPECT_EQ(DrawInRange(7, 7), 7);
    EXPECT_EQ(DrawInRange(7, 3), 7);

    // A zone whose start equals its end spawns exactly at that coordinate, here y 250 on side 1.
    EnterZone pointZone = Zone(1, 250, 250, true, 1.0f);
    const cAirplane* airplane = game().SpawnAirplane(pointZone);
    ASSERT_NE(airplane, nullptr);
    EXPECT_EQ(airplane->position.y, 250.0f);
}

// Runs once for an ordinary level index and once for the tutorial level. Both spawn from side 3 at
// x 1366, heading 180, with the target speed equal to the drawn speed. Only the tutorial pins the
// speed at 755.
TEST_F(LevelArrivalsTest, NewAirplaneStartsWithItsDrawsAndTheTuning)
{
    LevelSetup& level = game().level;
    level.plane_init_alt_min = 700;
    level.plane_init_alt_max = 1000;
    level.plane_init_fuel_min = level.plane_init_fuel_max = 260;
    EnterZone zone = Zone(3, 100, 600, true, 1.0f);
    for (const uint8_t levelIndex : {uint8_t{0}, cLevelModel::kTutorialLevel})
    {
        game().levelIndex = levelIndex;
        const cAirplane& airplane = *game().SpawnAirplane(zone);
        // The zone is passed by reference and records the new airplane as its last one, which is
        // what later blocks the zone.
        EXPECT_EQ(zone.lastAirplane, &airplane);
        EXPECT_EQ(airplane.heading, 180.0f);
        EXPECT_EQ(airplane.targetHeading, 180.0f);
        EXPECT_EQ(airplane.position.x, 1366.0f);
        if (levelIndex == cLevelModel::kTutorialLevel)
        {
            EXPECT_EQ(airplane.speed, 755.0f);
        }
        EXPECT_GE(airplane.speed, 300.0f);
        EXPECT_LT(airplane.speed, 950.0f);
        EXPECT_EQ(airplane.targetSpeed, airplane.speed);
        EXPECT_GE(airplane.altitude, 700.0f);
        EXPECT_LT(airplane.altitude, 1000.0f);
        EXPECT_EQ(airplane.fuel, 260.0f);
        EXPECT_EQ(airplane.kmPerPixel, game().tuning.flight.km_per_pixel);
        EXPECT_EQ(airplane.fuelModifierLowestAlt, game().tuning.flight.fuelDecreaseModifierOnLowestAlt[1]);
        // The label is an uppercase letter followed by digits at indexes 1 and 3, and it ends at
        // index 4.
        EXPECT_TRUE(std::isupper(airplane.label[0]));
        EXPECT_TRUE(std::isdigit(airplane.label[1]) && std::isdigit(airplane.label[3]));
        EXPECT_EQ(airplane.label[4], '\0');
    }
}

// One wrap scenario. fixedX or fixedY is the coordinate the cloud must land on, on the opposite
// side after leaving the area. NaN marks the coordinate that is drawn, which must be a whole
// number in [drawnMin, drawnMax).
struct CloudCase
{
    const char* name;
    cVector2 start;
    cVector2 wind; // pixels per second with km_per_pixel 28 and factor 1
    float fixedX;  // NaN where the coordinate is drawn
    float fixedY;
    float drawnMin;
    float drawnMax;
};

// Clouds that leave past one side reappear past the opposite one: right 1494 to -128, top -128 to
// 896. The final check shows wind 280 / 28 = 10 pixels per second, halved by type 3's modifier
// 0.5, moving the cloud 5 pixels in one second.
TEST_F(LevelArrivalsTest, CloudsDriftWithTheWindAndWrapWithANewType)
{
    const float drawn = NAN;
    const CloudCase cases[] = {
        {"out right", {1494.0f, 300.0f}, {10.0f, 0.0f}, -128.0f, drawn, 128.0f, 640.0f},
        {"out left", {-128.0f, 300.0f}, {-10.0f, 0.0f}, 1494.0f, drawn, 128.0f, 640.0f},
        {"out top", {600.0f, -128.0f}, {0.0f, -10.0f}, drawn, 896.0f, 128.0f, 1238.0f},
        {"out bottom", {600.0f, 896.0f}, {0.0f, 10.0f}, drawn, -128.0f, 128.0f, 1238.0f},
    };
    game().tuning.flight.km_per_pixel = 28.0f;
    game().tuning.cloud_speedModifier.fill(1.0f);
    for (const CloudCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The wind is given in pixels per second, so multiplying by km_per_pixel 28 turns it into
        // the model's wind units.
        game().level.wind = c.wind * 28.0f;
        // Many seeds exercise different drawn coordinates and types, and seed 1 also starts from
        // an out-of-range type 200.
        for (int seed = 1; seed < 40; ++seed)
        {
            std::srand(static_cast<unsigned>(seed));
            // A type beyond the table (from a damaged file) drifts like the last type instead of reading past
            // it.
            game().level.clouds = {{c.start.x, c.start.y, static_cast<uint8_t>(seed == 1 ? 200 : 1)}};
            game().UpdateFrame(0.1f);
            const Cloud& cloud = game().level.clouds[0];
            EXPECT_LT(cloud.type, 10);
            const float drawnCoordinate = std::isnan(c.fixedX) ? cloud.x : cloud.y;
            EXPECT_EQ(std::isnan(c.fixedX) ? cloud.y : cloud.x, std::isnan(c.fixedX) ? c.fixedY : c.fixedX);
            EXPECT_GE(drawnCoordinate, c.drawnMin);
            EXPECT_LT(drawnCoordinate, c.drawnMax);
            EXPECT_EQ(drawnCoordinate, std::floor(drawnCoordinate));
        }
    }
    game().level.wind = {28.0f * 10.0f, 0.0f};
    game().level.clouds = {{100.0f, 100.0f, 3}};
    game().tuning.cloud_speedModifier[3] = 0.5f;
    game().UpdateFrame(1.0f);
    EXPECT_FLOAT_EQ(game().level.clouds[0].x, 105.0f);
}
} // namespace
