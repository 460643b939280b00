#pragma once

#include <filesystem>
#include <string>

// What tests need of the operating system beyond the C++ library, alike on Linux and on Windows.

// Makes `link` show the files of `target`: a symbolic link where the system allows one, otherwise a folder of
// hard links (copies where not even those can be made), as on Windows.
void LinkFolder(const std::filesystem::path& target, const std::filesystem::path& link);

// Sets an environment variable of this process (and of the programs it starts).
void SetEnvironment(const char* name, const std::string& value);
