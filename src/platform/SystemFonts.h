#pragma once

#include "platform/FontCatalog.h"

#include <string>

// The operating system's own font lookup, behind the font catalogue (one implementation per system).
namespace plat
{
// Makes a font file known to the system's lookup for the rest of the process, where the lookup keeps such
// files (fontconfig: then it also answers to its own family name); false when the system refuses it.
bool AddSystemFontFile(const std::string& path);

// The installed file closest to `face` at a weight on the 100 to 900 scale; a missing face resolves to a
// similar installed one. False when the system has no font at all.
bool FindSystemFont(const std::string& face, int weight, sFontFile& file);
} // namespace plat
