#include "Autopilot.h"

#include "app/Application.h"
#include "app/Entry.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "support/TempGameFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

// The whole game started headless in a private game folder, with one Normal profile; levels are started as
// the menu would, and the welcome box is dismissed as its OK button would.
class Autopilot : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Headless with the dummy drivers, whether the program runs alone or under CTest.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::make_unique<TempGameFolder>();
        ASSERT_TRUE(StartUp());
        ASSERT_TRUE(g_profileStore.CreateProfile("Pilot"));
        g_profileStore.CurrentProfile()->difficulty = 1;
        // The pilot has seen every tutorial bubble: none halts its flights.
        g_profileStore.CurrentProfile()->tutorialsSeen = ~0u;
    }
    static void TearDownTestSuite()
    {
        ShutDown();
        folder.reset();
    }

    static cGame& Game() { return *g_game; }

    // The small levels above are written over shipped level slots; this puts the built game's file back.
    static void RestoreShippedLevel(uint8_t level)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "/data/level%02d.ini", level);
        std::ifstream file(std::string(AEROVINTA_GAME_DIR) + name, std::ios::binary);
        folder->WriteLevel(level, std::string(std::istreambuf_iterator<char>(file), {}));
    }

    static void Start(uint8_t level, unsigned seed)
    {
        std::srand(seed);
        Game().StartLevel(level);
        ASSERT_EQ(g_activeMode, g_game);
        ASSERT_TRUE(Game().IsWelcomeBoxVisible());
        Game().HideWelcomeBox();
        Game().stopped = false;
    }

    struct Outcome
    {
        bool won = false;
        bool lost = false;
        float seconds = 0.0f;
        int goArounds = 0;
        float crossingPoints = 0.0f;
        float edgePoints = 0.0f;
        float proximityPoints = 0.0f;
    };

    // Flies until the level is won or lost or the time runs out, one fixed frame at a time.
    static Outcome Fly(float maxSeconds)
    {
        cAutopilot pilot(Game());
        Outcome outcome;
        while (outcome.seconds < maxSeconds && !Game().won && !Game().stopped)
        {
            pilot.Steer();
            const float before = Game().errorPoints;
            const int eventsBefore = Game().errorEvents;
            Game().UpdateFrame(kFrame);
            outcome.seconds += kFrame;
            // Charges with a floating text are runway crossings (15) and bounces off the edge (10); the rest
            // is the per-second charge of airplanes inside the warning distance.
            const float charged = Game().errorPoints - before;
            if (charged >= 12.0f)
            {
                outcome.crossingPoints += charged;
            }
            else if (charged >= 8.0f && Game().errorEvents > eventsBefore)
            {
                outcome.edgePoints += charged;
            }
            else
            {
                outcome.proximityPoints += charged;
            }
        }
        outcome.won = Game().won;
        outcome.lost = Game().stopped;
        outcome.goArounds = pilot.goArounds;
        return outcome;
    }

    static const char* Verdict(const Outcome& outcome)
    {
        if (outcome.won)
        {
            return "won";
        }
        if (!outcome.lost)
        {
            return "unfinished";
        }
        if (Game().pendingScreen == cGame::kErrorPointsScreen)
        {
            return "lost on error points";
        }
        const bool dry = std::any_of(Game().airplanes.begin(), Game().airplanes.end(),
                                     [](const auto& airplane) { return airplane->fuel <= 0.0f; });
        return dry ? "lost: out of fuel" : "lost: collision";
    }

    static inline std::unique_ptr<TempGameFolder> folder;
};

// One east-west runway in the middle of the map, airplanes from the left and from the bottom.
constexpr const char* kSmallLevel = R"(levelBackground = level00
numAirplanesToLand = 3
nLandingZone = 1
landingZone_0_runway_x0 = 600
landingZone_0_runway_y0 = 470
landingZone_0_runway_x1 = 960
landingZone_0_runway_y1 = 470
landingZone_0_runway_x2 = 960
landingZone_0_runway_y2 = 500
landingZone_0_runway_x3 = 600
landingZone_0_runway_y3 = 500
landingZone_0_zoneSizeX = 140
landingZone_0_zoneSizeY = 60
nEnterZone = 2
enterZone_0_side = 1
enterZone_0_start = 250
enterZone_0_end = 350
enterZone_0_planeEnterOnLevelStart = 1
enterZone_0_planeEnteringInterval_min = 40
enterZone_0_planeEnteringInterval_max = 50
enterZone_1_side = 2
enterZone_1_start = 250
enterZone_1_end = 350
enterZone_1_planeEnterOnLevelStart = 0
enterZone_1_planeEnteringInterval_min = 20
enterZone_1_planeEnteringInterval_max = 25
plane_init_alt_min = 600
plane_init_alt_max = 900
plane_init_fuel_min = 400
plane_init_fuel_max = 450
plane_init_sos_fuel_min = 400
plane_init_sos_fuel_max = 450
plane_sos_interval_min = 900
plane_sos_interval_max = 900
windDirectionAngleMin = 0
windDirectionAngleMax = 0
windStrengthMin = 0
windStrengthMax = 0
nCloud = 2
)";

TEST_F(Autopilot, LandsEveryAirplaneAndWinsASmallLevel)
{
    folder->WriteLevel(1, kSmallLevel);
    Start(1, 42);
    const Outcome outcome = Fly(600.0f);
    EXPECT_TRUE(outcome.won);
    EXPECT_FALSE(outcome.lost);
    EXPECT_EQ(Game().landedCount, 3);
    EXPECT_TRUE(Game().IsScreenVisible(cGame::kWinScreen));
    EXPECT_FALSE(Game().IsScreenVisible(cGame::kSummaryScreen));
    EXPECT_GT(Game().landingScore, 0.0f);

    // The win screen's continue records the result in the profile.
    Game().ShowScoreSummary();
    EXPECT_NE(g_profileStore.CurrentProfile()->levelsCompleted & (1u << 1), 0u);
    EXPECT_EQ(g_profileStore.CurrentProfile()->bestScore[1], Game().totalScore);
}

// Two airplanes from opposite edges at the same altitude, each steered straight at the other.
TEST_F(Autopilot, HeadOnPairCollidesAndTheCrashScreenIsPending)
{
    std::string level = kSmallLevel;
    level.replace(level.find("numAirplanesToLand = 3"), 22, "numAirplanesToLand = 2");
    level.replace(level.find("enterZone_1_side = 2"), 20, "enterZone_1_side = 3");
    level.replace(level.find("enterZone_1_planeEnterOnLevelStart = 0"), 38,
                  "enterZone_1_planeEnterOnLevelStart = 1");
    level.replace(level.find("plane_init_alt_max = 900"), 24, "plane_init_alt_max = 600");
    folder->WriteLevel(2, level);
    Start(2, 7);
    float seconds = 0.0f;
    while (!Game().stopped && seconds < 300.0f)
    {
        if (Game().airplanes.size() == 2)
        {
            cAirplane& a = *Game().airplanes[0];
            cAirplane& b = *Game().airplanes[1];
            a.targetHeading = VectorToHeading(UnitVectorClamped(b.position - a.position));
            b.targetHeading = VectorToHeading(UnitVectorClamped(a.position - b.position));
        }
        Game().UpdateFrame(kFrame);
        seconds += kFrame;
    }
    EXPECT_TRUE(Game().stopped);
    EXPECT_FALSE(Game().won);
    EXPECT_EQ(Game().pendingScreen, cGame::kCrashScreen);
    EXPECT_FALSE(Game().IsScreenVisible(cGame::kCrashScreen));
    Game().UpdateFrame(kFrame);
    EXPECT_TRUE(Game().IsScreenVisible(cGame::kCrashScreen));
}

// Every shipped level must stay winnable on Normal: the pilot has to win it on `wins` of its seeds, trying
// them in turn (seeds it has won on). The early levels of the hall-of-fame order (5, 8, 14, 6, 13, 9, 4) must
// be won twice. The outcome of one seed can shift with the environment the program runs in, so the hard
// levels list spare seeds. A content change that makes a level unwinnable fails here; the figures are printed
// for the record.
struct WinningSeeds
{
    uint8_t level;
    int wins;
    std::vector<unsigned> seeds;
};

const WinningSeeds kWinningSeeds[] = {
    {0, 1, {1, 4, 7}},      {1, 1, {1, 2, 4}},     {2, 1, {18, 1, 3, 29}}, {3, 1, {4, 5, 7}},
    {4, 2, {7, 8, 11, 12}}, {5, 2, {1, 2, 3}},     {6, 2, {1, 2, 3, 4}},   {7, 1, {2, 3, 4}},
    {8, 2, {1, 2, 3}},      {9, 2, {1, 2, 3, 4}},  {10, 1, {1, 2, 3}},     {11, 1, {2, 3, 9}},
    {12, 1, {1, 4, 5}},     {13, 2, {1, 2, 3, 4}}, {14, 2, {1, 2, 3, 4}},  {15, 1, {9, 13, 18, 22, 25}},
};

TEST_F(Autopilot, WinsEveryShippedLevel)
{
    for (const auto& [level, wins, seeds] : kWinningSeeds)
    {
        RestoreShippedLevel(level);
        int won = 0;
        for (size_t i = 0; i < seeds.size() && won < wins; ++i)
        {
            Start(level, seeds[i]);
            const Outcome outcome = Fly(1800.0f);
            won += outcome.won ? 1 : 0;
            std::printf("level %02d seed %u: %s after %.0f s, %d/%d landed, %.1f error points (runways %.0f, "
                        "edges %.0f, proximity %.1f), %d go-arounds\n",
                        level, seeds[i], Verdict(outcome), outcome.seconds, Game().landedCount,
                        Game().level.numAirplanesToLand, Game().errorPoints, outcome.crossingPoints,
                        outcome.edgePoints, outcome.proximityPoints, outcome.goArounds);
            for (const auto& airplane : Game().airplanes)
            {
                if (airplane->fuel <= 0.0f)
                {
                    std::printf("   dry: initial fuel %.0f at (%.0f, %.0f) altitude %.0f, %zu in the air\n",
                                airplane->initialFuel, airplane->position.x, airplane->position.y,
                                airplane->altitude, Game().airplanes.size());
                }
            }
        }
        EXPECT_GE(won, wins) << "level " << int(level);
    }
}
} // namespace
