// Records the games of this folder: whole sessions played headless in one process by scripted players through
// the main loop, each written with --record's recorder together with the save file it ends with. The replay
// test plays every recording back with the real executable and holds its save file against the one kept here,
// so any change of behaviour shows as a recording that no longer replays to the same end.
//
//   record_games <folder> [name ...]    records every game, or the named ones, into <folder>
//
// A game that starts from another's end is recorded after it. Re-record when a change of the game's rules,
// data or recording format is meant, and say so in the commit.

#include "app/Entry.h"
#include "app/ReplayRecorder.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "game/model/Progression.h"
#include "gfx/Renderer.h"
#include "integration/Flight.h"
#include "menu/Menu.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/portable/FileSystem.h"
#include "support/Player.h"
#include "support/TempGameFolder.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Every recording starts the random generator here, so a re-recording of unchanged code gives the same file.
constexpr unsigned kSeed = 20261213;
// The clock of a recording: what a replay feeds the game back, whatever the machine that replays it.
constexpr double kFrame = 1.0 / 30.0;
// A small window keeps the recording's own frames cheap; the pointer goes through the scaling.
constexpr int kWindowWidth = 342;
constexpr int kMaxLevelFrames = 60 * 60 * 30;

class cSeededRecorder : public cReplayRecorder
{
public:
    unsigned Seed(unsigned) override { return cReplayRecorder::Seed(kSeed); }
};

void Require(bool condition, const char* what)
{
    if (!condition)
    {
        throw std::runtime_error(what);
    }
}

cMenu& Menu()
{
    return *g_menu;
}
cGame& Game()
{
    return *g_game;
}

cWindowButton& Button(int screen, size_t index)
{
    return *Menu().Screen(screen).Buttons()[index];
}

// The menu tutorial's level notice may open over the map after a perfect level; its OK closes it.
void CloseLevelNotice()
{
    if (Menu().IsVisible(cMenu::kMenuTutorialScreen))
    {
        testplayer::Click(Button(cMenu::kMenuTutorialScreen, 0));
    }
}

// Flies the running level with the mouse until it is won or lost, then lets a loss screen come up; true when
// won.
bool Fly(cAutopilot::Skill skill)
{
    FlyRunningLevel(Game(), skill, kMaxLevelFrames);
    // A loss screen comes up after a short delay.
    for (int frame = 0; frame < 300 && Game().pendingScreenDelay > 0.0f; ++frame)
    {
        testplayer::Frame();
    }
    return Game().won;
}

void StartFromMap(uint8_t level)
{
    Require(Menu().IsVisible(cMenu::kMapScreen), "the map is showing");
    testplayer::Click(*Menu().levelButtons[level]);
    testplayer::Click(*Menu().levelButtons[level]);
    Require(g_activeMode == g_game, "the level started");
}

// Flies the level from the map with the careful pilot, restarting it from its loss screen until it is won,
// then leaves through the win screen and the summary back to the map.
void WinFromMap(uint8_t level)
{
    StartFromMap(level);
    for (int attempt = 0; !Fly(cAutopilot::Skill::Careful); ++attempt)
    {
        Require(attempt < 5, "the careful pilot wins within five attempts");
        const int loss =
            Game().IsScreenVisible(cGame::kCrashScreen) ? cGame::kCrashScreen : cGame::kErrorPointsScreen;
        testplayer::Click(*Game().screens[static_cast<size_t>(loss)]->Buttons()[0]); // restart
    }
    testplayer::Click(*Game().screens[cGame::kWinScreen]->Buttons()[0]);
    cWindowButton& ok = *Game().screens[cGame::kSummaryScreen]->Buttons()[0];
    testplayer::Click(ok); // shows every line at once
    testplayer::Click(ok); // leaves for the map
    Require(Menu().IsVisible(cMenu::kMapScreen), "back on the map after the summary");
    CloseLevelNotice();
}

// The first start: the intro, a profile typed in, Normal chosen, the first airport won.
void FirstStartThroughTheFirstAirport()
{
    testplayer::Frame();
    Require(Menu().IsVisible(cMenu::kProfilesScreen), "the first start opens the profiles");
    testplayer::Click(*Menu().CreateEntry());
    testplayer::Type("Pilot");
    testplayer::Click(Button(cMenu::kProfilesScreen, 0));
    testplayer::Click(*Menu().newGameButton);
    testplayer::Click(*Menu().difficultyButtons[1]);
    WinFromMap(progression::kFirstLevel);
}

// The same player comes back, continues to the map and wins the other two airports of the demo.
void TheOtherTwoAirports()
{
    testplayer::Frame();
    Require(Menu().IsVisible(cMenu::kMainMenuScreen), "a returning player sees the main menu");
    testplayer::Click(*Menu().continueButton);
    WinFromMap(progression::kSecondLevel);
    WinFromMap(progression::kThirdLevel);
    Require(Menu().IsVisible(cMenu::kDemoEndScreen), "the end of the demo shows");
    testplayer::Click(Button(cMenu::kDemoEndScreen, 0));
}

// A newcomer's flight at the first airport, lost, and back to the menu from the loss screen.
void ALostLevel()
{
    testplayer::Frame();
    testplayer::Click(*Menu().continueButton);
    StartFromMap(progression::kFirstLevel);
    Require(!Fly(cAutopilot::Skill::Careless), "the careless pilot loses");
    const int loss =
        Game().IsScreenVisible(cGame::kCrashScreen) ? cGame::kCrashScreen : cGame::kErrorPointsScreen;
    testplayer::Click(*Game().screens[static_cast<size_t>(loss)]->Buttons()[1]); // to the menu
    Require(g_activeMode == static_cast<IApplication*>(g_menu), "back in the menu");
}

// Presses a button that ends the game: the quit it posts is left for the main loop, which stops there, as the
// replayed game will.
void PressToQuit(cWindowButton& button)
{
    const cRenderer* renderer = cRenderer::GetInstance();
    const int x =
        static_cast<int>((button.x + static_cast<float>(button.GetWidth()) / 2.0f) * renderer->GetScale());
    const int y =
        static_cast<int>((button.y + static_cast<float>(button.GetHeight()) / 2.0f) * renderer->GetScale());
    testevents::MouseMove(x + renderer->GetViewportX(), y + renderer->GetViewportY(), 1, 1);
    testplayer::Frame();
    testevents::MouseButton(SDL_BUTTON_LEFT, true);
    testplayer::Frame();
}

// Every menu screen: options changed and applied, the hall of fame leafed through, a second profile created,
// chosen and deleted again, the exit box answered no, then yes.
void TheMenuScreens()
{
    testplayer::Frame();
    testplayer::Click(Button(cMenu::kMainMenuScreen, 2)); // options
    testplayer::Click(Button(cMenu::kOptionsScreen, 1));  // music down
    testplayer::Click(Button(cMenu::kOptionsScreen, 4));  // effects up
    testplayer::Click(*Menu().unitButtons[1]);
    testplayer::Click(Button(cMenu::kOptionsScreen, 0));  // OK
    testplayer::Click(Button(cMenu::kMainMenuScreen, 3)); // hall of fame
    for (int page = 0; page < 3; ++page)
    {
        testplayer::Click(Button(cMenu::kHallOfFameScreen, 2));
    }
    testplayer::Click(Button(cMenu::kHallOfFameScreen, 1));
    testplayer::Click(Button(cMenu::kHallOfFameScreen, 0));
    testplayer::Click(Button(cMenu::kMainMenuScreen, 4)); // profiles
    testplayer::Click(*Menu().CreateEntry());
    testplayer::Type("Second");
    testplayer::PressKey(SDL_SCANCODE_RETURN, SDLK_RETURN);
    testplayer::Click(*Menu().profileButtons[1]);
    testplayer::Click(Button(cMenu::kProfilesScreen, 1)); // delete
    testplayer::Click(*Menu().deleteProfileBox->yesButton);
    testplayer::Click(*Menu().profileButtons[0]);
    testplayer::Click(Button(cMenu::kProfilesScreen, 0)); // OK
    Require(Menu().IsVisible(cMenu::kMainMenuScreen), "back in the main menu");
    testplayer::Click(Button(cMenu::kMainMenuScreen, 5)); // exit
    testplayer::Click(*Menu().exitBox->noButton);
    testplayer::Click(Button(cMenu::kMainMenuScreen, 5));
    PressToQuit(*Menu().exitBox->yesButton);
}

struct sGame
{
    const char* name;
    // The game whose end this one starts from; none for an empty save folder.
    const char* startsFrom;
    std::function<void()> play;
    // The game quits by itself; the others end with the window closed.
    bool quits = false;
};

const std::vector<sGame>& Games()
{
    static const std::vector<sGame> games = {
        {"first-start", nullptr, FirstStartThroughTheFirstAirport},
        {"demo-airports", "first-start", TheOtherTwoAirports},
        {"lost-level", "first-start", ALostLevel},
        {"menu-screens", "demo-airports", TheMenuScreens, true},
    };
    return games;
}

fs::path SaveFileOf(const fs::path& folder, const std::string& name)
{
    return folder / (name + ".gamedata.dat");
}

// Plays one game into <folder>/<name>.replay and keeps the save file it ends with beside it.
void Record(const sGame& game, const fs::path& folder)
{
    TempGameFolder gameFolder;
    const fs::path saveFolder = gameFolder.root / "save" / "Aerovinta";
    fs::create_directories(saveFolder);
    if (game.startsFrom != nullptr)
    {
        fs::copy_file(SaveFileOf(folder, game.startsFrom), saveFolder / "gamedata.dat");
    }

    cSeededRecorder recorder;
    std::string error;
    Require(recorder.Open((folder / (std::string(game.name) + ".replay")).string(), AEROVINTA_VERSION, error),
            error.c_str());
    plat::SetCounterStepForTesting(kFrame);
    plat::OverrideDesktopSizeForTesting({kWindowWidth, kWindowWidth * 9 / 16});
    g_replay = &recorder;
    Require(StartUp(), "the game starts");
    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    game.play();
    if (!game.quits)
    {
        testevents::Window(SDL_WINDOWEVENT_CLOSE);
    }
    int exitCode = 0;
    while (RunMainLoopPass(exitCode))
    {
    }
    ShutDown();
    g_replay = nullptr;
    plat::OverrideDesktopSizeForTesting({0, 0});
    plat::SetCounterStepForTesting(0.0);
    const std::string failure = recorder.Finish();
    Require(failure.empty(), failure.c_str());
    fs::copy_file(saveFolder / "gamedata.dat", SaveFileOf(folder, game.name),
                  fs::copy_options::overwrite_existing);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: record_games <folder> [name ...]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path folder = fs::absolute(argv[1]);
    const std::vector<std::string> names(argv + 2, argv + argc);
    for (const sGame& game : Games())
    {
        if (!names.empty() && std::find(names.begin(), names.end(), game.name) == names.end())
        {
            continue;
        }
        std::printf("recording %s\n", game.name);
        std::fflush(stdout);
        try
        {
            Record(game, folder);
        }
        catch (const std::exception& failure)
        {
            std::fprintf(stderr, "record_games: %s: %s\n", game.name, failure.what());
            return 1;
        }
    }
    return 0;
}
