/*
 * Steps the game's simulation directly with UpdateFrame and chosen frame lengths on the fixture's
 * empty level, and checks its rules. These cover traffic warnings and their charges, the alarm
 * under pause, collisions, empty tanks, runway crossings, the landing conditions, winning after
 * touchdown, error points per difficulty, the score text limit, airplane removal and the score
 * summary. Tests set tuning values first so distances and rates give round numbers. Table tests
 * call SetUp again for each case so nothing from one case reaches the next.
 */
#include "GameFixture.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "data/LevelConfigResource.h"
#include "game/model/Progression.h"

#include <cmath>

namespace
{
using GameSimulationTest = GameTest;

// One landing zone on a runway from (400, 400) to (800, 400) landed toward the east; the zone covers the
// first 140 pixels, 60 wide.
LandingZone EastRunway()
{
    // The corners outline a runway 30 units wide about y = 400. DeriveZoneGeometry is called only
    // after the corners and sizes are set, and works out the rest of the zone from them.
    LandingZone zone;
    zone.runwayCorners = {{{400.0f, 385.0f}, {800.0f, 385.0f}, {800.0f, 415.0f}, {400.0f, 415.0f}}};
    zone.zoneSizeX = 140.0f;
    zone.zoneSizeY = 60.0f;
    cLevelConfigResource::DeriveZoneGeometry(zone);
    return zone;
}

TEST_F(GameSimulationTest, ConflictWarningWithoutChargeThenTwoErrorEventsWhenApart)
{
    // At 140 apart, beyond the 100-unit warning distance, both airplanes are still flagged
    // NearTraffic but nothing is charged. Moved 300 apart, the warning ends, its flags and timer
    // clear, and two error events are counted.
    game().tuning.warning_pixelDist = 100.0f;
    cAirplane& a = AddAirplane({400.0f, 300.0f});
    cAirplane& b = AddAirplane({540.0f, 300.0f});
    game().UpdateFrame(0.1f);
    EXPECT_EQ(a.warningFlags, cAirplane::NearTraffic);
    EXPECT_EQ(b.warningFlags, cAirplane::NearTraffic);
    EXPECT_EQ(game().errorPoints, 0.0f);
    b.position = {700.0f, 300.0f};
    game().UpdateFrame(0.1f);
    EXPECT_EQ(game().errorEvents, 2);
    EXPECT_EQ(a.warningFlags, 0);
    EXPECT_EQ(a.warningTimer, 0.0f);
}

// Pausing stops every effect, the alarm with it: the music it had turned down comes back under the pause
// screen, and a warning that still holds after the resume brings the alarm back.
TEST_F(GameSimulationTest, AlarmStopsWithThePauseAndSoundsAgainAfterTheResume)
{
    // The alarm needs a channel; the lambda below reads the playing bit of that channel's buffer.
    ASSERT_NE(game().alarmChannel, -1);
    const plat::cSoundBuffer& alarm = *g_soundManager->GetInstanceBuffer(game().alarmChannel);
    const auto playing = [&alarm] { return (alarm.GetStatus() & plat::kSoundPlaying) != 0; };
    // The full music volume: the profile setting in percent, scaled to 0..1.
    const float music = g_profileStore.musicVolumeSetting / 100.0f;
    game().tuning.warning_pixelDist = 100.0f;
    AddAirplane({400.0f, 300.0f});
    AddAirplane({480.0f, 300.0f});
    // Two seconds of game time with the airplanes 80 apart, inside the 100 warning distance, start
    // the alarm and request the music fully down.
    for (int frame = 0; frame < 60; ++frame)
    {
        game().UpdateFrame(1.0f / 30.0f);
    }
    ASSERT_TRUE(playing());
    EXPECT_EQ(g_musicPlayer->GetRequestedVolume(), 0.0f);

    game().Pause();
    EXPECT_FALSE(playing());
    EXPECT_EQ(g_musicPlayer->GetRequestedVolume(), music);

    game().Resume();
    // A single frame after Resume is enough for the warning that still holds to restart the alarm
    // and lower the music again.
    game().UpdateFrame(1.0f / 30.0f);
    EXPECT_TRUE(playing());
    EXPECT_LT(g_musicPlayer->GetRequestedVolume(), music);
}

TEST_F(GameSimulationTest, PairInsideWarningDistanceIsChargedFromBothSides)
{
    game().tuning.warning_pixelDist = 80.0f;
    game().tuning.errorPointForPlaneWarningZoneCrossing_per_sec = 4.0f;
    AddAirplane({400.0f, 300.0f});
    AddAirplane({460.0f, 300.0f});
    // Doubling the time scale makes the 0.25 s frame count as 0.5 s. Each of the two airplanes is
    // charged 4 per second, so 2 * 4 * 0.5 = 4 points, with no floating text and no error event.
    game().timeScale = 2.0f;
    game().UpdateFrame(0.25f);
    EXPECT_FLOAT_EQ(game().errorPoints, 2 * 4.0f * 0.5f);
    EXPECT_EQ(game().scoreTexts.size(), 0u);
    EXPECT_EQ(game().errorEvents, 0);
}

TEST_F(GameSimulationTest, CollisionNeedsDistanceAndAltitudeAndShowsTheCrashScreenNextUpdate)
{
    game().tuning.crash_pixelDist = 32.0f;
    game().tuning.crash_alt_dist = 150.0f;
    cAirplane& a = AddAirplane({400.0f, 300.0f});
    AddAirplane({420.0f, 300.0f});
    a.altitude = a.targetAltitude = 1200.0f; // 200 apart: no collision
    game().UpdateFrame(0.1f);
    EXPECT_FALSE(game().stopped);

    // The airplanes are 20 apart, inside 32, and now 100 apart in altitude, under the 150 limit,
    // so they collide. The game stops and only records the crash screen as pending; the next
    // UpdateFrame shows it.
    a.altitude = a.targetAltitude = 1100.0f;
    game().UpdateFrame(0.1f);
    EXPECT_TRUE(game().stopped);
    EXPECT_EQ(game().pendingScreen, cGame::kCrashScreen);
    EXPECT_FALSE(game().IsScreenVisible(cGame::kCrashScreen));
    game().UpdateFrame(0.1f);
    EXPECT_TRUE(game().IsScreenVisible(cGame::kCrashScreen));
}

TEST_F(GameSimulationTest, ErrorLimitThenCollisionInOneFrameShowsTheCrashScreen)
{
    // A limit of 1 at 100 points per second is passed in the first frame, the same frame in which
    // the airplanes 10 apart collide. When the pending screen is shown, the crash screen must win
    // over the error-points screen.
    game().tuning.errorPointLoseLimit = 1;
    game().tuning.errorPointForPlaneWarningZoneCrossing_per_sec = 100.0f;
    AddAirplane({400.0f, 300.0f});
    AddAirplane({410.0f, 300.0f});
    game().UpdateFrame(0.1f);
    game().UpdateFrame(0.1f);
    EXPECT_TRUE(game().IsScreenVisible(cGame::kCrashScreen));
    EXPECT_FALSE(game().IsScreenVisible(cGame::kErrorPointsScreen));
}

TEST_F(GameSimulationTest, EmptyTankEndsTheLevel)
{
    cAirplane& a = AddAirplane({400.0f, 300.0f});
    // 0.001 fuel runs out within the half-second frame: the tank ends at exactly 0, the game stops
    // and the crash screen is pending.
    a.fuel = 0.001f;
    game().UpdateFrame(0.5f);
    EXPECT_EQ(a.fuel, 0.0f);
    EXPECT_TRUE(game().stopped);
    EXPECT_EQ(game().pendingScreen, cGame::kCrashScreen);
}

TEST_F(GameSimulationTest, LeavingARunwaySidewaysIsChargedOnceButNotThroughItsZone)
{
    game().tuning.errorPointForPlaneCrossingRunway = 15.0f;
    game().level.landingZones = {EastRunway()};
    cAirplane& crossing = AddAirplane({700.0f, 400.0f}, 90.0f, 28.0f * 100.0f); // 100 pixels per second
    // After 5 pixels southward (heading 90, screen y down) the airplane is at y = 405, still on
    // the runway, which spans y 385 to 415.
    game().UpdateFrame(0.05f);
    EXPECT_EQ(crossing.zoneIndex, 0);
    // Ten more frames carry it 50 pixels further, to y = 455, off the runway's side. The zone
    // index clears, and 15 points with one error event are charged only once across the following
    // frames.
    for (int frame = 0; frame < 10; ++frame)
    {
        game().UpdateFrame(0.05f);
    }
    EXPECT_EQ(crossing.zoneIndex, cAirplane::kNoZone);
    EXPECT_FLOAT_EQ(game().errorPoints, 15.0f);
    EXPECT_EQ(game().errorEvents, 1);

    game().airplanes.clear();
    game().errorPoints = 0.0f;
    // This airplane starts inside the zone, which covers x 400 to 540, and leaves across the same
    // side, so crossing through the zone costs nothing.
    AddAirplane({450.0f, 400.0f}, 90.0f, 28.0f * 100.0f).altitude = 1500.0f; // too high to land
    for (int frame = 0; frame < 11; ++frame)
    {
        game().UpdateFrame(0.05f);
    }
    EXPECT_EQ(game().errorPoints, 0.0f);
}

struct LandingCase
{
    const char* name;
    float heading;
    float speed;
    float altitude;
    cVector2 position;
    bool lands;
};

// Normal: direction within 18 degrees, speed at most 400, altitude at most 500, inside the zone.
TEST_F(GameSimulationTest, LandsOnlyWhenAllFourConditionsHold)
{
    // The heading test wraps around north, so 350 is 10 degrees from 0. The point x = 600 lies
    // beyond 540, the end of the zone's 140 pixels.
    const LandingCase cases[] = {
        {"all met", 10.0f, 400.0f, 500.0f, {450.0f, 400.0f}, true},
        {"from the other side of north", 350.0f, 300.0f, 300.0f, {450.0f, 400.0f}, true},
        {"off direction", 25.0f, 300.0f, 300.0f, {450.0f, 400.0f}, false},
        {"against the direction", 180.0f, 300.0f, 300.0f, {450.0f, 400.0f}, false},
        {"too fast", 0.0f, 401.0f, 300.0f, {450.0f, 400.0f}, false},
        {"too high", 0.0f, 300.0f, 501.0f, {450.0f, 400.0f}, false},
        {"past the zone", 0.0f, 300.0f, 300.0f, {600.0f, 400.0f}, false},
    };
    for (const LandingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // SetUp runs again so each case starts from an empty level with no landings counted.
        SetUp();
        game().level.landingZones = {EastRunway()};
        cAirplane& airplane = AddAirplane(c.position, c.heading);
        airplane.speed = airplane.targetSpeed = c.speed;
        airplane.altitude = airplane.targetAltitude = c.altitude;
        // With all change rates at zero, the case's heading, speed and altitude stay fixed through
        // the frame. The airplane is selected so that a landing must drop the selection to -1.
        airplane.speedChangePerSec = airplane.altChangePerSec = airplane.dirChangePerSec = 0.0f;
        airplane.kmPerPixel = 1e9f;
        game().selectedPlane = 0;
        game().UpdateFrame(0.01f);
        EXPECT_EQ(airplane.state == cAirplane::Landing, c.lands);
        EXPECT_EQ(game().landedCount, c.lands ? 1 : 0);
        EXPECT_EQ(game().level.landingZones[0].used, c.lands);
        EXPECT_EQ(game().selectedPlane, c.lands ? -1 : 0);
        if (c.lands)
        {
            // A landing aligns the airplane with the runway at heading 0 and sets its speed to
            // 600, whatever speed it came in with; it scores 100, shown in a green text.
            EXPECT_EQ(airplane.heading, 0.0f);
            EXPECT_FLOAT_EQ(airplane.speed, 600.0f);
            EXPECT_FLOAT_EQ(game().landingScore, 100.0f);
            EXPECT_NEAR(game().fuelBonus, 50.0f, 0.01f); // fuel burnt in the landing frame
            ASSERT_EQ(game().scoreTexts.size(), 1u);
            EXPECT_EQ(game().scoreTexts[0].colour, 0x00FF00u);
        }
    }
}

TEST_F(GameSimulationTest, WinWaitsForTheLastTouchdownAnimation)
{
    for (const uint8_t levelIndex : {uint8_t{0}, progression::kFinalLevel})
    {
        SCOPED_TRACE(int{levelIndex});
        SetUp();
        game().levelIndex = levelIndex;
        game().level.numAirplanesToLand = 1;
        game().level.landingZones = {EastRunway()};
        AddAirplane({450.0f, 400.0f}, 0.0f, 300.0f).altitude = 300.0f;
        // Touchdown happens in this first 0.01 s frame. After 19 more frames, 1.91 s later, the
        // level is not yet won; two frames after that it is. The final level then shows the
        // summary, and any other level shows the win screen.
        game().UpdateFrame(0.01f);
        ASSERT_EQ(game().landedCount, 1);
        for (int frame = 0; frame < 19; ++frame)
        {
            game().UpdateFrame(0.1f);
        }
        EXPECT_FALSE(game().won);
        game().UpdateFrame(0.1f);
        game().UpdateFrame(0.1f);
        EXPECT_TRUE(game().won);
        EXPECT_FALSE(game().stopped);
        EXPECT_EQ(game().IsScreenVisible(cGame::kSummaryScreen), levelIndex == progression::kFinalLevel);
        EXPECT_EQ(game().IsScreenVisible(cGame::kWinScreen), levelIndex != progression::kFinalLevel);
    }
}

TEST_F(GameSimulationTest, ErrorPointsScaleWithDifficultyAndLevelFiveChargesNothing)
{
    struct
    {
        uint8_t level;
        uint8_t difficulty;
        float expectedPoints;
        int expectedText;
    } cases[] = {{0, 0, 1.0f, 1}, {0, 1, 10.0f, 10}, {0, 2, 12.5f, 12}, {0, 3, 15.0f, 15}, {5, 1, 0.0f, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int{c.difficulty} + 10 * c.level);
        SetUp();
        g_profileStore.CurrentProfile()->difficulty = c.difficulty;
        g_profileStore.CurrentProfile()->tutorialsSeen = 0;
        game().levelIndex = c.level;
        // From Easy to the hardest setting, 10 points become 1, 10, 12.5 and 15. The text drops
        // the half of 12.5, and level 5 charges nothing and shows no text.
        game().AddErrorPoints(10.0f, true, 5, 6);
        EXPECT_FLOAT_EQ(game().errorPoints, c.expectedPoints);
        EXPECT_EQ(game().scoreTexts.empty(), c.expectedText < 0);
        if (c.expectedText >= 0)
        {
            EXPECT_EQ(game().scoreTexts[0].value, c.expectedText);
        }
        // The error-points tutorial starts for a profile that has not seen it, except on level 5.
        EXPECT_EQ(game().tutorialStep, c.level == 5 ? cGame::kNoTutorial : 10);
    }
    // On Easy an amount below one point shows as 0.
    game().levelIndex = 0;
    g_profileStore.CurrentProfile()->difficulty = 0;
    game().AddErrorPoints(5.0f, true, 0, 0);
    ASSERT_FALSE(game().scoreTexts.empty());
    EXPECT_EQ(game().scoreTexts.back().value, 0);
}

TEST_F(GameSimulationTest, FullScoreTextListDropsTheNewText)
{
    for (int i = 0; i < 300; ++i)
    {
        // The last value kept is 254, so the list fills at 255 texts and each later one is
        // dropped; the stored colour loses the top byte of 0xFFFFFFFF.
        game().AddScoreText(i, 0, 0, 0xFFFFFFFFu);
    }
    ASSERT_EQ(game().scoreTexts.size(), cGame::kMaxScoreTexts);
    EXPECT_EQ(game().scoreTexts.back().value, 254);
    EXPECT_EQ(game().scoreTexts.back().colour, 0xFFFFFFu);
}

TEST_F(GameSimulationTest, RemovingAnAirplaneFixesIndexesAndForgetsItInEnterZones)
{
    game().level.enterZones.resize(1);
    AddAirplane({100.0f, 100.0f});
    cAirplane& middle = AddAirplane({200.0f, 100.0f});
    AddAirplane({300.0f, 100.0f});
    game().level.enterZones[0].lastAirplane = &middle;
    game().level.enterZones[0].blocked = true;
    game().selectedPlane = 2;
    game().hoveredPlane = 1;
    // Removing index 1 shifts the selection from 2 to 1, clears the hover that pointed at the
    // removed airplane, and unsets the enter zone's last airplane.
    game().RemoveAirplane(&middle);
    EXPECT_EQ(game().airplanes.size(), 2u);
    EXPECT_EQ(game().selectedPlane, 1);
    EXPECT_EQ(game().hoveredPlane, -1);
    EXPECT_EQ(game().level.enterZones[0].lastAirplane, nullptr);
}

TEST_F(GameSimulationTest, SummaryBonusTableAndANegativeTotalCountingAsZero)
{
    struct
    {
        int usedZones;
        int errorEvents;
        int expectedBonus;
        uint32_t expectedTotal;
    } cases[] = {
        // Normal: completion 500, error penalty 25 per event; bonuses 100, 250, 500, 1000.
        {0, 0, 0, 500}, {1, 0, 100, 600}, {4, 0, 1000, 1500}, {6, 0, 1000, 1500}, {0, 40, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.usedZones * 100 + c.errorEvents);
        SetUp();
        Profile& profile = *g_profileStore.CurrentProfile();
        // The best score, perfect flags and hall of fame are reset so each case's total is
        // recorded afresh.
        profile.bestScore[0] = 0;
        profile.levelsPerfect = 0;
        g_profileStore.hallOfFame[0] = {};
        // Each case marks that many zones as used. Six zones still earn the four-zone bonus of
        // 1000. 40 events cost 40 * 25 = 1000, so 500 - 1000 falls below zero and counts as 0.
        game().level.landingZones.assign(static_cast<size_t>(c.usedZones), LandingZone{});
        for (LandingZone& zone : game().level.landingZones)
        {
            zone.used = true;
        }
        game().errorEvents = c.errorEvents;
        game().ShowScoreSummary();
        EXPECT_TRUE(game().IsScreenVisible(cGame::kSummaryScreen));
        EXPECT_EQ(game().zoneBonus, c.expectedBonus);
        EXPECT_EQ(game().totalScore, c.expectedTotal);
        EXPECT_EQ(profile.bestScore[0], c.expectedTotal);
        EXPECT_EQ(g_profileStore.hallOfFame[0][0].score, c.expectedTotal);
        // Bit 0 of levelsPerfect, for level 0, is set only when no error events were made.
        EXPECT_EQ((profile.levelsPerfect & 1u) != 0, c.errorEvents == 0);
    }
}
} // namespace
