#pragma once

#include <string>

namespace plat
{
// Absolute folder of the running executable (through /proc, else from argv[0]); empty when neither tells.
std::string ExecutableFolder(const char* argv0);

// Makes the folder the working directory; false when it cannot be entered.
bool ChangeWorkingFolder(const std::string& folder);

// Opens a web address (UTF-16) in the desktop's browser; false when it could not be handed over.
bool OpenUrl(const std::u16string& url);
} // namespace plat
