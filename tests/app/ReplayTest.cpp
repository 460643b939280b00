#include "app/Entry.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "core/Application.h"
#include "data/ConfigReader.h"
#include "data/Digest.h"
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
#include <fstream>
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

// The scripted session, recorded once beside a save file of another player for the tests that play it back.
struct sRecordedSession
{
    std::vector<uint8_t> recording;
    std::vector<uint8_t> save; // the save file it ended with
    sOutcome outcome;
};

const sRecordedSession& RecordedSession()
{
    static const sRecordedSession session = []
    {
        sRecordedSession recorded;
        TempGameFolder folder;
        WriteSave(folder.root / "save" / "Aerovinta", "Old");
        cReplayRecorder recorder;
        RunWith(recorder, folder.root / "session.replay", 1.0 / 30.0, 342, PlayAScriptedSession,
                recorded.outcome);
        EXPECT_EQ(recorder.Finish(), "");
        recorded.recording = FileBytes(folder.root / "session.replay");
        recorded.save = FileBytes(folder.root / "save" / "Aerovinta" / "gamedata.dat");
        return recorded;
    }();
    return session;
}

// Plays the recording back in the folder on another clock and a window of another size; returns the replay's
// one line of failure, empty when all went well.
std::string PlayBack(const TempGameFolder& folder, const std::vector<uint8_t>& recording, sOutcome& outcome)
{
    const fs::path file = folder.root / "session.replay";
    EXPECT_TRUE(plat::WriteWholeFile(file.string(), recording.data(), recording.size()));
    cReplayPlayer player;
    RunWith(player, file, 0.05, 300, RunToTheEnd, outcome);
    return player.Finish();
}
// The records of a start-up and nothing more: the seed, the language file, the save file (none), game.ini and
// the check of the state after start-up, as a recording in this folder holds them.
std::vector<sReplayRecord> RecordedStartUp(const fs::path& folder)
{
    cReplayRecorder recorder;
    sOutcome outcome;
    RunWith(
        recorder, folder / "start.replay", 0.05, 300,
        []
        {
            testevents::Window(SDL_WINDOWEVENT_CLOSE);
            return RunToTheEnd();
        },
        outcome);
    EXPECT_EQ(recorder.Finish(), "");
    cReplayReader reader;
    std::string error;
    EXPECT_TRUE(reader.Open(FileBytes(folder / "start.replay"), kVersion, error)) << error;
    std::vector<sReplayRecord> records(5);
    for (sReplayRecord& record : records)
    {
        EXPECT_TRUE(reader.Next(record));
    }
    const eReplayRecord kinds[] = {eReplayRecord::Seed, eReplayRecord::DataFile, eReplayRecord::SaveFile,
                                   eReplayRecord::DataFile, eReplayRecord::StateCheck};
    for (size_t i = 0; i < records.size(); ++i)
    {
        EXPECT_EQ(records[i].kind, kinds[i]) << i;
    }
    return records;
}
} // namespace

// A recorded session played back in a fresh start-up reproduces it exactly, though the replay runs on another
// clock, in a window of another size, beside another player's progress: the same airplanes to the last bit,
// the same scores and profiles, the same save file. The other player's save file is left alone.
TEST(ReplayTest, PlayedBackSessionEndsExactlyAsRecorded)
{
    const sRecordedSession& recorded = RecordedSession();
    ASSERT_FALSE(HasFailure());
    EXPECT_NE(recorded.outcome.store, std::vector<uint8_t>()) << "the session saved a profile";

    TempGameFolder folder;
    const fs::path playerSave = folder.root / "save" / "Aerovinta";
    WriteSave(playerSave, "Someone");
    const std::vector<uint8_t> playersOwnSave = FileBytes(playerSave / "gamedata.dat");
    sOutcome replayed;
    EXPECT_EQ(PlayBack(folder, recorded.recording, replayed), "");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(replayed.airplanes, recorded.outcome.airplanes);
    EXPECT_TRUE(replayed == recorded.outcome);
    EXPECT_EQ(FileBytes(playerSave / "replay" / "gamedata.dat"), recorded.save);
    EXPECT_EQ(FileBytes(playerSave / "gamedata.dat"), playersOwnSave);
}

// When the game asks for something other than what the recording holds next, or the recording ends first, or
// the game ends first, or the game reads other data, or its state after a frame is not the recorded one (as
// after an edited seed), the replay says so in one line and the game quits at once instead of playing on with
// made-up input.
TEST(ReplayTest, ReplayOutOfStepWithTheGameQuitsAndSaysWhere)
{
    std::vector<sReplayRecord> startUp;
    {
        TempGameFolder folder;
        startUp = RecordedStartUp(folder.root);
    }
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(startUp[1].dataFile, "data/language.lang");
    ASSERT_EQ(startUp[3].dataFile, "data/game.ini");
    auto record = [](eReplayRecord kind, uint32_t message = 0)
    {
        sReplayRecord r;
        r.kind = kind;
        r.message = message;
        return r;
    };
    auto changed = [&startUp](const std::function<void(std::vector<sReplayRecord>&)>& change)
    {
        std::vector<sReplayRecord> records = startUp;
        change(records);
        return records;
    };
    auto then = [&startUp](std::initializer_list<sReplayRecord> more)
    {
        std::vector<sReplayRecord> records = startUp;
        records.insert(records.end(), more);
        return records;
    };
    const std::string outOfStep = "went out of step with the game: ";
    const struct
    {
        const char* name;
        std::vector<sReplayRecord> records;
        std::string expected;
    } cases[] = {
        {"input where a message is asked for", then({record(eReplayRecord::Input)}),
         outOfStep + "the game asked for a window message where the recording holds the keyboard and mouse "
                     "(record 6 of 6)"},
        {"the recording ends before the game", then({record(eReplayRecord::NoMessage)}),
         outOfStep + "the game asked for a timer step after the end of the recording (record 6 of 6)"},
        {"the game ends before the recording",
         then({record(eReplayRecord::Message, plat::kMsgQuit), record(eReplayRecord::NoMessage)}),
         outOfStep + "the game ended before the recording did (record 6 of 7)"},
        {"other language texts", changed([](auto& records) { records[1].digest ^= 1; }),
         "was recorded with other game data: data/language.lang differs (record 2 of 5)"},
        {"another file read", changed([](auto& records) { records[3].dataFile = "data/other.ini"; }),
         outOfStep + "the game read data/game.ini where the recording read data/other.ini (record 4 of 5)"},
        {"an edited seed", changed([](auto& records) { ++records[0].seed; }),
         outOfStep + "the game's state after start-up differs from the recording's (record 5 of 5)"},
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
        EXPECT_EQ(player.Finish(), "'" + path + "' " + c.expected);
    }
}

// A session that flies a level, replayed against a level file that asks for one airplane more: the replay
// stops where the level is read and names the file.
TEST(ReplayTest, ReplayAgainstAnotherLevelFileNamesIt)
{
    const sRecordedSession& recorded = RecordedSession();
    ASSERT_FALSE(HasFailure());
    TempGameFolder folder;
    cConfigReader level;
    level.Load("data/level05.ini");
    ASSERT_TRUE(level.Text());
    const int planes = level.GetInt("numAirplanesToLand");
    folder.WriteLevel(5, "numAirplanesToLand = " + std::to_string(planes + 1) + "\n" + *level.Text());
    sOutcome replayed;
    const std::string failure = PlayBack(folder, recorded.recording, replayed);
    EXPECT_TRUE(failure.starts_with("'" + (folder.root / "session.replay").string() +
                                    "' was recorded with other game data: data/level05.ini differs (record "))
        << failure;
    EXPECT_EQ(std::count(failure.begin(), failure.end(), '\n'), 0);
}
