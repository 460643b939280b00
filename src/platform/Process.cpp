#include "platform/Process.h"

#include <SDL.h>
#include <filesystem>
#include <system_error>

namespace plat
{
void ChangeToExecutableFolder(const char* argv0)
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
    {
        executable = std::filesystem::absolute(argv0, error);
    }
    if (!error && executable.has_parent_path())
    {
        std::filesystem::current_path(executable.parent_path(), error);
    }
}

bool OpenUrl(const std::u16string& url)
{
    // Web addresses are ASCII; anything else is refused rather than mangled.
    std::string ascii;
    for (const char16_t c : url)
    {
        if (c < 0x21 || c > 0x7E)
        {
            return false;
        }
        ascii += static_cast<char>(c);
    }
    return !ascii.empty() && SDL_OpenURL(ascii.c_str()) == 0;
}
} // namespace plat
