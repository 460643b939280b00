#pragma once

// How level files and their background pictures are named; shared by the generator and the content tests.

#include <cstdio>
#include <string>

namespace texgen
{

inline constexpr int kLevelCount = 16;

// "level07.ini" for index 7.
inline std::string LevelFileName(int level)
{
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.ini", level);
    return name;
}

// The file the game finds for a background name once no ".dds" is there: the extension (from the last
// '.') becomes ".tga", a name without one gets ".tga" appended.
inline std::string BackgroundFile(const std::string& name)
{
    return name.substr(0, name.rfind('.')) + ".tga";
}

} // namespace texgen
