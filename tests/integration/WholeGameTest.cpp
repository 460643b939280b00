#include "Autopilot.h"
#include "app/Application.h"
#include "app/Entry.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "platform/System.h"
#include "platform/portable/FileSystem.h"
#include "support/Player.h"
#include "support/TempGameFolder.h"
#include "ui/Menu.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMaxLevelSeconds = 1500.0f;

// The whole game as a newcomer meets it, headless and in one process, from an empty save folder: the intro,
// a typed profile, a difficulty, the map, levels flown by the autopilot, the summary back to the map. The
// menus and the game's screens are worked with the mouse and the keyboard through the main loop; while a
// level runs, the autopilot steers and the game advances on fixed frames.
class WholeGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        plat::SetCounterStepForTesting(0.05);
        ASSERT_TRUE(StartUp());
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    void TearDown() override
    {
        ShutDown();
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

    // Closes whatever stops the running level (the welcome box, a tutorial hint) with its OK button.
    static void CloseHints()
    {
        for (int i = 0; i < 20 && Game().stopped && !Game().won; ++i)
        {
            if (Game().IsWelcomeBoxVisible())
            {
                testplayer::Click(*Game().messageBox->okButton);
            }
            else if (Game().IsScreenVisible(cGame::kTutorialScreen))
            {
                testplayer::Click(*Game().tutorialOkButton);
            }
            else
            {
                testplayer::Frame();
            }
        }
    }

    // Flies the level until it is won or lost; true when won.
    static bool Fly()
    {
        cAutopilot pilot(Game());
        float seconds = 0.0f;
        while (seconds < kMaxLevelSeconds && g_activeMode == static_cast<IApplication*>(g_game))
        {
            CloseHints();
            if (Game().stopped)
            {
                break;
            }
            pilot.Steer();
            Game().UpdateFrame(kFrame);
            seconds += kFrame;
        }
        // The win or loss screen shows after its delay.
        for (int i = 0; i < 200 && !Game().IsScreenVisible(cGame::kWinScreen) &&
                        !Game().IsScreenVisible(cGame::kCrashScreen) &&
                        !Game().IsScreenVisible(cGame::kErrorPointsScreen);
             ++i)
        {
            testplayer::Frame();
        }
        return Game().IsScreenVisible(cGame::kWinScreen);
    }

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
