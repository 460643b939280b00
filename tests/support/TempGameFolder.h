#pragma once

#include "support/TempFolder.h"

#include <filesystem>
#include <string>

// A private copy of the built game folder: the data files are copied (without their scrambled twins, which
// the game writes itself), textures and sounds are linked. While it lives, the working directory and the save
// folder base point into it, so a test never writes into the build's game folder or the source tree.
class TempGameFolder
{
public:
    TempGameFolder();
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    // Replaces data/levelNN.ini (and drops its twin, which the reader would prefer).
    void WriteLevel(int index, const std::string& text) const;

private:
    cTempFolder folder{"aerovinta-game"};
    std::filesystem::path previous;

public:
    const std::filesystem::path root{folder.path};
};
