#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// File and folder access for game code. The game names files with '\' and with '/'; both reach the same file.
namespace plat
{
// The path with every '\' turned into '/'.
std::string NormalisePath(const std::string& path);

// fopen on the normalised path.
FILE* OpenFile(const std::string& path, const char* mode);

// Reads a whole file; false when it cannot be opened or read, with the system's reason in `error`.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::error_code& error);
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

// Writes a whole file (create or truncate); false on any failure, with the system's reason in `error`.
bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::error_code& error);
bool WriteWholeFile(const std::string& path, const void* data, size_t size);

bool FileExists(const std::string& path);

// Replaces `to` with `from` in one step, so readers see either the old or the new file, never half of one.
bool ReplaceFile(const std::string& from, const std::string& to, std::error_code& error);
bool ReplaceFile(const std::string& from, const std::string& to);

bool RemoveFile(const std::string& path);

// The local date and time as "2025-06-12_14-30-15": names made with it sort by time.
std::string DateTimeStamp();

// Creates and opens for binary writing a file that did not exist before: `stem + suffix`, else
// `stem-2 + suffix`, `stem-3 + suffix` ... Even a file created meanwhile by another process is never opened.
// Null with the reason in `error` when no such file can be created; `path` is the name it finally tried.
FILE* CreateNewFile(const std::string& stem, const std::string& suffix, std::string& path,
                    std::error_code& error);

// Renames the file to a name that did not exist before, made from `stem` as CreateNewFile makes it. Returns
// the new name, or nothing with the reason in `error` when the file stays where it was.
std::optional<std::string> MoveAside(const std::string& path, const std::string& stem,
                                     std::error_code& error);

// Creates the folder (and missing parents); an existing folder is success.
bool CreateFolder(const std::string& path, std::error_code& error);
bool CreateFolder(const std::string& path);
bool FolderExists(const std::string& path);

std::optional<std::string> GetEnvironment(const char* name);

// Base of the per-user save folder: APPDATA when it names an absolute path, otherwise $XDG_DATA_HOME when it
// does, otherwise $HOME/.local/share. Relative and empty values are ignored, as the XDG base-directory rules
// say; nothing when not even HOME is an absolute path.
std::optional<std::string> SaveFolderBase();
} // namespace plat
