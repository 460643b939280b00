#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

// What tests need of the operating system beyond the C++ library, alike on Linux and on Windows.

// A new empty folder under the system's temporary folder, named `prefix` and a random suffix.
inline std::filesystem::path MakeTempFolder(const std::string& prefix)
{
    static std::mt19937_64 random{std::random_device{}()};
    for (;;)
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(random() % 1000000000));
        if (std::filesystem::create_directory(folder))
        {
            return folder;
        }
    }
}

// Makes `link` show the files of `target`: a symbolic link where the system allows one, otherwise a folder of
// hard links (copies where not even those can be made), as on Windows.
inline void LinkFolder(const std::filesystem::path& target, const std::filesystem::path& link)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directory_symlink(target, link, error);
    if (!error)
    {
        return;
    }
    fs::create_directories(link);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(target))
    {
        const fs::path mirror = link / fs::relative(entry.path(), target);
        if (entry.is_directory())
        {
            fs::create_directories(mirror);
        }
        else if (fs::create_hard_link(entry.path(), mirror, error); error)
        {
            fs::copy_file(entry.path(), mirror);
        }
    }
}

// Sets an environment variable of this process (and of the programs it starts).
inline void SetEnvironment(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}
