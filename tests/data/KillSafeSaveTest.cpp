// A process killed at any moment while it saves must leave the old file or the new one, never a mix, a
// short file or a lost profile. A child saves in a loop and is killed with SIGKILL at random moments.
#include "data/ConfigReader.h"
#include "data/ProfileStore.h"
#include "platform/portable/FileSystem.h"
#include "support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr int kKills = 250;
// Kills go on past kKills until this many landed inside a write (a slow build spends less of each round
// writing), up to kMostKills.
constexpr int kLeastInsideAWrite = 3;
constexpr int kMostKills = 2000;

struct KillFigures
{
    int kills = 0;
    int midWrite = 0; // kills that left the temporary twin behind: the writer was inside a save
};

// Forks a child that runs `work` for ever and kills it at a random moment once it is in its loop, at least
// `kKills` times; after each kill `check` sees the files the child left.
KillFigures KillRepeatedly(const std::string& temporary, const std::function<void(int)>& work,
                           const std::function<void()>& check)
{
    std::mt19937 random(13);
    std::uniform_int_distribution<int> pause(0, 2000);
    KillFigures figures;
    for (int k = 0; (k < kKills || figures.midWrite < kLeastInsideAWrite) && k < kMostKills &&
                    !::testing::Test::HasFatalFailure();
         ++k)
    {
        int running[2];
        EXPECT_EQ(pipe(running), 0);
        const pid_t child = fork();
        if (child == 0)
        {
            work(0);
            // On a busy machine a child may not run for a while: the kill only counts once it saves.
            const char ready = 1;
            static_cast<void>(write(running[1], &ready, 1));
            for (int round = 1;; ++round)
            {
                work(round);
            }
        }
        EXPECT_GT(child, 0);
        char ready = 0;
        EXPECT_EQ(read(running[0], &ready, 1), 1);
        close(running[0]);
        close(running[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++figures.kills;
        figures.midWrite += plat::FileExists(temporary) ? 1 : 0;
        plat::RemoveFile(temporary);
        check();
    }
    std::cout << "[ figures  ] " << figures.kills << " kills, " << figures.midWrite << " inside a write\n";
    return figures;
}

cProfileStore StoreWithProfiles(const std::string& folder, int count)
{
    cProfileStore store;
    store.SetSaveFolder(folder);
    for (int i = 0; i < count; ++i)
    {
        store.CreateProfile("Player" + std::to_string(i));
        store.CurrentProfile()->bestScore[i % kLevelCount] = 1000u + i;
    }
    store.hallOfFame[0][0] = {{'K'}, static_cast<uint32_t>(count)};
    return store;
}
} // namespace

TEST(KillSafeSave, ProfileStoreKilledWhileSavingKeepsTheOldOrTheNewFile)
{
    cTempFolder folder;
    // Sizes apart, so a torn file shows up as a wrong length as well as wrong bytes.
    cProfileStore small = StoreWithProfiles(folder.path, 2);
    cProfileStore large = StoreWithProfiles(folder.path, static_cast<int>(kMaxProfileCount));
    const std::vector<uint8_t> smallBytes = small.Serialise();
    const std::vector<uint8_t> largeBytes = large.Serialise();
    ASSERT_TRUE(small.Save());

    const std::string file = "gamedata.dat";
    const KillFigures figures = KillRepeatedly(
        folder.File(file + ".tmp"), [&](int round) { (round % 2 == 0 ? large : small).Save(); },
        [&]
        {
            const std::vector<uint8_t> bytes = folder.Read(file);
            ASSERT_TRUE(bytes == smallBytes || bytes == largeBytes)
                << "torn save of " << bytes.size() << " bytes";
            cProfileStore loaded;
            loaded.SetSaveFolder(folder.path);
            loaded.Load();
            ASSERT_TRUE(loaded.ProfileCount() == 2 || loaded.ProfileCount() == kMaxProfileCount);
            EXPECT_TRUE(loaded.TakeNotices().empty()) << "the file loaded whole";
            EXPECT_EQ(NameOf(loaded.Profiles()[1].name), "Player1");
        });
    // Without kills inside a write the test would prove nothing; with a direct write of the file it fails.
    EXPECT_GE(figures.midWrite, kLeastInsideAWrite);
}

TEST(KillSafeSave, ConfigurationTwinKilledWhileWrittenIsWholeOrAbsent)
{
    // The twin is written whenever the plain file is read without one; a torn twin would be preferred to the
    // plain file on every later run. The child alternates the plain file and drops the twin each round so the
    // reader writes it again.
    cTempFolder folder;
    // Long enough that writing takes a good part of each round.
    const std::string plainA = "levelBackground = map_a\nplanes = 3\n" + std::string(60000, ' ') + "\n";
    const std::string plainB =
        "levelBackground = map_b\nplanes = 17\n// comment\n" + std::string(90000, '\n');
    std::vector<std::vector<uint8_t>> twins;
    for (const std::string* plain : {&plainA, &plainB})
    {
        cTempFolder scratch;
        scratch.Write("level.ini", *plain);
        cConfigReader().Load(scratch.File("level.ini"));
        twins.push_back(scratch.Read("level.ini.dat"));
        ASSERT_GT(twins.back().size(), plain->size());
    }

    const std::string name = folder.File("level.ini");
    folder.Write("level.ini", plainA);
    folder.Write("a.ini", plainA);
    folder.Write("b.ini", plainB);
    const KillFigures figures = KillRepeatedly(
        name + ".dat.tmp",
        [&](int round)
        {
            // The plain file is switched by a link and a rename: cheap, so most of each round is the
            // reader's.
            std::error_code error;
            std::filesystem::create_hard_link(folder.File(round % 2 == 0 ? "b.ini" : "a.ini"), name + ".next",
                                              error);
            std::filesystem::rename(name + ".next", name, error);
            plat::RemoveFile(name + ".dat");
            cConfigReader().Load(name);
        },
        [&]
        {
            if (plat::FileExists(name + ".dat"))
            {
                const std::vector<uint8_t> twin = folder.Read("level.ini.dat");
                ASSERT_TRUE(twin == twins[0] || twin == twins[1])
                    << "torn twin of " << twin.size() << " bytes";
            }
            cConfigReader reader;
            reader.Load(name);
            ASSERT_TRUE(reader.Text());
            const std::string background = reader.GetString("levelBackground");
            EXPECT_TRUE(background == "map_a" || background == "map_b") << background;
        });
    EXPECT_GE(figures.midWrite, kLeastInsideAWrite);
}
