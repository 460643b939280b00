#pragma once

#include <string>
#include <vector>

namespace plat
{
// The command line's arguments in UTF-8, the program's name first (Windows hands them over in UTF-16).
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Lets standard output and error reach the console the program was started from where they would reach
// nothing (a Windows game has no console of its own); output already going to a terminal, file or pipe stays
// there.
void UseStartingConsole();

// Absolute folder of the running executable (as the system tells, else from argv[0]); empty when neither
// tells.
std::string ExecutableFolder(const std::string& argv0);

// Makes the folder the working directory; false when it cannot be entered.
bool ChangeWorkingFolder(const std::string& folder);

// Opens a web address (UTF-16) in the desktop's browser; false when it could not be handed over.
bool OpenUrl(const std::u16string& url);
} // namespace plat
