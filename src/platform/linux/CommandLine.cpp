#include "platform/Process.h"

namespace plat
{
std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

void UseStartingConsole()
{
    // A Linux program shares the terminal it was started from.
}
} // namespace plat
