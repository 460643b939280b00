#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// One temporary folder per fuzzing process, removed at exit; the parsers read real files from it.
inline const std::string& FuzzFolder()
{
    static const std::string folder = []
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "aerovinta-fuzz-XXXXXX").string();
        std::string path = mkdtemp(pattern.data());
        static const std::string removeAtExit = path;
        std::atexit([] { std::filesystem::remove_all(removeAtExit); });
        return path;
    }();
    return folder;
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
