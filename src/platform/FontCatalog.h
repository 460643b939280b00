#pragma once

#include <string>

// Finding font files by face name: the system's faces through fontconfig, plus private files of the game.
namespace plat
{
struct sFontFile
{
    std::string path;
    int index = 0; // face inside a collection file
};

// Makes a font file usable for the rest of the process, under its own family name and under `face`, the name
// the game knows it by (which may differ from the family name inside the file). False when the file is
// missing or not a font.
bool RegisterPrivateFont(const std::string& path, const std::string& face);

// The file for `face` at a weight on the 100 (thin) to 900 (black) scale: a file registered under that face
// name first, otherwise the system's closest face (a missing face resolves to a similar installed one).
bool ResolveFontFace(const std::string& face, int weight, sFontFile& file);
} // namespace plat
