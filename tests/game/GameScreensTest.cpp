#include "GameFixture.h"
#include "GameInput.h"
#include "data/Localization.h"
#include "menu/Menu.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

namespace
{
using namespace gameinput;

class GameScreensTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Focus();
        Release();
    }

    static cWindowButton& Button(int screen, size_t index)
    {
        return *game().screens[static_cast<size_t>(screen)]->Buttons()[index];
    }

    // Clicks a button where the player sees it.
    static void Click(const cWindowButton& button)
    {
        ClickAt(static_cast<int>(button.x) + 10, static_cast<int>(button.y) + 10);
    }

    static Profile& Player() { return *g_profileStore.CurrentProfile(); }
};

TEST_F(GameScreensTest, SummaryOkRevealsEveryLineFirstThenLeavesForTheMap)
{
    game().ShowScoreSummary();
    Frame();
    Click(Button(cGame::kSummaryScreen, 0));
    EXPECT_EQ(game().summaryTimer, cGame::kSummarySeconds);
    EXPECT_TRUE(game().IsScreenVisible(cGame::kSummaryScreen));
    EXPECT_EQ(g_activeMode, g_game);
    Click(Button(cGame::kSummaryScreen, 0));
    EXPECT_EQ(g_activeMode, g_menuMode);
    g_activeMode = g_game;
}

// The panels are framed ten units in from their edge: no button of the pause and result screens lies on the
// frame, and the win screen's continue sits in the middle.
TEST_F(GameScreensTest, ButtonsSitInsideTheirPanels)
{
    constexpr float kFrame = 10.0f;
    for (int screen :
         {cGame::kPauseScreen, cGame::kWinScreen, cGame::kCrashScreen, cGame::kErrorPointsScreen})
    {
        cWindowContainer& panel = *game().screens[static_cast<size_t>(screen)];
        for (const auto& button : panel.Buttons())
        {
            SCOPED_TRACE(testing::Message() << "screen " << screen << ", button at " << button->x);
            EXPECT_GE(button->x, panel.x + kFrame);
            EXPECT_LE(button->x + static_cast<float>(button->GetWidth()),
                      panel.x + static_cast<float>(panel.GetWidth()) - kFrame);
        }
    }
    cWindowContainer& win = *game().screens[cGame::kWinScreen];
    cWindowButton& continueButton = Button(cGame::kWinScreen, 0);
    EXPECT_NEAR(continueButton.x + static_cast<float>(continueButton.GetWidth()) / 2.0f,
                win.x + static_cast<float>(win.GetWidth()) / 2.0f, 1.0f);
}

TEST_F(GameScreensTest, RestartStartsTheLevelAgainWithAFreshWelcome)
{
    AddAirplane({500.0f, 500.0f});
    game().LoseLevel(cGame::kCrashScreen);
    Frame();
    ASSERT_TRUE(game().IsScreenVisible(cGame::kCrashScreen));
    Click(Button(cGame::kCrashScreen, 0));
    EXPECT_TRUE(game().IsWelcomeBoxVisible());
    EXPECT_TRUE(game().stopped);
    EXPECT_TRUE(game().airplanes.empty());
    for (int screen = 0; screen < cGame::kScreenCount; ++screen)
    {
        EXPECT_FALSE(game().IsScreenVisible(screen)) << screen;
    }
}

TEST_F(GameScreensTest, PauseMenuLeavesForTheMainMenuAndTheNextLevelStartsClean)
{
    Key(SDL_SCANCODE_ESCAPE);
    Click(Button(cGame::kPauseScreen, 2));
    EXPECT_EQ(g_activeMode, g_menuMode);
    game().StartLevel(0);
    EXPECT_EQ(g_activeMode, g_game);
    EXPECT_TRUE(game().IsWelcomeBoxVisible());
    for (int screen = 0; screen < cGame::kScreenCount; ++screen)
    {
        EXPECT_FALSE(game().IsScreenVisible(screen)) << screen;
    }
}

// A level file the game cannot fly is not started: the menu stays, with a notice naming the file; a file that
// became unplayable while its level ran sends the restart back to the map.
TEST_F(GameScreensTest, ALevelThatCannotBeFlownIsNotStartedAndItsRestartGoesBackToTheMap)
{
    g_menu->introState = cMenu::kIntroOver;
    g_activeMode = g_menuMode;
    folder->WriteLevel(1, "numAirplanesToLand = 2000000000\n");
    EXPECT_FALSE(game().StartLevel(1));
    EXPECT_EQ(g_activeMode, g_menuMode);
    ASSERT_EQ(g_menu->waitingNotices.size(), 1u);
    EXPECT_EQ(g_menu->waitingNotices.back().highlight, u"data/level01.ini");
    EXPECT_NE(g_menu->waitingNotices.back().text.find(u"numAirplanesToLand = 2000000000"),
              std::u16string::npos);
    g_menu->waitingNotices.clear();

    g_activeMode = g_game;
    folder->WriteLevel(0, "numAirplanesToLand = 1\nnLandingZone = 1\n");
    Key(SDL_SCANCODE_ESCAPE);
    Click(Button(cGame::kPauseScreen, 1)); // restart
    folder->WriteLevel(0, kPlayableLevel);
    EXPECT_EQ(g_activeMode, g_menuMode);
    EXPECT_TRUE(g_menu->IsVisible(cMenu::kMapScreen));
    // The menu runs again: the notice is up.
    ASSERT_TRUE(g_menu->IsNoticeShown());
    EXPECT_EQ(g_menu->shownNotice.highlight, u"data/level00.ini");
    EXPECT_NE(g_menu->shownNotice.text.find(g_localization->GetText("levelNoEnterZone")),
              std::u16string::npos);
    g_menu->CloseNotice();
}

TEST_F(GameScreensTest, TheFirstLevelTeachesStepByStepOncePerProfile)
{
    Player().tutorialsSeen = 0;
    game().StartLevel(cGame::kTutorialLevel);
    Click(*game().messageBox->okButton);
    const auto shows = [](int step)
    {
        SCOPED_TRACE(step);
        EXPECT_TRUE(game().stopped);
        EXPECT_TRUE(game().IsScreenVisible(cGame::kTutorialScreen));
        EXPECT_NE(Player().tutorialsSeen & (1u << step), 0u);
        Click(*game().tutorialOkButton);
        EXPECT_NE(lastHoveredButton, game().tutorialOkButton)
            << "the pointer forgets the OK it clicked, so the next bubble's OK sounds when the pointer meets "
               "it";
    };
    // A step that is set up at once shows in the frame in which the bubble before it was dismissed.
    shows(0);
    shows(1);
    EXPECT_FALSE(game().stopped);
    // The third bubble waits for a selected airplane and appears beside it, the fourth in the next frame.
    cAirplane& airplane = AddAirplane({300.0f, 400.0f}, 0.0f, 300.0f);
    airplane.kmPerPixel = 1e9f;
    Frame();
    EXPECT_FALSE(game().stopped);
    ClickAt(300, 400);
    EXPECT_GT(game().tutorialBubble->position.x, 300.0f);
    shows(2);
    shows(3);
    // The fifth, five seconds of real time later.
    for (int frame = 0; frame < 290; ++frame)
    {
        Frame();
    }
    EXPECT_FALSE(game().stopped);
    for (int frame = 0; frame < 20 && !game().stopped; ++frame)
    {
        Frame();
    }
    shows(4);
    Frame();
    EXPECT_EQ(game().tutorialStep, cGame::kNoTutorial);

    // Played again, the same profile is never halted.
    game().StartLevel(cGame::kTutorialLevel);
    Click(*game().messageBox->okButton);
    for (int frame = 0; frame < 400; ++frame)
    {
        Frame();
        ASSERT_FALSE(game().stopped) << frame;
    }
}

TEST_F(GameScreensTest, FirstErrorPointsElsewhereShowTheErrorBubbleOnce)
{
    Player().tutorialsSeen = 0;
    game().tutorialStep = 6; // even in the middle of another sequence
    game().AddErrorPoints(1.0f, false, 0, 0);
    Frame();
    EXPECT_TRUE(game().IsScreenVisible(cGame::kTutorialScreen));
    EXPECT_NE(Player().tutorialsSeen & (1u << 10), 0u);
    Click(*game().tutorialOkButton);
    game().AddErrorPoints(1.0f, false, 0, 0);
    Frame();
    EXPECT_FALSE(game().stopped);
    Player().tutorialsSeen = ~0u;
}
} // namespace
