#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace plat
{
namespace
{
// Enough numbered names for any burst of files made within one second.
constexpr int kMaxNamesPerStem = 1000;

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Opens for binary writing only a file that does not exist yet; null with errno EEXIST when it does.
FILE* CreateExclusively(const std::string& path)
{
#ifdef _WIN32
    // The Windows C library knows no "x" mode; an exclusive open is the same.
    const int descriptor =
        _open(path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
#else
    return std::fopen(path.c_str(), "wbx");
#endif
}

// The environment variable when it holds an absolute path; a relative or empty one is ignored.
std::optional<std::string> AbsolutePathFromEnvironment(const char* name)
{
    std::optional<std::string> value = GetEnvironment(name);
    if (!value || !std::filesystem::path(NormalisePath(*value)).is_absolute())
    {
        return std::nullopt;
    }
    return value;
}
} // namespace

std::string NormalisePath(const std::string& path)
{
    std::string result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

FILE* OpenFile(const std::string& path, const char* mode)
{
    return std::fopen(NormalisePath(path).c_str(), mode);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::error_code& error)
{
    error.clear();
    FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
    {
        error = LastError();
        return false;
    }
    bytes.clear();
    uint8_t chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    {
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    const bool ok = std::ferror(file) == 0;
    if (!ok)
    {
        error = LastError();
    }
    std::fclose(file);
    return ok;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::error_code error;
    return ReadWholeFile(path, bytes, error);
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size, std::error_code& error)
{
    error.clear();
    FILE* file = OpenFile(path, "wb");
    if (file == nullptr)
    {
        error = LastError();
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    if (!written)
    {
        error = LastError();
    }
    // Buffered bytes reach the disk only now: a full disk often shows here.
    const bool closed = std::fclose(file) == 0;
    if (!closed && !error)
    {
        error = LastError();
    }
    return written && closed;
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size)
{
    std::error_code error;
    return WriteWholeFile(path, data, size, error);
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(NormalisePath(path), error);
}

bool ReplaceFile(const std::string& from, const std::string& to, std::error_code& error)
{
    std::filesystem::rename(NormalisePath(from), NormalisePath(to), error);
    return !error;
}

bool ReplaceFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    return ReplaceFile(from, to, error);
}

bool RemoveFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::remove(NormalisePath(path), error);
}

std::string DateTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
#ifdef _WIN32
    const bool converted = localtime_s(&local, &now) == 0;
#else
    const bool converted = localtime_r(&now, &local) != nullptr;
#endif
    if (!converted || std::strftime(text, sizeof text, "%Y-%m-%d_%H-%M-%S", &local) == 0)
    {
        return "unknown-time";
    }
    return text;
}

FILE* CreateNewFile(const std::string& stem, const std::string& suffix, std::string& path,
                    std::error_code& error)
{
    error = std::make_error_code(std::errc::file_exists);
    for (int n = 1; n <= kMaxNamesPerStem; ++n)
    {
        path = NormalisePath(stem) + (n == 1 ? std::string() : "-" + std::to_string(n)) + suffix;
        // Only a file that does not exist yet is opened, so even a concurrent writer cannot be overwritten.
        FILE* file = CreateExclusively(path);
        if (file != nullptr)
        {
            error.clear();
            return file;
        }
        if (errno != EEXIST)
        {
            error = LastError();
            return nullptr;
        }
    }
    return nullptr;
}

std::optional<std::string> MoveAside(const std::string& path, const std::string& stem, std::error_code& error)
{
    // The new name is taken first, as an empty file, so the rename can only ever replace that empty file.
    std::string aside;
    FILE* reserved = CreateNewFile(stem, "", aside, error);
    if (reserved == nullptr)
    {
        return std::nullopt;
    }
    std::fclose(reserved);
    if (!ReplaceFile(path, aside, error))
    {
        RemoveFile(aside);
        return std::nullopt;
    }
    return aside;
}

bool CreateFolder(const std::string& path, std::error_code& error)
{
    std::filesystem::create_directories(NormalisePath(path), error);
    if (FolderExists(path))
    {
        error.clear();
        return true;
    }
    if (!error)
    {
        // Something that is not a folder stands in its place.
        error = std::make_error_code(std::errc::not_a_directory);
    }
    return false;
}

bool CreateFolder(const std::string& path)
{
    std::error_code error;
    return CreateFolder(path, error);
}

bool FolderExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_directory(NormalisePath(path), error);
}

std::optional<std::string> GetEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr)
    {
        return std::nullopt;
    }
    return std::string(value);
}

std::optional<std::string> SaveFolderBase()
{
    if (auto appData = AbsolutePathFromEnvironment("APPDATA"))
    {
        return appData;
    }
    if (auto dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME"))
    {
        return dataHome;
    }
    if (auto home = AbsolutePathFromEnvironment("HOME"))
    {
        return *home + "/.local/share";
    }
    return std::nullopt;
}
} // namespace plat
