#pragma once

#include "data/LevelConfigResource.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A private copy of the built game folder: the data files are copied (without their scrambled twins, which
// the game writes itself), textures and sounds are linked. While it lives, the working directory and the save
// folder base point into it, so a test never writes into the build's game folder or the source tree.
class TempGameFolder
{
public:
    TempGameFolder()
    {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "aerovinta-game-XXXXXX").string();
        root = mkdtemp(pattern.data());
        const fs::path game = AEROVINTA_GAME_DIR;
        fs::create_directories(root / "data");
        for (const auto& entry : fs::directory_iterator(game / "data"))
        {
            if (entry.path().extension() != ".dat")
            {
                fs::copy(entry.path(), root / "data" / entry.path().filename());
            }
        }
        fs::create_directory_symlink(game / "textures", root / "textures");
        fs::create_directory_symlink(game / "sound", root / "sound");
        fs::create_directories(root / "save");
        setenv("APPDATA", (root / "save").c_str(), 1);
        previous = fs::current_path();
        fs::current_path(root);
    }
    ~TempGameFolder()
    {
        std::error_code error;
        std::filesystem::current_path(previous, error);
        std::filesystem::remove_all(root, error);
    }
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    // Replaces data/levelNN.ini (and drops its twin, which the reader would prefer).
    void WriteLevel(int index, const std::string& text) const
    {
        const std::filesystem::path file = root / LevelFilePath(static_cast<unsigned>(index));
        std::error_code error;
        std::filesystem::remove(file.string() + ".dat", error);
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;

private:
    std::filesystem::path previous;
};
