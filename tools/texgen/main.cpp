// texgen: paints every texture of the game, deterministically, into a folder.
//
//   texgen <texture folder> [--levels <folder>] [--preview <folder>] [--sample]
//   texgen --table
//   texgen --icons <hicolor theme folder>
//
// --levels paints the background of every level file level00.ini ... level15.ini in that folder;
// --preview also writes each texture as PNG with a copy that outlines the table's rectangles (and each level
// background with its landing zones, runway corners and enter zones drawn over it);
// --sample also paints a level background from a built-in description (sample_background.tga);
// --table prints the texture table (file, size, rectangles by use);
// --icons writes the desktop icon in its sizes.

#include "Generators.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace
{

void PrintTable()
{
    for (const texgen::cTextureEntry& texture : texgen::kTextures)
    {
        std::printf("%s %dx%d\n", texture.file, texture.width, texture.height);
        for (const texgen::cTexRect& r : texture.rects)
            std::printf("  %-32s %7.2f %7.2f %4g x %g\n", r.use, r.x, r.y, r.w, r.h);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--table") == 0)
    {
        PrintTable();
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0)
    {
        return texgen::PaintDesktopIcons(argv[2]) ? 0 : 1;
    }
    if (argc < 2)
    {
        std::fprintf(
            stderr,
            "usage: texgen <texture folder> [--levels <folder>] [--preview <folder>] [--sample] | --table | "
            "--icons <folder>\n");
        return 2;
    }
    std::string preview, levels;
    bool sample = false;
    for (int i = 2; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
            preview = argv[++i];
        else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc)
            levels = argv[++i];
        else if (std::strcmp(argv[i], "--sample") == 0)
            sample = true;
    }
    std::filesystem::create_directories(argv[1]);
    if (!preview.empty())
        std::filesystem::create_directories(preview);

    texgen::cOutput out(argv[1], preview);
    texgen::PaintAirplaneArt(out);
    texgen::PaintHudArt(out);
    texgen::PaintMenuArt(out);
    texgen::PaintButtonArt(out);
    texgen::PaintScreenArt(out);
    texgen::PaintTutorialArt(out);
    texgen::PaintMiscArt(out);
    if (!levels.empty())
        texgen::PaintLevelBackgrounds(out, levels);
    if (sample)
        texgen::PaintSampleBackground(out);
    return out.Failed() ? 1 : 0;
}
