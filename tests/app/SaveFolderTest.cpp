#include "platform/portable/FileSystem.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Sets or removes an environment variable for the life of the object, then puts the old value back.
class cEnvironmentValue
{
public:
    cEnvironmentValue(const char* name_, const std::optional<std::string>& value) : name(name_)
    {
        if (const char* old = std::getenv(name))
        {
            previous = old;
        }
        Set(value);
    }
    ~cEnvironmentValue() { Set(previous); }
    cEnvironmentValue(const cEnvironmentValue&) = delete;
    cEnvironmentValue& operator=(const cEnvironmentValue&) = delete;

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
        {
            setenv(name, value->c_str(), 1);
        }
        else
        {
            unsetenv(name);
        }
    }

    const char* name;
    std::optional<std::string> previous;
};
} // namespace

// APPDATA first, then XDG_DATA_HOME, then HOME/.local/share; as the XDG base-directory rules say, an empty
// value or a relative path is ignored (it would put the saves in the game folder, or at the root).
TEST(SaveFolder, BaseFollowsTheXdgRules)
{
    using Value = std::optional<std::string>;
    const Value unset;
    const struct
    {
        Value appData, dataHome, home;
        Value base;
    } cases[] = {
        {"/users/ann/AppData", "/xdg", "/home/ann", "/users/ann/AppData"},
        {unset, "/xdg", "/home/ann", "/xdg"},
        {"", "/xdg", "/home/ann", "/xdg"},
        {"AppData", "/xdg", "/home/ann", "/xdg"},
        {unset, unset, "/home/ann", "/home/ann/.local/share"},
        {unset, "", "/home/ann", "/home/ann/.local/share"},
        {unset, "relative/data", "/home/ann", "/home/ann/.local/share"},
        {unset, "./data", "/home/ann", "/home/ann/.local/share"},
        {unset, unset, unset, unset},
        {unset, unset, "", unset},
        {unset, "data", "home", unset},
    };
    for (const auto& c : cases)
    {
        const cEnvironmentValue appData("APPDATA", c.appData);
        const cEnvironmentValue dataHome("XDG_DATA_HOME", c.dataHome);
        const cEnvironmentValue home("HOME", c.home);
        EXPECT_EQ(plat::SaveFolderBase(), c.base)
            << "APPDATA " << c.appData.value_or("(unset)") << ", XDG_DATA_HOME "
            << c.dataHome.value_or("(unset)") << ", HOME " << c.home.value_or("(unset)");
    }
}

// The real executable with a save folder that cannot be made (a file stands where a folder should be): the
// message names the folder and the reason, and the game runs on without writing anything.
TEST(SaveFolder, AFolderThatCannotBeMadeIsNamed)
{
    const cTempFolder folder("aerovinta-nofolder");
    const fs::path root = folder.path;
    std::ofstream(root / "file") << "not a folder";
    sChildOptions options;
    options.folder = root.string();
    options.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                           "APPDATA=" + (root / "file").string()};
    options.quitWhen = [] { return true; };
    options.settle = std::chrono::milliseconds(1500);
    const sChildResult run = RunChild({AEROVINTA_GAME_DIR "/aerovinta"}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string expected = "Error! Unable to create the save folder " +
                                 (root / "file" / "Aerovinta").string() + " (Not a directory).";
    EXPECT_NE(run.err.find(expected), std::string::npos) << run.err;
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1) << "nothing written";
}
