/*
 * Wraps two operating-system services: showing one folder's files under another path, and setting
 * environment variables with _putenv_s on Windows or setenv elsewhere.
 */
#include "support/TestSystem.h"

#include <cstdlib>

void LinkFolder(const std::filesystem::path& target, const std::filesystem::path& link)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directory_symlink(target, link, error);
    if (!error)
    {
        return;
    }
    fs::create_directories(link);
    // Without a symbolic link, the tree is walked: folders are recreated, files are hard-linked,
    // and a file is copied only where its hard link fails. A failed copy throws.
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

void SetEnvironment(const char* name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    // The final 1 makes setenv overwrite a value that is already set.
    setenv(name, value.c_str(), 1);
#endif
}
