#include "platform/portable/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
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
// line on stderr and status 2, before any window opens.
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
}
