#pragma once

#include <string>

namespace plat
{
// Makes the folder of the running executable the working directory.
void ChangeToExecutableFolder(const char* argv0);

// Opens a web address (UTF-16) in the desktop's browser; false when it could not be handed over.
bool OpenUrl(const std::u16string& url);
} // namespace plat
