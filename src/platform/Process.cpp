#include "platform/Process.h"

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
} // namespace plat
