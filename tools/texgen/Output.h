#pragma once

#include "Draw.h"
#include "gfx/TextureTable.h"

#include <string>

namespace texgen
{
// The generator paints the game's own table of textures and rectangles.
using namespace ::atlas;

// Where painted textures go: the game's texture folder, and optionally a preview folder that receives each
// texture as PNG plus a copy with the table's rectangles outlined and labelled.
class cOutput
{
public:
    cOutput(std::string textureFolder, std::string previewFolder);

    // Writes the canvas as the table's file of that name; the canvas must have the table's size.
    void Write(const char* file, const cCanvas& canvas);
    // Writes a picture the table does not list (a sample), under its own name.
    void WriteExtra(const std::string& file, const cCanvas& canvas);
    bool Failed() const { return failed; }
    // Where previews go; empty when none are wanted.
    const std::string& PreviewFolder() const { return previewFolder; }

private:
    void WritePreview(const std::string& stem, const cCanvas& canvas, const cTextureEntry* texture);

    std::string textureFolder;
    std::string previewFolder;
    bool failed = false;
};

// The table entry of a file; aborts the generator when the file is not in the table.
const cTextureEntry& TextureEntry(const char* file);

} // namespace texgen
