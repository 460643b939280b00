/*
 * Turns the executable's folder into an ordered list of places the game files may be, picks the
 * first candidate that holds all three subfolders, and words the error when none does. The caller
 * builds the list once and passes it to both lookups, so the message names exactly the folders
 * that were checked.
 */
#include "app/GameFolder.h"

#include "platform/portable/FileSystem.h"

#include <filesystem>

std::vector<std::string> GameFolderCandidates(const std::string& executableFolder)
{
    if (executableFolder.empty())
    {
        return {};
    }
    const std::filesystem::path own(executableFolder);
    // lexically_normal folds the ".." without touching the disk: from /usr/bin the second
    // candidate becomes /usr/share/aerovinta.
    return {own.string(), (own / ".." / "share" / "aerovinta").lexically_normal().string()};
}

std::optional<std::string> FindGameFolder(const std::vector<std::string>& candidates)
{
    for (const std::string& folder : candidates)
    {
        if (plat::FolderExists(folder + "/data") && plat::FolderExists(folder + "/textures") &&
            plat::FolderExists(folder + "/sound"))
        {
            return folder;
        }
    }
    return std::nullopt;
}

std::string MissingGameFolderMessage(const std::vector<std::string>& candidates)
{
    std::string message = "Aerovinta cannot find its game files (data/, textures/ and sound/).";
    if (candidates.empty())
    {
        return message + "\nThe folder of the executable is unknown.";
    }
    message += "\nLooked in:";
    for (const std::string& folder : candidates)
    {
        message += "\n  " + folder;
    }
    return message;
}
