/*
 * Tests for the menu. The first group calls its static helpers directly: digit grouping, the fade
 * of the new-level mark, the digit on locked levels, and the overall ranking. The rest use the
 * MenuTest fixture, which runs the real program with the spy in the game's place. They cover
 * options, the hall of fame, profiles, difficulty and the map, leaving, and notices. A test may
 * open a screen by calling a Show method directly; the player's clicks and keys then arrive as
 * platform events through the main loop's frame.
 */
#include "MenuFixture.h"
#include "audio/MusicPlayer.h"
#include "data/ConfigReader.h"
#include "data/Localization.h"
#include "game/model/Progression.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// ---------------------------------------------------------------- what the screens show

TEST(MenuFigures, TotalScoreIsGroupedInThrees)
{
    // Digits are grouped in threes from the right with a space; 999 stays whole, and the largest
    // 64-bit value checks that formatting holds at full width.
    const struct
    {
        uint64_t value;
        const char* shown;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {123456, "123 456"},
                 {1234567, "1 234 567"},
                 {18446744073709551615ull, "18 446 744 073 709 551 615"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(cMenu::GroupDigits(c.value), c.shown) << c.value;
    }
}

TEST(MenuFigures, NewLevelMarkFadesInHoldsAndFadesOut)
{
    const struct
    {
        float timer;
        float alpha;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.99f, 1.0f},
                 {1.0f, 1.0f}, {1.5f, 0.5f},  {2.0f, 0.0f}};
    for (const auto& c : cases)
    {
        EXPECT_FLOAT_EQ(cMenu::NewLevelMarkAlpha(c.timer), c.alpha) << c.timer;
    }
}

TEST(MenuFigures, LockedLevelsCountTheMissingPerfectLevels)
{
    const struct
    {
        int level;
        uint8_t perfect;
        int digit;
    } cases[] = {
        {2, 2, 7},
        {2, 0, 9},
        {2, 9, 0},
        {2, 10, 0}, // more perfect levels than needed: no digit, no
                    // wrap-round
        {0, 0, 5},
        {1, 2, 1},
        {1, 3, 0},
        {3, 0, 7},
        {4, 0, 0},
        {15, 0, 0}, // only levels 0 to 3 count
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(cMenu::LockedDigit(c.level, c.perfect), c.digit) << c.level << " " << int(c.perfect);
    }
}

TEST(MenuFigures, OverallRankingKeepsTheEarlierOfEqualTotalsFirst)
{
    std::vector<Profile> profiles(4);
    // With totals 10, 30, 30 and 0, the two 30s come first in their original order (1 before 2),
    // then 10, then 0.
    const uint64_t totals[] = {10, 30, 30, 0};
    for (size_t i = 0; i < profiles.size(); ++i)
    {
        profiles[i].bestScoreSum = totals[i];
    }
    EXPECT_EQ(cMenu::OverallRanking(profiles), (std::vector<size_t>{1, 2, 0, 3}));
    // An empty list of profiles ranks to an empty list.
    EXPECT_TRUE(cMenu::OverallRanking({}).empty());
}

// ---------------------------------------------------------------- options

TEST_F(MenuTest, VolumesStepByTenAndStopAtTheEnds)
{
    Menu().ShowOptions();
    // The options screen's buttons 1 to 4 are music down and up, then effects down and up; button
    // 0 is OK.
    cWindowButton& musicDown = Button(cMenu::kOptionsScreen, 1);
    cWindowButton& musicUp = Button(cMenu::kOptionsScreen, 2);
    cWindowButton& effectsDown = Button(cMenu::kOptionsScreen, 3);
    cWindowButton& effectsUp = Button(cMenu::kOptionsScreen, 4);
    const struct
    {
        uint8_t from;
        cWindowButton* button;
        uint8_t to;
    } cases[] = {{100, &musicUp, 100},   {90, &musicUp, 100},  {95, &musicUp, 100},  {0, &musicDown, 0},
                 {10, &musicDown, 0},    {5, &musicDown, 5},   {50, &musicDown, 40}, {250, &musicUp, 100},
                 {100, &effectsUp, 100}, {0, &effectsDown, 0}, {40, &effectsUp, 50}};
    for (const auto& c : cases)
    {
        const bool music = c.button == &musicUp || c.button == &musicDown;
        uint8_t& setting = music ? g_profileStore.musicVolumeSetting : g_profileStore.effectsVolumeSetting;
        setting = c.from;
        Click(*c.button);
        EXPECT_EQ(setting, c.to) << int(c.from);
        if (music)
        {
            // The music player is asked for the setting divided by 100; 40 gives 0.4.
            EXPECT_FLOAT_EQ(g_musicPlayer->GetRequestedVolume(), c.to / 100.0f);
        }
    }
}

TEST_F(MenuTest, OkAppliesTheFullScreenChoiceAndAlwaysReleasesAndRestoresDeviceResources)
{
    // Two toggles cancel out and one flips the mode. Either way OK must release and restore device
    // resources exactly once.
    for (const int toggles : {2, 1})
    {
        // Fresh counters for each pass, so the loss and reset counts of the first pass don't carry
        // over.
        spy = cSpyGame();
        const bool windowedBefore = cRenderer::GetInstance()->IsWindowed();
        const uint8_t settingBefore = g_profileStore.fullScreen;
        Menu().ShowOptions();
        for (int i = 0; i < toggles; ++i)
        {
            Click(*Menu().fullScreenToggle);
        }
        Click(Button(cMenu::kOptionsScreen, 0));
        EXPECT_EQ(spy.lost, 1) << toggles;
        EXPECT_EQ(spy.reset, 1) << toggles;
        const bool changed = toggles % 2 == 1;
        EXPECT_EQ(cRenderer::GetInstance()->IsWindowed(), changed ? !windowedBefore : windowedBefore)
            << toggles;
        // The setting is stored as 0 or 1, so a flip is 1 minus the value before.
        EXPECT_EQ(g_profileStore.fullScreen, changed ? 1 - settingBefore : settingBefore) << toggles;
        EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
    }
}

TEST_F(MenuTest, UnitEntriesAreARadioPair)
{
    Menu().ShowOptions();
    // Entry 1 is clicked twice to check that clicking the selected entry keeps it selected; then 0
    // moves the selection back.
    for (const int entry : {1, 1, 0})
    {
        Click(*Menu().unitButtons[static_cast<size_t>(entry)]);
        EXPECT_EQ(g_profileStore.speedUnits, entry);
        EXPECT_EQ(Menu().unitButtons[static_cast<size_t>(entry)]->GetState(), cWindowButton::Selected);
        EXPECT_NE(Menu().unitButtons[static_cast<size_t>(1 - entry)]->GetState(), cWindowButton::Selected);
    }
}

// ---------------------------------------------------------------- hall of fame

TEST_F(MenuTest, HallOfFamePagesSkipTheLevelsOutsideTheDemoBothWays)
{
    Menu().ShowHallOfFame();
    std::vector<int> forward;
    for (int i = 0; i < 4; ++i)
    {
        // Button 2 steps forward and button 1 back. Forward runs 1, 2, 7 and wraps to 0, skipping
        // the levels outside the demo; backward runs the same pages in reverse.
        Click(Button(cMenu::kHallOfFameScreen, 2));
        forward.push_back(Menu().hallOfFamePage);
    }
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 7, 0}));
    std::vector<int> backward;
    for (int i = 0; i < 4; ++i)
    {
        Click(Button(cMenu::kHallOfFameScreen, 1));
        backward.push_back(Menu().hallOfFamePage);
    }
    EXPECT_EQ(backward, (std::vector<int>{7, 2, 1, 0}));
    // Page 0 shows the overall plate; one step forward, the plate moves to the artwork for level
    // 5.
    EXPECT_EQ(Menu().hallOfFamePlate->offsetV, atlas::buttons::overallPlate.y);
    Click(Button(cMenu::kHallOfFameScreen, 2));
    EXPECT_EQ(Menu().hallOfFamePlate->offsetV, atlas::buttons::levelPlates[5].y);
}

// ---------------------------------------------------------------- profiles

TEST_F(MenuTest, TypedNamesKeepElevenLettersAndDigits)
{
    const struct
    {
        const char* typed;
        const char* name;
    } cases[] = {
        {"abcdefghijklm", "abcdefghijm"}, // the last character is replaced once the name is full
        {"Ab-c_d\xC3\xA9 9", "Abcd9"},    // punctuation, blanks and accented letters are ignored
        {"\b\bx", "x"},                   // backspace on an empty name does nothing
        {"abc\b", "ab"},
    };
    for (const auto& c : cases)
    {
        // Each case reopens the profiles screen and clicks the create entry to start typing a name
        // from scratch.
        Menu().ShowProfiles();
        Click(*Menu().CreateEntry());
        ASSERT_TRUE(Menu().nameEntryActive) << c.typed;
        // The fixture's Type feeds each byte to OnChar, so the two bytes of the accented letter
        // arrive separately and both are dropped.
        Type(c.typed);
        EXPECT_EQ(Menu().newProfileName, c.name);
        Click(*Menu().CreateEntry()); // deselects and forgets the name
        EXPECT_TRUE(Menu().newProfileName.empty());
    }
    // Typing alone never commits a name, so no case leaves a profile behind.
    EXPECT_EQ(g_profileStore.ProfileCount(), 0);
}

TEST_F(MenuTest, EnterCreatesTheTypedProfileAndOkSavesIt)
{
    Menu().ShowProfiles();
    Click(*Menu().CreateEntry());
    Type("Pilot");
    // Return commits the typed name: the profile is created and made current, its button is
    // selected and name entry ends.
    testplayer::PressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    ASSERT_EQ(g_profileStore.ProfileCount(), 1);
    EXPECT_EQ(NameOf(g_profileStore.CurrentProfile()->name), "Pilot");
    EXPECT_EQ(Menu().profileButtons[0]->GetState(), cWindowButton::Selected);
    EXPECT_FALSE(Menu().nameEntryActive);

    // Button 0 is OK; the profile reaches the disk only then.
    Click(Button(cMenu::kProfilesScreen, 0));
    EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
    // A second store loading from the same save folder shows what was written to the file.
    cProfileStore saved;
    saved.SetSaveFolder(g_saveFolder);
    saved.Load();
    ASSERT_EQ(saved.ProfileCount(), 1);
    EXPECT_EQ(NameOf(saved.Profiles()[0].name), "Pilot");
}

TEST_F(MenuTest, AnEmptyNameCreatesNothingAndOkStays)
{
    Menu().ShowProfiles();
    Click(*Menu().CreateEntry());
    Click(Button(cMenu::kProfilesScreen, 0)); // OK with nothing typed
    EXPECT_EQ(g_profileStore.ProfileCount(), 0);
    EXPECT_FALSE(Menu().nameEntryActive);
    // The create entry drops back to Normal, so the next click starts a fresh name.
    EXPECT_EQ(Menu().CreateEntry()->GetState(), cWindowButton::Normal);
    EXPECT_TRUE(Visible(cMenu::kProfilesScreen));
}

TEST_F(MenuTest, DeletingTheCurrentProfileLeavesNoneCurrentAndOkStays)
{
    AddProfile("Anna");
    AddProfile("Ben");
    Menu().ShowProfiles();
    Click(*Menu().profileButtons[0]);
    // With Anna (button 0) current, button 1 asks to delete her, which opens the confirmation box.
    Click(Button(cMenu::kProfilesScreen, 1));
    ASSERT_EQ(Menu().deleteProfileBox->flags & IWindowObject::Hidden, 0);
    // The screen behind the box takes no clicks.
    Click(Button(cMenu::kProfilesScreen, 0));
    EXPECT_TRUE(Visible(cMenu::kProfilesScreen));

    Click(*Menu().deleteProfileBox->yesButton);
    EXPECT_NE(Menu().deleteProfileBox->flags & IWindowObject::Hidden, 0);
    ASSERT_EQ(g_profileStore.ProfileCount(), 1);
    EXPECT_EQ(NameOf(g_profileStore.Profiles()[0].name), "Ben");
    // Deleting the current profile leaves the remaining one in the list but none current.
    EXPECT_EQ(g_profileStore.CurrentProfile(), nullptr);

    // With no current profile, OK refuses to leave the profiles screen.
    Click(Button(cMenu::kProfilesScreen, 0));
    EXPECT_TRUE(Visible(cMenu::kProfilesScreen));
    Click(Button(cMenu::kProfilesScreen, 1)); // delete without a current profile opens no box
    EXPECT_NE(Menu().deleteProfileBox->flags & IWindowObject::Hidden, 0);
}

TEST_F(MenuTest, SixProfilesLeaveNoCreateEntry)
{
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
    {
        AddProfile(name);
    }
    Menu().ShowProfiles();
    // Six profiles fill every slot, so no button is left over as a create entry.
    EXPECT_EQ(Menu().CreateEntry(), nullptr);
    Click(*Menu().profileButtons[5]);
    // Clicking an existing profile's button makes it current and does not start name entry.
    EXPECT_EQ(g_profileStore.CurrentIndex(), 5);
    EXPECT_FALSE(Menu().nameEntryActive);
}

// ---------------------------------------------------------------- difficulty and the map

TEST_F(MenuTest, ChoosingADifficultyOpensLevelFiveAndTheMainMenuThenOffersContinue)
{
    AddProfile("Pilot");
    Menu().ShowMainMenu();
    EXPECT_EQ(Menu().newGameButton->flags & IWindowObject::Hidden, 0);
    Click(*Menu().newGameButton);
    ASSERT_TRUE(Visible(cMenu::kDifficultyScreen));
    Click(*Menu().difficultyButtons[2]);
    EXPECT_EQ(g_profileStore.CurrentProfile()->difficulty, 2);
    // Choosing a difficulty opens only level 5, replacing whatever opened mask was there.
    EXPECT_EQ(g_profileStore.CurrentProfile()->levelsOpened, 1u << 5);
    EXPECT_TRUE(Visible(cMenu::kMapScreen));

    Click(Button(cMenu::kMapScreen, 0)); // back
    ASSERT_TRUE(Visible(cMenu::kMainMenuScreen));
    // Once the profile has chosen a difficulty, the main menu swaps New game for Continue.
    EXPECT_NE(Menu().newGameButton->flags & IWindowObject::Hidden, 0);
    EXPECT_EQ(Menu().continueButton->flags & IWindowObject::Hidden, 0);
}

TEST_F(MenuTest, LevelsOpenFiveThenEightThenFour)
{
    Profile& profile = AddProfile("Pilot");
    const struct
    {
        uint32_t completed;
        std::vector<uint8_t> available;
    } cases[] = {{0, {5}}, {1u << 5, {5, 8}}, {(1u << 5) | (1u << 8), {4, 5, 8}}, {0xFFFF, {4, 5, 8}}};
    for (const auto& c : cases)
    {
        profile.levelsCompleted = c.completed;
        Menu().ShowMap();
        std::vector<uint8_t> available;
        for (uint8_t i = 0; i < kLevelCount; ++i)
        {
            const bool usable = (Menu().levelButtons[i]->flags & IWindowObject::Disabled) == 0;
            // Each button's enabled state must agree with the progression rule for the same level.
            EXPECT_EQ(usable, progression::IsLevelAvailable(g_profileStore.CurrentProfile(), i));
            if (usable)
            {
                available.push_back(i);
            }
        }
        EXPECT_EQ(available, c.available) << c.completed;
    }
}

TEST_F(MenuTest, ALevelClickedOnceIsChosenAnotherMovesTheChoiceTheChosenOneAgainStartsIt)
{
    Profile& profile = AddProfile("Pilot");
    profile.levelsCompleted = 1u << 5;
    profile.bestScore[5] = 4321;
    Menu().ShowMap();
    cWindowButton& five = *Menu().levelButtons[5];
    cWindowButton& eight = *Menu().levelButtons[8];

    Click(*Menu().levelButtons[9]); // locked: nothing happens
    EXPECT_EQ(Menu().selectedLevel, cMenu::kNoLevel);
    Click(five);
    EXPECT_EQ(Menu().selectedLevel, 5);
    cConfigReader level05;
    level05.Load("data/level05.ini");
    // The plane count shown for the chosen level comes from the level file's numAirplanesToLand
    // entry.
    EXPECT_EQ(Menu().selectedLevelPlanes, level05.GetInt("numAirplanesToLand"));
    Click(eight);
    EXPECT_EQ(Menu().selectedLevel, 8);
    EXPECT_EQ(five.GetState(), cWindowButton::Normal);
    EXPECT_EQ(eight.GetState(), cWindowButton::Selected);
    // Choosing a level or moving the choice does not start anything.
    EXPECT_TRUE(spy.started.empty());

    // A second click on the chosen level asks the game to start it. It also marks the level opened
    // and saves, as the store reloaded below confirms.
    Click(eight);
    EXPECT_EQ(spy.started, (std::vector<uint8_t>{8}));
    EXPECT_NE(profile.levelsOpened & (1u << 8), 0u);
    cProfileStore saved;
    saved.SetSaveFolder(g_saveFolder);
    saved.Load();
    ASSERT_EQ(saved.ProfileCount(), 1);
    EXPECT_NE(saved.Profiles()[0].levelsOpened & (1u << 8), 0u);
}

TEST_F(MenuTest, ALevelThatCannotBeFlownRecordsNothing)
{
    Profile& profile = AddProfile("Pilot");
    Menu().ShowMap();
    // The spy now refuses every level, as the game does with a level file it cannot fly.
    spy.flyable = false;
    Click(*Menu().levelButtons[5]);
    Click(*Menu().levelButtons[5]);
    // The game is still asked once, but the map stays and the refused start neither marks the
    // level opened nor writes a save file.
    EXPECT_EQ(spy.started, (std::vector<uint8_t>{5}));
    EXPECT_TRUE(Visible(cMenu::kMapScreen));
    EXPECT_EQ(profile.levelsOpened, 0u);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(MenuTest, TheLevelNoticeShowsOnceAfterTheFirstPerfectLevel)
{
    Profile& profile = AddProfile("Pilot");
    // Level 5 perfect with no tutorial seen yet is what makes the map raise the level notice.
    profile.levelsPerfect = 1u << 5;
    profile.levelsCompleted = 1u << 5;
    Menu().ShowMap();
    EXPECT_TRUE(Visible(cMenu::kMenuTutorialScreen));
    // While the notice is up, the map behind it is disabled.
    EXPECT_NE(Menu().Screen(cMenu::kMapScreen).flags & IWindowObject::Disabled, 0);
    EXPECT_EQ(Menu().perfectCount, 1);
    Click(Button(cMenu::kMenuTutorialScreen, 0));
    EXPECT_FALSE(Visible(cMenu::kMenuTutorialScreen));
    EXPECT_EQ(Menu().Screen(cMenu::kMapScreen).flags & IWindowObject::Disabled, 0);
    // A second visit to the map does not show the notice again.
    Menu().ShowMap();
    EXPECT_FALSE(Visible(cMenu::kMenuTutorialScreen));
}

TEST_F(MenuTest, CompletingTheDemoLevelsShowsTheEndOfDemoBoxOverTheMap)
{
    Profile& profile = AddProfile("Pilot");
    // The first pass lacks level 4 and must not end the demo; the second adds it and must.
    for (const uint32_t completed : {(1u << 5) | (1u << 8), (1u << 5) | (1u << 8) | (1u << 4)})
    {
        profile.levelsCompleted = completed;
        Menu().ShowMap();
        // CheckDemoEnd is called after ShowMap, as the box is raised over the map.
        Menu().CheckDemoEnd();
        const bool all = (completed & (1u << 4)) != 0;
        EXPECT_EQ(Visible(cMenu::kDemoEndScreen), all);
        EXPECT_EQ((Menu().Screen(cMenu::kMapScreen).flags & IWindowObject::Disabled) != 0, all);
    }
    Click(Button(cMenu::kDemoEndScreen, 0)); // OK
    EXPECT_FALSE(Visible(cMenu::kDemoEndScreen));
    EXPECT_TRUE(Visible(cMenu::kMapScreen));
    EXPECT_EQ(Menu().Screen(cMenu::kMapScreen).flags & IWindowObject::Disabled, 0);
}

// ---------------------------------------------------------------- leaving

TEST_F(MenuTest, EscapeOpensTheExitBoxAndYesQuits)
{
    AddProfile("Pilot");
    Menu().ShowMainMenu();
    // Escape on the main menu opens the exit box.
    testplayer::PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    ASSERT_EQ(Menu().exitBox->flags & IWindowObject::Hidden, 0);
    // No hides the box and gives input back to the main menu.
    Click(*Menu().exitBox->noButton);
    EXPECT_NE(Menu().exitBox->flags & IWindowObject::Hidden, 0);
    EXPECT_EQ(Menu().Screen(cMenu::kMainMenuScreen).flags & IWindowObject::Disabled, 0);

    // Main menu button 5 does not quit on its own; only the yes of the exit box it opens does.
    Click(Button(cMenu::kMainMenuScreen, 5));
    EXPECT_EQ(testplayer::quits, 0);
    Click(*Menu().exitBox->yesButton);
    EXPECT_EQ(testplayer::quits, 1);
}

// Escape is the way back a player sees: the box on top answers with its no, a screen with a Back, OK or
// Cancel takes it, and the difficulty screen, without such a button, goes back to the main menu.
TEST_F(MenuTest, EscapeTakesTheWayBackOfTheBoxOrScreenOnTop)
{
    Profile& profile = AddProfile("Pilot");
    const auto escape = [] { testplayer::PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); };
    // A screen takes input only when it is visible and not disabled behind a box.
    const auto takesInput = [](int screen)
    { return Visible(screen) && (Menu().Screen(screen).flags & IWindowObject::Disabled) == 0; };
    const auto hidden = [](const cWindowMessageBox& box) { return (box.flags & IWindowObject::Hidden) != 0; };
    struct Case
    {
        const char* what;
        std::function<void()> open;
        int backTo;
    };
    const Case cases[] = {
        {"options", [] { Menu().ShowOptions(); }, cMenu::kMainMenuScreen},
        {"hall of fame", [] { Menu().ShowHallOfFame(); }, cMenu::kMainMenuScreen},
        {"profiles", [] { Menu().ShowProfiles(); }, cMenu::kMainMenuScreen},
        {"difficulty", [] { Menu().ShowDifficulty(); }, cMenu::kMainMenuScreen},
        {"level map", [] { Menu().ShowMap(); }, cMenu::kMainMenuScreen},
        {"final win", [] { Menu().ShowFinalWin(); }, cMenu::kMainMenuScreen},
        {"level notice over the map",
         [&profile]
         {
             // The same condition as the level-notice test: first level perfect and no tutorial
             // seen.
             profile.levelsPerfect = 1u << progression::kFirstLevel;
             profile.tutorialsSeen = 0;
             Menu().ShowMap();
             ASSERT_TRUE(Visible(cMenu::kMenuTutorialScreen));
         },
         cMenu::kMapScreen},
        {"end of the demo over the map",
         [&profile]
         {
             // Completing every demo level is what makes CheckDemoEnd raise its box.
             profile.levelsCompleted = progression::kDemoLevels;
             Menu().ShowMap();
             Menu().CheckDemoEnd();
             ASSERT_TRUE(Visible(cMenu::kDemoEndScreen));
         },
         cMenu::kMapScreen},
        {"delete box",
         [hidden]
         {
             Menu().ShowProfiles();
             Click(Button(cMenu::kProfilesScreen, 1));
             ASSERT_FALSE(hidden(*Menu().deleteProfileBox));
         },
         cMenu::kProfilesScreen},
        {"exit box",
         [escape, hidden]
         {
             Menu().ShowMainMenu();
             escape();
             ASSERT_FALSE(hidden(*Menu().exitBox));
         },
         cMenu::kMainMenuScreen},
    };
    for (const Case& c : cases)
    {
        // Failures inside a case are labelled with its name.
        SCOPED_TRACE(c.what);
        c.open();
        escape();
        EXPECT_TRUE(takesInput(c.backTo));
        // After one escape exactly one screen, the expected one, is visible.
        for (int screen = 0; screen < cMenu::kScreenCount; ++screen)
        {
            EXPECT_EQ(Visible(screen), screen == c.backTo) << screen;
        }
        EXPECT_TRUE(hidden(*Menu().deleteProfileBox));
        EXPECT_TRUE(hidden(*Menu().exitBox));
    }
    // Only checked after all cases: the delete box closed by Escape must have left the profile in
    // place.
    EXPECT_EQ(g_profileStore.ProfileCount(), 1u) << "the delete box's no deletes nothing";
    EXPECT_EQ(testplayer::quits, 0) << "the exit box's no does not quit";
}

// The intro runs on the first update: the logo, then the profiles screen when nobody has played yet.
TEST_F(MenuTest, IntroEndsOnTheProfilesScreenWithTheCreateEntry)
{
    // The fixture ended the intro; setting it back to not run replays it on the next frame.
    Menu().introState = cMenu::kIntroNotRun;
    Frame();
    EXPECT_EQ(Menu().introState, cMenu::kIntroOver);
    EXPECT_EQ(Menu().logoSprite, nullptr);
    EXPECT_TRUE(Visible(cMenu::kProfilesScreen));
    // With no profiles, the first profile button serves as the create entry, shown.
    EXPECT_EQ(Menu().CreateEntry(), Menu().profileButtons[0]);
    EXPECT_EQ(Menu().CreateEntry()->flags & IWindowObject::Hidden, 0);
}

TEST_F(MenuTest, ClosingTheWindowDuringTheIntroStillQuits)
{
    Menu().introState = cMenu::kIntroNotRun;
    // The close request is queued before the intro's frame, so it arrives while the logo is held.
    testevents::Window(SDL_WINDOWEVENT_CLOSE);
    RunFrame(); // the close arrives while the logo is held
    int exitCode = -1;
    int passes = 0;
    // The loop runs until the main loop reports it is done. The cap of 100 passes turns a loop
    // that never ends into a failure instead of a hang.
    while (RunMainLoopPass(exitCode) && passes < 100)
    {
        ++passes;
    }
    EXPECT_LT(passes, 100);
    // Exit code 0: closing the window counts as a normal quit.
    EXPECT_EQ(exitCode, 0);
}

// ---------------------------------------------------------------- notices

// Notices wait their turn: one box at a time, a notice already waiting is not queued twice, and while a box
// is shown it alone takes the mouse, the keys and typed characters.
TEST_F(MenuTest, NoticesShowOneAtATimeAndTakeTheInputAlone)
{
    AddProfile("Pilot");
    Menu().ShowMainMenu();
    Menu().AddNotice(u"first", u"one");
    // The same notice again while the first waits is dropped, so only "second" stays waiting once
    // "first" is shown.
    Menu().AddNotice(u"first", u"one");
    Menu().AddNotice(u"second", u"two");
    Frame();
    ASSERT_TRUE(Menu().IsNoticeShown());
    EXPECT_EQ(Menu().shownNotice, (cMenu::sNotice{u"first", u"one"}));
    EXPECT_EQ(Menu().waitingNotices.size(), 1u);

    Click(Button(cMenu::kMainMenuScreen, 2)); // options, under the box's shadow: not taken
    EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
    testplayer::PressKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); // closes the box, opens no exit box
    EXPECT_NE(Menu().exitBox->flags & IWindowObject::Hidden, 0);
    // The next frame brings the waiting notice up in place of the closed one.
    Frame();
    ASSERT_TRUE(Menu().IsNoticeShown());
    EXPECT_EQ(Menu().shownNotice.text, u"second");
    Click(*Menu().noticeBox->Buttons()[0]);
    EXPECT_FALSE(Menu().IsNoticeShown());
    // With nothing left waiting, a further frame shows nothing.
    Frame();
    EXPECT_FALSE(Menu().IsNoticeShown());
    Click(Button(cMenu::kMainMenuScreen, 2));
    EXPECT_TRUE(Visible(cMenu::kOptionsScreen));
}

// A save file the game cannot use is told once, after the intro, naming the folder and the name it is kept
// under; the player's next save leaves the kept file alone, and the next start is quiet.
TEST_F(MenuTest, ADamagedSaveFileIsToldOnceAfterTheIntro)
{
    // The bytes are not a save the game can read.
    const std::string damaged = "AVSAVE? no, random bytes";
    std::ofstream(SaveFile(), std::ios::binary) << damaged;
    // Restart sits in the fixture, so a failed ASSERT inside it only returns from Restart;
    // HasFatalFailure stops the test here.
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Menu().IsNoticeShown()) << "not before the intro";
    Frame();
    ASSERT_TRUE(Menu().IsNoticeShown());
    const std::u16string highlight = Menu().shownNotice.highlight;
    // The damaged file is kept under a name that starts with this prefix; the rest of the name is
    // taken from the highlight.
    EXPECT_TRUE(highlight.starts_with(u"gamedata.dat.unreadable-"));
    const std::filesystem::path kept =
        SaveFile().parent_path() / std::string(highlight.begin(), highlight.end());
    // A long folder is shown broken over lines.
    const std::string saveFolder = SaveFile().parent_path().generic_string();
    std::u16string text = Menu().shownNotice.text;
    // Line breaks are removed first, since a long folder is shown broken over lines.
    std::erase(text, u'\n');
    EXPECT_NE(text.find(std::u16string(saveFolder.begin(), saveFolder.end())), std::u16string::npos)
        << saveFolder;
    Click(*Menu().noticeBox->Buttons()[0]);
    EXPECT_TRUE(Visible(cMenu::kProfilesScreen));

    Click(*Menu().CreateEntry());
    testplayer::Type("Pilot");
    Click(Button(cMenu::kProfilesScreen, 0)); // OK: saves
    EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
    // After the player's save, the kept file still holds the damaged bytes unchanged.
    std::ifstream in(kept, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);

    // The new save is readable, so this start shows no notice, and with a profile present the
    // intro ends on the main menu.
    Restart();
    ASSERT_FALSE(HasFatalFailure());
    Frame();
    EXPECT_FALSE(Menu().IsNoticeShown());
    EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
}

// A save that fails is told in the player's words, once per kind of failure, and the game goes on.
TEST_F(MenuTest, AFailedSaveIsToldOncePerKind)
{
    // A folder standing where the save file goes makes every save fail.
    std::filesystem::create_directory(SaveFile());
    AddProfile("Pilot");
    Menu().ShowProfiles();
    Click(Button(cMenu::kProfilesScreen, 0)); // OK: saves
    EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
    ASSERT_TRUE(Menu().IsNoticeShown());
    // The notice names the kind of failure in localized text.
    EXPECT_EQ(Menu().shownNotice.highlight, g_localization->GetText("saveFailureFolderInTheWay"));
    Click(*Menu().noticeBox->Buttons()[0]);
    Click(Button(cMenu::kMainMenuScreen, 2)); // options
    // A second save fails the same way; as that kind has been told already, no notice is shown or
    // queued.
    Click(Button(cMenu::kOptionsScreen, 0));  // OK: saves again
    EXPECT_TRUE(Visible(cMenu::kMainMenuScreen));
    EXPECT_FALSE(Menu().IsNoticeShown());
    EXPECT_TRUE(Menu().waitingNotices.empty());
}
