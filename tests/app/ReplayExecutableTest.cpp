#include "data/Digest.h"
#include "platform/portable/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"
#include "support/TempGameFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace
{
std::vector<uint8_t> FileBytes(const fs::path& path)
{
    std::vector<uint8_t> bytes;
    plat::ReadWholeFile(path.string(), bytes);
    return bytes;
}
} // namespace

// The real executable, started from another folder with the file named relative to it: a recorded run plays
// back and both end with status 0; a missing or damaged replay or a recording that cannot be created is one
// line on stderr and status 2, before any window opens; a replay with an edited seed, or against other game
// data, stops with one line and status 2.
TEST(ReplayTest, CommandLineRecordsAndReplaysWithTheRealExecutable)
{
    const std::string executable = AEROVINTA_GAME_DIR "/aerovinta";
    const cTempFolder folder("aerovinta-replay");
    const fs::path root = folder.path;
    auto options = [&root](const char* save)
    {
        sChildOptions o;
        o.folder = root.string();
        o.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                         "APPDATA=" + (root / save).string()};
        return o;
    };

    sChildOptions recordOptions = options("recorded");
    recordOptions.quitWhen = [&root] { return fs::is_directory(root / "recorded" / "Aerovinta"); };
    recordOptions.settle = std::chrono::milliseconds(0);
    const sChildResult recorded = RunChild({executable, "--record", "run.replay"}, recordOptions);
    EXPECT_EQ(recorded.exitCode, 0) << recorded.err;
    const sChildResult replayed = RunChild({executable, "--replay", "run.replay"}, options("replayed"));
    EXPECT_FALSE(replayed.quitRequested);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.err.find("aerovinta:"), std::string::npos) << replayed.err;
    EXPECT_TRUE(fs::is_directory(root / "replayed" / "Aerovinta" / "replay"));

    const std::vector<uint8_t> whole = FileBytes(root / "run.replay");
    ASSERT_TRUE(plat::WriteWholeFile((root / "short.replay").string(), whole.data(), whole.size() / 2));
    const struct
    {
        const char* option;
        const char* file;
        const char* expected;
    } failures[] = {
        {"--replay", "absent.replay", "aerovinta: cannot read the replay 'absent.replay': "},
        {"--replay", "short.replay",
         "aerovinta: 'short.replay' ends early: the recording is incomplete or damaged\n"},
        {"--record", "absent/run.replay", "aerovinta: cannot create the recording 'absent/run.replay': "},
    };
    for (const auto& failure : failures)
    {
        const sChildResult run = RunChild({executable, failure.option, failure.file}, options("failed"));
        EXPECT_EQ(run.exitCode, 2) << failure.file;
        EXPECT_TRUE(run.err.starts_with(failure.expected)) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(root / "failed")) << "no game was started";
    }

    // The recording with another seed and its checksum made to match: the game's state after start-up is not
    // the recorded one.
    std::vector<uint8_t> reseeded = whole;
    const size_t seedAt = 8 + 4 + 1 + reseeded[12] + 1;
    ++reseeded[seedAt];
    cDigest checksum;
    checksum.Add(reseeded.data(), reseeded.size() - 8);
    for (size_t i = 0; i < 8; ++i)
    {
        reseeded[reseeded.size() - 8 + i] = static_cast<uint8_t>(checksum.Value() >> (8 * i));
    }
    ASSERT_TRUE(plat::WriteWholeFile((root / "reseeded.replay").string(), reseeded.data(), reseeded.size()));
    // The executable in a game folder of its own, whose game.ini then gets one value more.
    TempGameFolder game;
    fs::copy_file(executable, game.root / "aerovinta");
    fs::remove(game.root / "data" / "game.ini.dat");
    std::ofstream(game.root / "data" / "game.ini", std::ios::app) << "\nunusedTuning = 1\n";
    const struct
    {
        std::string executable;
        const char* file;
        const char* expected;
    } stops[] = {
        {executable, "reseeded.replay",
         "aerovinta: 'reseeded.replay' went out of step with the game: the game's state after start-up "
         "differs "
         "from the recording's (record 5 of "},
        {(game.root / "aerovinta").string(), "run.replay",
         "aerovinta: 'run.replay' was recorded with other game data: data/game.ini differs (record 4 of "},
    };
    for (const auto& stop : stops)
    {
        const sChildResult run = RunChild({stop.executable, "--replay", stop.file}, options("stopped"));
        EXPECT_EQ(run.exitCode, 2) << stop.file;
        EXPECT_TRUE(run.err.starts_with(stop.expected)) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}
