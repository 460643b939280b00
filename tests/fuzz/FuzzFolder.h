#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// One temporary folder per fuzzing process, removed at exit; the parsers read real files from it.
inline const std::string& FuzzFolder()
{
    static const cTempFolder folder("aerovinta-fuzz");
    return folder.path;
}

inline void WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        std::abort();
    }
    if (size > 0)
    {
        std::fwrite(data, 1, size, file);
    }
    std::fclose(file);
}
