#include "Flight.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{

// One game for the whole suite, as a player's session: the levels are flown one after the other.
class Autopilot : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        session = std::make_unique<cFlightSession>();
        ASSERT_TRUE(session->Started());
    }
    static void TearDownTestSuite() { session.reset(); }

    static cGame& Game() { return session->Game(); }
    static cMousePlayer& Mouse() { return session->Mouse(); }
    static void Frame() { cFlightSession::Frame(); }
    static void Start(uint8_t level, unsigned seed) { ASSERT_TRUE(session->Start(level, seed)); }

    static inline std::unique_ptr<cFlightSession> session;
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
    session->Folder().WriteLevel(1, kSmallLevel);
    Start(1, 42);
    const FlightOutcome outcome = session->Fly(600.0f);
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
    Mouse().Click(ok);
    while (Mouse().Busy())
    {
        Mouse().BeforeFrame();
        Frame();
    }
    EXPECT_GE(Game().summaryTimer, cGame::kSummarySeconds);
    EXPECT_EQ(g_activeMode, g_game);
    Mouse().Click(ok);
    while (Mouse().Busy())
    {
        Mouse().BeforeFrame();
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
    session->Folder().WriteLevel(2, level);
    Start(2, 7);
    Mouse().Click(*Game().messageBox->okButton);
    size_t turn = 0;
    for (int frame = 0; !session->Lost() && frame < 300 * 60; ++frame)
    {
        const auto& airplanes = Game().airplanes;
        if (!Mouse().Busy() && Game().IsScreenVisible(cGame::kTutorialScreen))
        {
            Mouse().Click(*Game().tutorialOkButton);
        }
        else if (!Mouse().Busy() && !Game().stopped && Game().timeScale != kFastestTimeScale)
        {
            Mouse().Type(TimeScaleKey(kFastestTimeScale));
        }
        else if (!Mouse().Busy() && !Game().stopped && airplanes.size() == 2 &&
                 airplanes[0]->state == cAirplane::Flying && airplanes[1]->state == cAirplane::Flying)
        {
            const cAirplane& a = *airplanes[turn % 2];
            const cAirplane& b = *airplanes[(turn + 1) % 2];
            Mouse().SteerHeading(a, VectorToHeading(UnitVectorClamped(b.position - a.position)),
                                 a.targetSpeed);
            ++turn;
        }
        Mouse().BeforeFrame();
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
// again. The levels a new player meets (5, 8, 4) fly twelve seeds on every difficulty; the others, data the
// map never opens, fly a few on Normal. A level won on fewer seeds than here points to a change in the
// content or the game; every flight is printed.
struct WinRate
{
    uint8_t level;
    int difficulty;
    unsigned seeds;
    unsigned wins;
};

const WinRate kWinRates[] = {
    {5, 0, 12, 11}, {5, 1, 12, 11}, {5, 2, 12, 11}, {5, 3, 12, 11}, {8, 0, 12, 11},
    {8, 1, 12, 11}, {8, 2, 12, 11}, {8, 3, 12, 11}, {4, 0, 12, 11}, {4, 1, 12, 11},
    {4, 2, 12, 11}, {4, 3, 12, 11}, {0, 1, 2, 1},   {1, 1, 2, 1},   {2, 1, 1, 0},
    {3, 1, 2, 2},   {6, 1, 2, 2},   {7, 1, 4, 1},   {9, 1, 2, 2},   {10, 1, 1, 1},
    {11, 1, 2, 2},  {12, 1, 1, 1},  {13, 1, 2, 2},  {14, 1, 2, 1},  {15, 1, 1, 0},
};

constexpr const char* kDifficultyNames[] = {"Easy", "Normal", "Hard", "Impossible"};

std::string LevelName(uint8_t level, int difficulty)
{
    char name[32];
    std::snprintf(name, sizeof name, "Level%02d%s", level, kDifficultyNames[difficulty]);
    return name;
}

// Flies the shipped level over seeds 1 ... seeds and returns the wins; every flight is printed.
unsigned FlySeeds(cFlightSession& session, uint8_t level, int difficulty, unsigned seeds,
                  cAutopilot::Skill skill)
{
    session.RestoreShippedLevel(level);
    session.SetDifficulty(difficulty);
    unsigned won = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed)
    {
        EXPECT_TRUE(session.Start(level, seed));
        const FlightOutcome outcome = session.Fly(1800.0f, skill);
        EXPECT_FALSE(outcome.continueIgnored) << "the win screen's continue did nothing";
        won += outcome.won ? 1 : 0;
        session.Report(stdout, cAutopilot::Name(skill), level, kDifficultyNames[difficulty], outcome);
    }
    std::printf("level %02d %s: won %u of seeds 1-%u\n", level, kDifficultyNames[difficulty], won, seeds);
    return won;
}

class AutopilotWinRate : public Autopilot, public ::testing::WithParamInterface<WinRate>
{
};

TEST_P(AutopilotWinRate, WinsTheShippedLevel)
{
    const auto& [level, difficulty, seeds, wins] = GetParam();
    EXPECT_GE(FlySeeds(*session, level, difficulty, seeds, cAutopilot::Skill::Careful), wins);
}

// One test a level and difficulty, so that CTest can fly them side by side.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, AutopilotWinRate, ::testing::ValuesIn(kWinRates),
                         [](const ::testing::TestParamInfo<WinRate>& param)
                         { return LevelName(param.param.level, param.param.difficulty); });

// The careless pilot (straight at the runway at its arrival altitude, no lining up, no queue) wins nothing
// above Easy on the levels a new player meets.
class CarelessPilot : public Autopilot, public ::testing::WithParamInterface<std::tuple<uint8_t, int>>
{
};

TEST_P(CarelessPilot, LosesAboveEasy)
{
    const auto& [level, difficulty] = GetParam();
    EXPECT_EQ(FlySeeds(*session, level, difficulty, 6, cAutopilot::Skill::Careless), 0u);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, CarelessPilot,
                         ::testing::Combine(::testing::Values(uint8_t{5}, uint8_t{8}, uint8_t{4}),
                                            ::testing::Values(1, 2, 3)),
                         [](const auto& param)
                         { return LevelName(std::get<0>(param.param), std::get<1>(param.param)); });

// The human-paced pilot (a person's reaction, pace, aim and attention, at game speed 1 or 2) wins the
// airports a new player meets on Normal on most of twelve seeds; Impossible still beats it more often than
// Easy does. Of the first three seeds Easy wins at least two on each of these airports and Impossible none,
// so three seeds show the difference with a seed to spare and keep the flights short.
struct HumanWinRate
{
    uint8_t level;
    unsigned normalWins;
};

class HumanPacedPilot : public Autopilot, public ::testing::WithParamInterface<HumanWinRate>
{
};

TEST_P(HumanPacedPilot, WinsOnNormalAndLosesMoreOnImpossibleThanOnEasy)
{
    const auto& [level, normalWins] = GetParam();
    constexpr auto kHuman = cAutopilot::Skill::HumanPaced;
    constexpr unsigned kComparedSeeds = 3;
    EXPECT_GE(FlySeeds(*session, level, 1, 12, kHuman), normalWins);
    const unsigned easy = FlySeeds(*session, level, 0, kComparedSeeds, kHuman);
    EXPECT_LT(FlySeeds(*session, level, 3, kComparedSeeds, kHuman), easy);
}

INSTANTIATE_TEST_SUITE_P(FirstAirports, HumanPacedPilot,
                         ::testing::Values(HumanWinRate{5, 10}, HumanWinRate{8, 8}, HumanWinRate{4, 8}),
                         [](const auto& param)
                         {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", param.param.level);
                             return std::string(name);
                         });
} // namespace
