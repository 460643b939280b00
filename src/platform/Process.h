#pragma once

#include <string>

namespace plat
{
// Absolute folder of the running executable (through /proc, else from argv[0]); empty when neither tells.
std::string ExecutableFolder(const char* argv0);

// Makes the folder the working directory; false when it cannot be entered.
bool ChangeWorkingFolder(const std::string& folder);
} // namespace plat
