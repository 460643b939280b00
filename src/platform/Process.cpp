#include "platform/Process.h"

#include <filesystem>
#include <system_error>

namespace plat
{
std::string ExecutableFolder(const char* argv0)
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error && argv0 != nullptr)
    {
        executable = std::filesystem::absolute(argv0, error);
    }
    if (error || !executable.has_parent_path())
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
} // namespace plat
