#pragma once

#include "data/LevelConfigResource.h"
#include "support/TestSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A private copy of the built game folder: the data files are copied (without their scrambled twins, which
// the game writes itself), textures and sounds are linked. While it lives, the working directory and the save
// folder base point into it, so a test never writes into the build's game folder or the source tree.
class TempGameFolder
{
public:
    TempGameFolder()
    {
        namespace fs = std::filesystem;
        root = MakeTempFolder("aerovinta-game");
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
