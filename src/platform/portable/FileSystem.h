#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// File and folder access for game code. The game names files with '\' and with '/'; both reach the same file.
namespace plat
{
// The path with every '\' turned into '/'.
std::string NormalisePath(const std::string& path);

// fopen on the normalised path.
FILE* OpenFile(const std::string& path, const char* mode);

// Opens a file for binary writing only when it does not exist yet, so nothing is ever overwritten; nullptr
// with errno EEXIST when it does.
FILE* CreateNewFile(const std::string& path);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

// Writes a whole file (create or truncate); false on any failure.
bool WriteWholeFile(const std::string& path, const void* data, size_t size);

bool FileExists(const std::string& path);

// Replaces `to` with `from` in one step, so readers see either the old or the new file, never half of one.
bool ReplaceFile(const std::string& from, const std::string& to);

bool RemoveFile(const std::string& path);

// Creates the folder (and missing parents); an existing folder is success.
bool CreateFolder(const std::string& path);
bool FolderExists(const std::string& path);

std::optional<std::string> GetEnvironment(const char* name);

// Base of the per-user save folder: APPDATA when set, otherwise $XDG_DATA_HOME or ~/.local/share.
std::string SaveFolderBase();
} // namespace plat
