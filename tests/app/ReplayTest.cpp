#include "app/Entry.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "data/ReplaySample.h"
#include "game/Game.h"
#include "integration/MousePlayer.h"
#include "menu/Menu.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/portable/FileSystem.h"
#include "support/Player.h"
#include "support/TempGameFolder.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kVersion = "1.0.0";
constexpr int kFlightFrames = 600;

// What a game ended with: every airplane to the last bit, the level's scores and counts, the profiles and the
// hall of fame as the store holds them, and the random generator's next draw.
struct sOutcome
{
    std::vector<std::string> airplanes;
    uint32_t totalScore = 0;
    float errorPoints = 0.0f;
    int errorEvents = 0;
    int landedCount = 0;
    bool inGame = false;
    std::vector<uint8_t> store;
    int nextRandom = 0;

    bool operator==(const sOutcome&) const = default;
};

sOutcome Outcome()
{
    sOutcome outcome;
    for (const auto& airplane : g_game->airplanes)
    {
        char text[256];
        std::snprintf(text, sizeof text, "%s at %a %a heading %a speed %a altitude %a fuel %a state %d",
                      airplane->label.data(), airplane->position.x, airplane->position.y, airplane->heading,
                      airplane->speed, airplane->altitude, airplane->fuel, airplane->state);
        outcome.airplanes.push_back(text);
    }
    outcome.totalScore = g_game->totalScore;
    outcome.errorPoints = g_game->errorPoints;
    outcome.errorEvents = g_game->errorEvents;
    outcome.landedCount = g_game->landedCount;
    outcome.inGame = g_activeMode == g_game;
    outcome.store = g_profileStore.Serialise();
    outcome.nextRandom = std::rand();
    return outcome;
}

std::vector<uint8_t> FileBytes(const fs::path& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(plat::ReadWholeFile(path.string(), bytes)) << path;
    return bytes;
}

void WriteSave(const fs::path& folder, const char* profile)
{
    cProfileStore store;
    store.CreateProfile(profile);
    fs::create_directories(folder);
    const std::vector<uint8_t> bytes = store.Serialise();
    ASSERT_TRUE(plat::WriteWholeFile((folder / "gamedata.dat").string(), bytes.data(), bytes.size()));
}

// Runs the main loop until it quits; the outcome is taken before shut-down.
sOutcome RunToTheEnd()
{
    int exitCode = -1;
    while (RunMainLoopPass(exitCode))
    {
    }
    EXPECT_EQ(exitCode, 0);
    return Outcome();
}

// Starts the game with the replay on a simulated clock of the given step and a desktop of the given width,
// plays, takes the outcome and shuts down.
void RunWith(IReplay& replay, const fs::path& file, double counterStep, int desktopWidth,
             const std::function<sOutcome()>& play, sOutcome& outcome)
{
    std::string error;
    ASSERT_TRUE(replay.Open(file.string(), kVersion, error)) << error;
    plat::SetCounterStepForTesting(counterStep);
    plat::OverrideDesktopSizeForTesting({desktopWidth, desktopWidth * 9 / 16});
    g_replay = &replay;
    const bool started = StartUp();
    if (started)
    {
        outcome = play();
        ShutDown();
    }
    g_replay = nullptr;
    plat::OverrideDesktopSizeForTesting({0, 0});
    plat::SetCounterStepForTesting(0.0);
    ASSERT_TRUE(started);
}

// A player's session through the main loop's frames: a profile typed in beside the one already saved, Normal,
// level 5 started, the briefing and the hints clicked away, the game sped up with a key, an airplane steered
// by dragging its arrow; then the window is closed mid-flight.
sOutcome PlayAScriptedSession()
{
    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    testplayer::Frame(); // the intro, ending on the main menu of the saved profile
    EXPECT_TRUE(g_menu->IsVisible(cMenu::kMainMenuScreen));
    testplayer::Click(*g_menu->Screen(cMenu::kMainMenuScreen).Buttons()[4]); // profiles
    testplayer::Click(*g_menu->CreateEntry());
    testplayer::Type("Pilot");
    testplayer::Click(*g_menu->Screen(cMenu::kProfilesScreen).Buttons()[0]); // OK
    testplayer::Click(*g_menu->newGameButton);
    testplayer::Click(*g_menu->difficultyButtons[1]);
    testplayer::Click(*g_menu->levelButtons[5]);
    testplayer::Click(*g_menu->levelButtons[5]);
    EXPECT_EQ(g_activeMode, static_cast<IApplication*>(g_game));

    cGame& game = *g_game;
    cMousePlayer mouse(game);
    bool steered = false;
    for (int frame = 0; frame < kFlightFrames; ++frame)
    {
        if (!mouse.Busy() && game.IsWelcomeBoxVisible())
        {
            mouse.Click(*game.messageBox->okButton);
        }
        else if (!mouse.Busy() && game.IsScreenVisible(cGame::kTutorialScreen))
        {
            mouse.Click(*game.tutorialOkButton);
        }
        else if (!mouse.Busy() && !game.stopped && game.timeScale != 3.0f)
        {
            mouse.Type(SDL_SCANCODE_3);
        }
        else if (!mouse.Busy() && !game.stopped && !steered && !game.airplanes.empty())
        {
            mouse.SteerHeading(*game.airplanes[0], 200.0f, 400.0f);
            steered = true;
        }
        mouse.BeforeFrame();
        testplayer::Frame();
    }
    EXPECT_TRUE(steered);
    EXPECT_FALSE(game.airplanes.empty());
    testevents::Window(SDL_WINDOWEVENT_CLOSE);
    return RunToTheEnd();
}
} // namespace

// A recorded session played back in a fresh start-up reproduces it exactly, though the replay runs on another
// clock, in a window of another size, beside another player's progress: the same airplanes to the last bit,
// the same scores and profiles, the same save file. The other player's save file is left alone.
TEST(ReplayTest, PlayedBackSessionEndsExactlyAsRecorded)
{
    std::vector<uint8_t> recording;
    std::vector<uint8_t> recordedSave;
    sOutcome recorded;
    {
        TempGameFolder folder;
        WriteSave(folder.root / "save" / "Aerovinta", "Old");
        cReplayRecorder recorder;
        RunWith(recorder, folder.root / "session.replay", 1.0 / 30.0, 342, PlayAScriptedSession, recorded);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(recorder.Finish(), "");
        recording = FileBytes(folder.root / "session.replay");
        recordedSave = FileBytes(folder.root / "save" / "Aerovinta" / "gamedata.dat");
    }
    EXPECT_NE(recorded.store, std::vector<uint8_t>()) << "the session saved a profile";

    TempGameFolder folder;
    const fs::path playerSave = folder.root / "save" / "Aerovinta";
    WriteSave(playerSave, "Someone");
    const std::vector<uint8_t> playersOwnSave = FileBytes(playerSave / "gamedata.dat");
    ASSERT_TRUE(
        plat::WriteWholeFile((folder.root / "session.replay").string(), recording.data(), recording.size()));
    cReplayPlayer player;
    sOutcome replayed;
    RunWith(player, folder.root / "session.replay", 0.05, 300, RunToTheEnd, replayed);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(player.Finish(), "");
    EXPECT_EQ(replayed.airplanes, recorded.airplanes);
    EXPECT_TRUE(replayed == recorded);
    EXPECT_EQ(FileBytes(playerSave / "replay" / "gamedata.dat"), recordedSave);
    EXPECT_EQ(FileBytes(playerSave / "gamedata.dat"), playersOwnSave);
}

// When the game asks for something other than what the recording holds next, or the recording ends first, or
// the game ends first, the replay says so and the game quits at once instead of playing on with made-up
// input.
TEST(ReplayTest, ReplayOutOfStepWithTheGameQuitsAndSaysWhere)
{
    auto record = [](eReplayRecord kind, uint32_t message = 0)
    {
        sReplayRecord r;
        r.kind = kind;
        r.message = message;
        return r;
    };
    const sReplayRecord seed = record(eReplayRecord::Seed);
    const sReplayRecord noSave = record(eReplayRecord::SaveFile);
    const struct
    {
        const char* name;
        std::vector<sReplayRecord> records;
        const char* expected;
    } cases[] = {
        {"input where a message is asked for",
         {seed, noSave, record(eReplayRecord::Input)},
         "the game asked for a window message where the recording holds the keyboard and mouse (record 3 of "
         "3)"},
        {"the recording ends before the game",
         {seed, noSave, record(eReplayRecord::NoMessage)},
         "the game asked for a timer step after the end of the recording (record 3 of 3)"},
        {"the game ends before the recording",
         {seed, noSave, record(eReplayRecord::Message, plat::kMsgQuit), record(eReplayRecord::NoMessage)},
         "the game ended before the recording did (record 3 of 4)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempGameFolder folder;
        const std::vector<uint8_t> bytes = EncodeReplay(c.records, kVersion);
        const std::string path = (folder.root / "broken.replay").string();
        ASSERT_TRUE(plat::WriteWholeFile(path, bytes.data(), bytes.size()));
        cReplayPlayer player;
        std::string error;
        ASSERT_TRUE(player.Open(path, kVersion, error)) << error;
        RunGame(std::nullopt, &player);
        EXPECT_EQ(player.Finish(), "'" + path + "' went out of step with the game: " + c.expected);
    }
}
