#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

namespace plat
{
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

FILE* CreateNewFile(const std::string& path)
{
#ifdef _WIN32
    // The Windows C library knows no "x" mode; an exclusive open is the same.
    const int descriptor =
        _open(NormalisePath(path).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    return descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
#else
    return std::fopen(NormalisePath(path).c_str(), "wbx");
#endif
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
    {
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
    std::fclose(file);
    return ok;
}

bool WriteWholeFile(const std::string& path, const void* data, size_t size)
{
    FILE* file = OpenFile(path, "wb");
    if (file == nullptr)
    {
        return false;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

bool FileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(NormalisePath(path), error);
}

bool ReplaceFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(NormalisePath(from), NormalisePath(to), error);
    return !error;
}

bool RemoveFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::remove(NormalisePath(path), error);
}

bool CreateFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(NormalisePath(path), error);
    return FolderExists(path);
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

std::string SaveFolderBase()
{
    if (auto appData = GetEnvironment("APPDATA"))
    {
        return *appData;
    }
    if (auto dataHome = GetEnvironment("XDG_DATA_HOME"); dataHome && !dataHome->empty())
    {
        return *dataHome;
    }
    return GetEnvironment("HOME").value_or(".") + "/.local/share";
}
} // namespace plat
