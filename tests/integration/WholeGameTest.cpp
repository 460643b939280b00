#include "Flight.h"
#include "app/Entry.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "menu/Menu.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/portable/FileSystem.h"
#include "support/Player.h"
#include "support/TempGameFolder.h"
#include "support/TestSystem.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace
{
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxLevelFrames = 10 * 60 * 60;
// A small desktop keeps the software renderer's frames cheap; clicks go through the scaling.
constexpr int kDesktopWidth = 342;

// The whole game as a newcomer meets it, headless and in one process, from an empty save folder: the intro,
// a typed profile, a difficulty, the map, the demo's levels flown by the autopilot with the mouse, the
// summary back to the map. Everything goes through the main loop as platform events, on a simulated clock of
// 60 frames a second.
class WholeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetEnvironment("SDL_VIDEODRIVER", "dummy");
        SetEnvironment("SDL_AUDIODRIVER", "dummy");
        plat::SetCounterStepForTesting(kFrame);
        plat::OverrideDesktopSizeForTesting({kDesktopWidth, kDesktopWidth * 9 / 16});
        ASSERT_TRUE(StartUp());
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    void TearDown() override
    {
        ShutDown();
        plat::OverrideDesktopSizeForTesting({0, 0});
        plat::SetCounterStepForTesting(0.0);
    }

    static cMenu& Menu() { return *g_menu; }
    static cGame& Game() { return *g_game; }

    static std::vector<uint8_t> SaveFileBytes()
    {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(plat::ReadWholeFile(g_saveFolder + "/gamedata.dat", bytes));
        return bytes;
    }

    // Flies the level with the mouse at the fastest game speed until it is won or lost; true when won.
    static bool Fly() { return FlyRunningLevel(Game(), cAutopilot::Skill::Careful, kMaxLevelFrames); }

    // Starts the chosen level from the map (second click), flies it and, when lost, restarts it from the loss
    // screen with the next seed; then leaves the won level through the win screen and the summary.
    static void PlayAndWin(uint8_t level, const std::vector<unsigned>& seeds)
    {
        ASSERT_TRUE(Menu().IsVisible(cMenu::kMapScreen));
        testplayer::Click(*Menu().levelButtons[level]);
        ASSERT_EQ(Menu().selectedLevel, level);
        std::srand(seeds[0]);
        testplayer::Click(*Menu().levelButtons[level]);
        ASSERT_EQ(g_activeMode, g_game);
        bool won = Fly();
        for (size_t i = 1; i < seeds.size() && !won; ++i)
        {
            const int loss =
                Game().IsScreenVisible(cGame::kCrashScreen) ? cGame::kCrashScreen : cGame::kErrorPointsScreen;
            std::srand(seeds[i]);
            testplayer::Click(*Game().screens[static_cast<size_t>(loss)]->Buttons()[0]); // restart
            won = Fly();
        }
        ASSERT_TRUE(won) << "level " << int(level);
        testplayer::Click(*Game().screens[cGame::kWinScreen]->Buttons()[0]);
        ASSERT_TRUE(Game().IsScreenVisible(cGame::kSummaryScreen));
        cWindowButton& ok = *Game().screens[cGame::kSummaryScreen]->Buttons()[0];
        testplayer::Click(ok); // shows every line at once
        testplayer::Click(ok); // leaves for the map
        ASSERT_EQ(g_activeMode, static_cast<IApplication*>(g_menu));
        ASSERT_TRUE(Menu().IsVisible(cMenu::kMapScreen));
    }

    TempGameFolder folder;
};
} // namespace

TEST_F(WholeGame, FromTheFirstStartThroughTheDemoLevelsToTheEndOfTheDemo)
{
    // The intro runs in the first frame and ends on the profiles screen: nobody has played yet.
    testplayer::Frame();
    ASSERT_TRUE(Menu().IsVisible(cMenu::kProfilesScreen));
    EXPECT_FALSE(plat::FileExists(g_saveFolder + "/gamedata.dat"));

    testplayer::Click(*Menu().CreateEntry());
    testplayer::Type("Pilot");
    testplayer::Click(*Menu().Screen(cMenu::kProfilesScreen).Buttons()[0]); // OK
    ASSERT_TRUE(Menu().IsVisible(cMenu::kMainMenuScreen));
    cProfileStore expected;
    expected.CreateProfile("Pilot");
    EXPECT_EQ(SaveFileBytes(), expected.Serialise());

    testplayer::Click(*Menu().newGameButton);
    testplayer::Click(*Menu().difficultyButtons[1]); // Normal
    ASSERT_TRUE(Menu().IsVisible(cMenu::kMapScreen));
    EXPECT_TRUE(Menu().levelButtons[5]->flags == 0);
    EXPECT_NE(Menu().levelButtons[8]->flags & IWindowObject::Disabled, 0);

    PlayAndWin(5, {1, 2, 3, 4, 5, 6});
    const Profile& pilot = *g_profileStore.CurrentProfile();
    EXPECT_EQ(pilot.difficulty, 1);
    EXPECT_NE(pilot.levelsCompleted & (1u << 5), 0u);
    EXPECT_EQ(Menu().levelButtons[8]->flags & IWindowObject::Disabled, 0);
    const HallOfFameEntry& best = g_profileStore.hallOfFame[5][0];
    EXPECT_EQ(NameOf(best.name), "Pilot");
    EXPECT_GT(best.score, 0u);
    EXPECT_EQ(best.score, pilot.bestScore[5]);
    EXPECT_EQ(pilot.bestScoreSum, pilot.bestScore[5]);
    EXPECT_EQ(SaveFileBytes(), g_profileStore.Serialise());
    EXPECT_FALSE(Menu().IsVisible(cMenu::kDemoEndScreen));

    // The level notice may open over the map after a perfect level; its OK closes it.
    if (Menu().IsVisible(cMenu::kMenuTutorialScreen))
    {
        testplayer::Click(*Menu().Screen(cMenu::kMenuTutorialScreen).Buttons()[0]);
    }
    PlayAndWin(8, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Menu().levelButtons[4]->flags & IWindowObject::Disabled, 0);
    EXPECT_FALSE(Menu().IsVisible(cMenu::kDemoEndScreen));
    if (Menu().IsVisible(cMenu::kMenuTutorialScreen))
    {
        testplayer::Click(*Menu().Screen(cMenu::kMenuTutorialScreen).Buttons()[0]);
    }
    PlayAndWin(4, {7, 8, 11, 12, 1, 2, 3});
    EXPECT_TRUE(Menu().IsVisible(cMenu::kDemoEndScreen));
    EXPECT_NE(Menu().Screen(cMenu::kMapScreen).flags & IWindowObject::Disabled, 0);
    EXPECT_EQ(pilot.levelsCompleted, (1u << 4) | (1u << 5) | (1u << 8));
    EXPECT_EQ(pilot.bestScoreSum, uint64_t{pilot.bestScore[4]} + pilot.bestScore[5] + pilot.bestScore[8]);
    EXPECT_EQ(SaveFileBytes(), g_profileStore.Serialise());
}
