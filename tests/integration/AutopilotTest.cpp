#include "Autopilot.h"

#include "MousePlayer.h"
#include "app/Application.h"
#include "app/Entry.h"
#include "app/WindowProcedure.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "gfx/Renderer.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/Events.h"
#include "support/TempGameFolder.h"
#include "ui/Menu.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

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
constexpr double kFrame = 1.0 / 60.0;
// The pilot plays at the fastest game speed: fewer frames for the same flight.
constexpr float kTimeScale = 3.0f;
constexpr SDL_Scancode kFastestKey = SDL_SCANCODE_3;
// A small window (a quarter of the game's width) keeps the software renderer's frames cheap; the pointer's
// positions go through the scaling as on any window smaller than the game.
constexpr int kWindowWidth = 342;

// The whole game started headless in a private game folder, with one Normal profile, on a clock that moves on
// by one sixtieth of a second at every frame. Levels are started as the menu would; from then on everything
// is done with the mouse, frame by frame through the main loop.
class Autopilot : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Headless with the dummy drivers, whether the program runs alone or under CTest.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        plat::SetCounterStepForTesting(kFrame);
        plat::OverrideDesktopSizeForTesting({kWindowWidth, kWindowWidth * 9 / 16});
        folder = std::make_unique<TempGameFolder>();
        ASSERT_TRUE(StartUp());
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        ASSERT_TRUE(g_profileStore.CreateProfile("Pilot"));
        g_profileStore.CurrentProfile()->difficulty = 1;
        mouse = std::make_unique<cMousePlayer>(Game());
    }
    static void TearDownTestSuite()
    {
        mouse.reset();
        ShutDown();
        folder.reset();
        plat::SetCounterStepForTesting(0.0);
        plat::OverrideDesktopSizeForTesting({0, 0});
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

    // One pass of the main loop: the pushed events are delivered, then the frame runs.
    static void Frame()
    {
        plat::sMessage message;
        while (plat::PeekMessage(message))
        {
            WindowProcedure(message);
        }
        RunFrame();
    }

    // Every flight is a new player's: the tutorial bubbles that belong to the level come up and are clicked
    // away.
    static void Start(uint8_t level, unsigned seed)
    {
        g_profileStore.CurrentProfile()->tutorialsSeen = 0;
        std::srand(seed);
        Game().StartLevel(level);
        ASSERT_EQ(g_activeMode, g_game);
        ASSERT_TRUE(Game().IsWelcomeBoxVisible());
    }

    static bool Lost()
    {
        return Game().pendingScreenDelay > 0.0f || Game().IsScreenVisible(cGame::kCrashScreen) ||
               Game().IsScreenVisible(cGame::kErrorPointsScreen);
    }

    struct Outcome
    {
        bool won = false;
        bool lost = false;
        float seconds = 0.0f;
        int goArounds = 0;
        int commands = 0;
        int frames = 0;
        int bubbles = 0;
        float crossingPoints = 0.0f;
        float edgePoints = 0.0f;
        float proximityPoints = 0.0f;
    };

    // Clicks the welcome box and the tutorial bubbles away and flies until the level is won (and the win
    // screen's continue clicked) or lost or the time runs out. maxSeconds counts game time.
    static Outcome Fly(float maxSeconds)
    {
        cAutopilot pilot(Game());
        Outcome outcome;
        int frames = 0;
        bool continued = false;
        while (outcome.seconds < maxSeconds && !Lost() && !Game().IsScreenVisible(cGame::kSummaryScreen))
        {
            const bool running = !Game().stopped;
            if (running)
            {
                pilot.Steer();
            }
            if (!mouse->Busy())
            {
                if (Game().IsWelcomeBoxVisible())
                {
                    mouse->Click(*Game().messageBox->okButton);
                }
                else if (Game().IsScreenVisible(cGame::kTutorialScreen))
                {
                    mouse->Click(*Game().tutorialOkButton);
                    ++outcome.bubbles;
                }
                else if (Game().IsScreenVisible(cGame::kWinScreen))
                {
                    EXPECT_FALSE(continued) << "the win screen's continue did nothing";
                    mouse->Click(*Game().screens[cGame::kWinScreen]->Buttons().front());
                    continued = true;
                }
                else if (running && Game().timeScale != kTimeScale)
                {
                    mouse->Type(kFastestKey);
                }
                else if (running)
                {
                    if (const auto command = pilot.NextCommand(Game().selectedPlane))
                    {
                        ++outcome.commands;
                        if (command->altitude)
                        {
                            mouse->SteerAltitude(*command->airplane, command->targetAltitude);
                        }
                        else
                        {
                            mouse->SteerHeading(*command->airplane, command->heading, command->speed);
                        }
                    }
                }
            }
            mouse->BeforeFrame();
            const float before = Game().errorPoints;
            const int eventsBefore = Game().errorEvents;
            const float timeScale = Game().timeScale;
            Frame();
            ++frames;
            if (running)
            {
                outcome.seconds += static_cast<float>(kFrame) * timeScale;
            }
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
        // The mouse finishes what it was doing, so the next flight starts with the button up.
        while (mouse->Busy())
        {
            mouse->BeforeFrame();
            Frame();
        }
        outcome.won = Game().won;
        outcome.lost = Lost();
        outcome.goArounds = pilot.goArounds;
        outcome.frames = frames;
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
    static inline std::unique_ptr<cMousePlayer> mouse;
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
    EXPECT_GT(Game().landingScore, 0.0f);

    // The win screen's continue led to the summary and recorded the result in the profile.
    ASSERT_TRUE(Game().IsScreenVisible(cGame::kSummaryScreen));
    EXPECT_FALSE(Game().IsScreenVisible(cGame::kWinScreen));
    EXPECT_NE(g_profileStore.CurrentProfile()->levelsCompleted & (1u << 1), 0u);
    EXPECT_EQ(g_profileStore.CurrentProfile()->bestScore[1], Game().totalScore);

    // The summary's OK shows every line during the count-up; the next click leaves for the menu.
    cWindowButton& ok = *Game().screens[cGame::kSummaryScreen]->Buttons().front();
    Frame();
    ASSERT_LT(Game().summaryTimer, cGame::kSummarySeconds);
    mouse->Click(ok);
    while (mouse->Busy())
    {
        mouse->BeforeFrame();
        Frame();
    }
    EXPECT_GE(Game().summaryTimer, cGame::kSummarySeconds);
    EXPECT_EQ(g_activeMode, g_game);
    mouse->Click(ok);
    while (mouse->Busy())
    {
        mouse->BeforeFrame();
        Frame();
    }
    EXPECT_EQ(g_activeMode, g_menuMode);
}

// Two airplanes from opposite edges at the same altitude, each steered with the mouse straight at the other.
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
    mouse->Click(*Game().messageBox->okButton);
    size_t turn = 0;
    for (int frame = 0; !Lost() && frame < 300 * 60; ++frame)
    {
        const auto& airplanes = Game().airplanes;
        if (!mouse->Busy() && Game().IsScreenVisible(cGame::kTutorialScreen))
        {
            mouse->Click(*Game().tutorialOkButton);
        }
        else if (!mouse->Busy() && !Game().stopped && Game().timeScale != kTimeScale)
        {
            mouse->Type(kFastestKey);
        }
        else if (!mouse->Busy() && !Game().stopped && airplanes.size() == 2 &&
                 airplanes[0]->state == cAirplane::Flying && airplanes[1]->state == cAirplane::Flying)
        {
            const cAirplane& a = *airplanes[turn % 2];
            const cAirplane& b = *airplanes[(turn + 1) % 2];
            mouse->SteerHeading(a, VectorToHeading(UnitVectorClamped(b.position - a.position)),
                                a.targetSpeed);
            ++turn;
        }
        mouse->BeforeFrame();
        Frame();
    }
    EXPECT_TRUE(Game().stopped);
    EXPECT_FALSE(Game().won);
    EXPECT_EQ(Game().pendingScreen, cGame::kCrashScreen);
    EXPECT_FALSE(Game().IsScreenVisible(cGame::kCrashScreen));
    Frame();
    EXPECT_TRUE(Game().IsScreenVisible(cGame::kCrashScreen));
}

// Every shipped level is flown with the mouse over a fixed range of seeds (1, 2, ...) and must be won on at
// least the given number of them, so that a change in the order of random draws does not mean picking seeds
// again. The levels a new player starts with (5, 8, 4) fly twelve seeds; the others fewer, to keep the run
// short. With the mouse on this window the pilot wins level 4 on only 4 of its 12 seeds (airplanes run dry
// in the queue: a balance question for the level, not for the controls), and does not yet win levels 2, 3
// and 15 on their first seeds: those are flown for the record without a win to ask for. A level won on
// fewer seeds than here points to a change in the content or the game; the figures are printed.
struct WinRate
{
    uint8_t level;
    unsigned seeds;
    unsigned wins;
};

const WinRate kWinRates[] = {
    {5, 12, 10}, {8, 12, 10}, {4, 12, 4}, {0, 2, 1},  {1, 2, 1},  {2, 1, 0},  {3, 1, 0},  {6, 2, 1},
    {7, 2, 1},   {9, 2, 1},   {10, 3, 1}, {11, 2, 1}, {12, 2, 1}, {13, 2, 1}, {14, 2, 1}, {15, 1, 0},
};

class AutopilotWinRate : public Autopilot, public ::testing::WithParamInterface<WinRate>
{
};

TEST_P(AutopilotWinRate, WinsTheShippedLevel)
{
    const auto& [level, seeds, wins] = GetParam();
    RestoreShippedLevel(level);
    unsigned won = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed)
    {
        Start(level, seed);
        const Outcome outcome = Fly(1800.0f);
        won += outcome.won ? 1 : 0;
        std::printf("level %02d seed %u: %s after %.0f s, %d/%d landed, %.1f error points (runways %.0f, "
                    "edges %.0f, proximity %.1f), %d go-arounds, %d commands, %d bubbles, %d frames\n",
                    level, seed, Verdict(outcome), outcome.seconds, Game().landedCount,
                    Game().level.numAirplanesToLand, Game().errorPoints, outcome.crossingPoints,
                    outcome.edgePoints, outcome.proximityPoints, outcome.goArounds, outcome.commands,
                    outcome.bubbles, outcome.frames);
        for (const auto& airplane : Game().airplanes)
        {
            if (airplane->fuel <= 0.0f)
            {
                std::printf("   dry: initial fuel %.0f at (%.0f, %.0f) altitude %.0f, %zu in the air\n",
                            airplane->initialFuel, airplane->position.x, airplane->position.y,
                            airplane->altitude, Game().airplanes.size());
            }
        }
        std::fflush(stdout);
    }
    std::printf("level %02d: won %u of seeds 1-%u\n", level, won, seeds);
    EXPECT_GE(won, wins) << "level " << int(level);
}

// One test a level, so that CTest can fly them side by side.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, AutopilotWinRate, ::testing::ValuesIn(kWinRates),
                         [](const ::testing::TestParamInfo<WinRate>& info)
                         {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param.level);
                             return std::string(name);
                         });
} // namespace
