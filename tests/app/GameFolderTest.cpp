/*
 * Checks the game-folder lookup. The candidates for an executable in bin are bin itself, then
 * share/aerovinta beside it. FindGameFolder picks the first candidate that holds data, textures
 * and sound, and the failure message lists every candidate.
 */
#include "app/GameFolder.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// The executable's own folder wins when it holds the game; a folder missing any part does not count.
TEST(GameFolderTest, OwnFolderFirstThenTheSharedOneAndOnlyWhenComplete)
{
    const cTempFolder folder("aerovinta-folders");
    const fs::path root = folder.path;
    const fs::path bin = root / "bin";
    const fs::path share = root / "share" / "aerovinta";
    const std::vector<std::string> candidates = GameFolderCandidates(bin.string());
    // The shared folder is root/share/aerovinta, one level above bin.
    ASSERT_EQ(candidates, (std::vector<std::string>{bin.string(), share.string()}));

    struct sCase
    {
        std::vector<const char*> ownParts;
        std::vector<const char*> sharedParts;
        std::optional<std::string> found;
    };
    const sCase cases[] = {
        {{"data", "textures", "sound"}, {"data", "textures", "sound"}, bin.string()},
        {{"data", "textures"}, {"data", "textures", "sound"}, share.string()},
        {{}, {"data", "textures", "sound"}, share.string()},
        {{"data", "textures", "sound"}, {}, bin.string()},
        {{"data"}, {"textures", "sound"}, std::nullopt},
    };
    for (const sCase& c : cases)
    {
        // Both folders are wiped for each case. bin is then recreated even when it gets no parts,
        // so an existing but incomplete folder is tested, not just a missing one.
        fs::remove_all(bin);
        fs::remove_all(share);
        fs::create_directories(bin);
        for (const char* part : c.ownParts)
        {
            fs::create_directories(bin / part);
        }
        for (const char* part : c.sharedParts)
        {
            fs::create_directories(share / part);
        }
        EXPECT_EQ(FindGameFolder(candidates), c.found);
    }

    const std::string message = MissingGameFolderMessage(candidates);
    // Each candidate must stand on its own line, indented two spaces, in candidate order.
    EXPECT_NE(message.find("\n  " + bin.string() + "\n  " + share.string()), std::string::npos) << message;
}
