/*
 * Finds the executable's folder, changes the working folder and opens web addresses through SDL or
 * std::filesystem, reporting failure as an empty or false result instead of throwing.
 */
#include "platform/Process.h"

#include <SDL.h>
#include <filesystem>
#include <system_error>

namespace plat
{
std::string ExecutableFolder(const std::string& argv0)
{
    if (char* base = SDL_GetBasePath())
    {
        // The folder with a separator at its end.
        std::string folder = base;
        SDL_free(base);
        // Drops the trailing separator unless the folder is a single character, such as a root
        // separator.
        if (folder.size() > 1)
        {
            folder.pop_back();
        }
        return folder;
    }
    // Fallback: the parent of argv0 made absolute against the current working folder.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::absolute(argv0, error);
    if (argv0.empty() || error || !executable.has_parent_path())
    {
        return {};
    }
    return executable.parent_path().string();
}

bool ChangeWorkingFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    return !error;
}

bool OpenUrl(const std::u16string& url)
{
    // Web addresses are ASCII; anything else is refused rather than mangled.
    std::string ascii;
    for (const char16_t c : url)
    {
        // Space and control characters are refused as well as anything beyond ASCII.
        if (c < 0x21 || c > 0x7E)
        {
            return false;
        }
        ascii += static_cast<char>(c);
    }
    return !ascii.empty() && SDL_OpenURL(ascii.c_str()) == 0;
}
} // namespace plat
