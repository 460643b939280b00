/*
 * Installs the build with cmake --install into a fresh temporary prefix before each test, then
 * checks the result from outside, as a user would get it. The tests compare the installed game
 * folder with the built one and read the menu entry, icons and metainfo. They also start the
 * installed executable as a child process, with dummy SDL video and audio drivers and a save
 * folder inside the temporary folder. Runs that play are ended from outside: the predicate that
 * PlayOptions passes as quitWhen decides when the child is asked to quit.
 */
#include "support/ChildProcess.h"
#include "support/PngFile.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
// A fresh install of the build into a temporary prefix, removed afterwards.
class InstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The prefix lies inside the temporary folder; the install's output is printed only if it
        // fails.
        prefix = root / "prefix";
        const sChildResult install = RunChild(
            {AEROVINTA_CMAKE_COMMAND, "--install", AEROVINTA_BUILD_DIR, "--prefix", prefix.string()}, {});
        ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
        // elsewhere becomes the child's working folder, and save is where APPDATA points.
        fs::create_directories(root / "elsewhere");
        fs::create_directories(root / "save");
    }

    fs::path Executable() const { return prefix / "bin" / "aerovinta"; }

    // Headless, with the save folder in the temporary folder and a working folder that holds nothing.
    sChildOptions GameOptions() const
    {
        sChildOptions options;
        options.folder = (root / "elsewhere").string();
        // APPDATA is set so that the game's save folder lands under root/save, where PlayOptions
        // watches for it.
        options.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                               "APPDATA=" + (root / "save").string()};
        return options;
    }

    // Options that let the game start, run a moment and then ask it to quit. The save folder appears during
    // start-up, after the window system is up and listening for the quit signal.
    sChildOptions PlayOptions() const
    {
        sChildOptions options = GameOptions();
        const fs::path saveFolder = root / "save" / "Aerovinta";
        // The path is captured by value, so the predicate holds its own copy.
        options.quitWhen = [saveFolder] { return fs::is_directory(saveFolder); };
        return options;
    }

    cTempFolder folder{"aerovinta-install"};
    // Declared after folder, so folder is already constructed when root is initialised from its
    // path; swapping the two members would read a path not yet built.
    const fs::path root{folder.path};
    fs::path prefix;
};

std::string ReadText(const fs::path& path)
{
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string, which then fails the searches made on it.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files of a folder tree by their relative paths, with their sizes.
std::set<std::pair<std::string, uintmax_t>> Listing(const fs::path& folder)
{
    // A set of (path, size) pairs, so two listings compare equal only when they hold the same
    // files with the same sizes, in any order; folders themselves are left out.
    std::set<std::pair<std::string, uintmax_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        if (entry.is_regular_file())
        {
            files.insert({fs::relative(entry.path(), folder).string(), entry.file_size()});
        }
    }
    return files;
}

bool OnPath(const std::string& tool)
{
    const char* path = std::getenv("PATH");
    // A missing PATH is read as empty, so no tool is found.
    std::stringstream folders(path != nullptr ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':'))
    {
        // Empty entries are skipped. A tool counts only if a file of that name in one of the PATH
        // folders may be executed.
        if (!folder.empty() && access((fs::path(folder) / tool).c_str(), X_OK) == 0)
        {
            return true;
        }
    }
    return false;
}
} // namespace

TEST_F(InstallTest, InstallsTheGameFolderTheMenuEntryAndTheIcons)
{
    // The installed executable must exist and be executable.
    EXPECT_EQ(access(Executable().c_str(), X_OK), 0);

    // The game folder as built, less what the game writes itself and the build's stamps.
    const fs::path built = fs::path(AEROVINTA_BUILD_DIR) / "game";
    for (const char* part : {"data", "textures", "sound"})
    {
        SCOPED_TRACE(part);
        std::set<std::pair<std::string, uintmax_t>> expected;
        for (const auto& file : Listing(built / part))
        {
            const fs::path name(file.first);
            // Leaves out files with the .dat extension and files whose name starts with a dot.
            if (name.extension() != ".dat" && name.filename().string()[0] != '.')
            {
                expected.insert(file);
            }
        }
        // Equal sets mean nothing was installed that is extra, missing or of another size.
        EXPECT_EQ(Listing(prefix / "share" / "aerovinta" / part), expected);
    }
    // The named files are checked one by one as well, since two empty listings would also compare
    // equal.
    for (const char* file : {"data/language.lang", "data/game.ini", "data/level15.ini", "data/accid.ttf",
                             "data/accid-license.txt", "textures/icon.tga", "sound/music/menu.ogg"})
    {
        EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "aerovinta" / file)) << file;
    }

    const std::string entry = ReadText(prefix / "share" / "applications" / "aerovinta.desktop");
    // Exec must hold the quoted absolute path of the installed executable as a whole line.
    EXPECT_NE(entry.find("Exec=\"" + Executable().string() + "\"\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Categories=Game;Simulation;\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=aerovinta\n"), std::string::npos) << entry;

    for (const int size : {16, 24, 32, 48, 64, 128, 256})
    {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        sPngFile icon;
        // Each hicolor size folder must hold a square PNG of exactly that size, and four channels
        // means it carries alpha.
        ASSERT_TRUE(ReadPng((prefix / "share/icons/hicolor" / name / "apps/aerovinta.png").string(), icon))
            << name;
        EXPECT_EQ(icon.width, size);
        EXPECT_EQ(icon.height, size);
        EXPECT_EQ(icon.channels, 4) << name << " has no transparency";
    }

    const std::string metainfo = ReadText(prefix / "share/metainfo/org.aerovinta.Aerovinta.metainfo.xml");
    // The version macro is joined to the literal at compile time, so the metainfo must name this
    // build's release.
    EXPECT_NE(metainfo.find("<release version=\"" AEROVINTA_VERSION "\""), std::string::npos);
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">aerovinta.desktop</launchable>"),
              std::string::npos);
}

TEST_F(InstallTest, InstalledGameRunsFromAnotherFolderAndQuitsCleanly)
{
    const sChildResult run = RunChild({Executable().string()}, PlayOptions());
    // quitRequested false means the game ended before its save folder appeared, so it was never
    // asked to quit.
    ASSERT_TRUE(run.quitRequested) << "the game ended by itself: " << run.err;
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("Error!"), std::string::npos) << run.err;
    // It ran from the installed game folder, leaving the working folder alone.
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
}

TEST_F(InstallTest, WithoutItsFilesTheGameNamesTheFoldersItTriedAndExitsWith1)
{
    // A copy of the executable with no share folder beside it cannot reach the installed files.
    const fs::path stray = root / "stray" / "bin";
    fs::create_directories(stray);
    fs::copy_file(Executable(), stray / "aerovinta");

    const sChildResult run = RunChild({(stray / "aerovinta").string()}, GameOptions());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot find its game files"), std::string::npos) << run.err;
    // stderr must list each folder tried on its own line, indented by two spaces: the executable's
    // own folder, and share/aerovinta beside its bin folder.
    EXPECT_NE(run.err.find("\n  " + stray.string() + "\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("\n  " + (root / "stray" / "share" / "aerovinta").string()), std::string::npos)
        << run.err;
}

TEST_F(InstallTest, CommandLineOfTheRealExecutable)
{
    struct sCase
    {
        std::vector<std::string> arguments;
        int exitCode;
        std::string out;   // expected on stdout: the whole of it, or its start when it ends with "..."
        std::string error; // a part of the one line expected on stderr; empty for none
        bool plays;        // the game starts and must be asked to quit
    };
    const char* const kUsage =
        "Usage: aerovinta [--windowed | --fullscreen] [--record FILE | --replay FILE]\n...";
    // Usage errors exit with 2, while --help and --version exit with 0. --help still prints the
    // usage when --windowed comes before it.
    const sCase cases[] = {
        {{"--help"}, 0, kUsage, "", false},
        {{"-h"}, 0, kUsage, "", false},
        {{"--version"}, 0, "Aerovinta " AEROVINTA_VERSION "\n", "", false},
        {{"--windowed", "--help"}, 0, "Usage: ...", "", false},
        {{"--frobnicate"}, 2, "", "unknown option '--frobnicate'", false},
        {{"-x"}, 2, "", "unknown option '-x'", false},
        {{"level3"}, 2, "", "unexpected argument 'level3'", false},
        {{"--windowed", "--fullscreen"}, 2, "", "exclude each other", false},
        {{"--windowed"}, 0, "", "", true},
        {{"--fullscreen"}, 0, "", "", true},
    };
    for (const sCase& c : cases)
    {
        std::string label;
        for (const std::string& argument : c.arguments)
        {
            label += argument + " ";
        }
        SCOPED_TRACE(label);
        std::vector<std::string> command = {Executable().string()};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        // The save folder is removed before each run, so a playing case waits for its own run to
        // create it rather than finding the one left by the previous run.
        fs::remove_all(root / "save" / "Aerovinta");

        const sChildResult run = RunChild(command, c.plays ? PlayOptions() : GameOptions());
        // Cases that do not play must end by themselves, without being asked to quit.
        EXPECT_EQ(run.quitRequested, c.plays);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // A trailing "..." turns the check into a prefix match; apart from that, playing cases
        // leave stdout unchecked.
        if (c.out.ends_with("..."))
        {
            EXPECT_TRUE(run.out.starts_with(c.out.substr(0, c.out.size() - 3))) << run.out;
        }
        else if (!c.plays)
        {
            EXPECT_EQ(run.out, c.out);
        }
        if (c.error.empty())
        {
            // With no error expected, stderr must not contain the "aerovinta:" message prefix.
            EXPECT_EQ(run.err.find("aerovinta:"), std::string::npos) << run.err;
        }
        else
        {
            EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
            // An error case must print exactly one line on stderr.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        }
    }
}

TEST_F(InstallTest, MenuEntryAndMetainfoPassTheirValidators)
{
    if (!OnPath("desktop-file-validate") || !OnPath("appstreamcli"))
    {
        GTEST_SKIP()
            << "desktop-file-validate or appstreamcli is not installed (scripts/setup.sh installs them)";
    }
    // Running the tools through /usr/bin/env finds them on PATH, the same way OnPath looked for
    // them.
    const sChildResult entry = RunChild(
        {"/usr/bin/env", "desktop-file-validate", (prefix / "share/applications/aerovinta.desktop").string()},
        {});
    EXPECT_EQ(entry.exitCode, 0) << entry.out << entry.err;
    // The menu-entry validator must print nothing at all, so warnings fail the test as well; for
    // the metainfo only the exit code counts.
    EXPECT_EQ(entry.out + entry.err, "");
    // --no-net keeps appstreamcli from making network checks.
    const sChildResult metainfo =
        RunChild({"/usr/bin/env", "appstreamcli", "validate", "--no-net",
                  (prefix / "share/metainfo/org.aerovinta.Aerovinta.metainfo.xml").string()},
                 {});
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.out << metainfo.err;
}
