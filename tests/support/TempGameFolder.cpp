/*
 * Builds the private game folder. It copies the built game's data files except the .dat ones,
 * links textures and sounds, makes a save folder and points APPDATA at it, and then makes the root
 * the working directory after remembering the earlier one.
 */
#include "support/TempGameFolder.h"

#include "data/LevelConfigResource.h"
#include "support/TestSystem.h"

#include <fstream>

TempGameFolder::TempGameFolder()
{
    namespace fs = std::filesystem;
    const fs::path game = AEROVINTA_GAME_DIR;
    fs::create_directories(root / "data");
    for (const auto& entry : fs::directory_iterator(game / "data"))
    {
        if (entry.path().extension() != ".dat")
        {
            fs::copy(entry.path(), root / "data" / entry.path().filename());
        }
    }
    LinkFolder(game / "textures", root / "textures");
    LinkFolder(game / "sound", root / "sound");
    fs::create_directories(root / "save");
    SetEnvironment("APPDATA", (root / "save").string());
    previous = fs::current_path();
    fs::current_path(root);
}

TempGameFolder::~TempGameFolder()
{
    // Leave the folder before it is removed.
    std::error_code error;
    // The destructor body runs before the cTempFolder member is destroyed, so the working
    // directory is restored before the folder is removed.
    std::filesystem::current_path(previous, error);
}

void TempGameFolder::WriteLevel(int index, const std::string& text) const
{
    const std::filesystem::path file = root / LevelFilePath(static_cast<unsigned>(index));
    std::error_code error;
    // Removing the .dat twin first, with a missing one ignored, leaves the new text as the only
    // file for that level.
    std::filesystem::remove(file.string() + ".dat", error);
    std::ofstream(file, std::ios::binary) << text;
}
