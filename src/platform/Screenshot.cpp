#include "platform/Screenshot.h"

#include "platform/portable/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace plat
{
namespace
{
// Enough numbered names for any burst of presses within one second.
constexpr int kMaxNamesPerSecond = 1000;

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

void Fail(const std::string& what, const std::string& path)
{
    std::fprintf(stderr, "Screenshot not saved: %s %s: %s\n", what.c_str(), path.c_str(),
                 std::strerror(errno));
}

struct sPngSink
{
    FILE* file;
    bool ok;
};

void WriteToSink(void* context, void* data, int size)
{
    auto* sink = static_cast<sPngSink*>(context);
    sink->ok =
        sink->ok && std::fwrite(data, 1, static_cast<size_t>(size), sink->file) == static_cast<size_t>(size);
}
} // namespace

std::optional<std::string> SaveScreenshot(const std::string& folder, const std::vector<uint32_t>& argb,
                                          int width, int height)
{
    if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        std::fprintf(stderr, "Screenshot not saved: no picture to save\n");
        return std::nullopt;
    }
    const std::string base = NormalisePath(folder);
    if (!CreateFolder(base))
    {
        Fail("cannot create", base);
        return std::nullopt;
    }

    // Only a file that does not exist yet is opened, so even a concurrent writer cannot be overwritten.
    const std::string stem = base + "/aerovinta-" + DateTimeStamp();
    std::string path;
    FILE* file = nullptr;
    for (int n = 1; file == nullptr && n <= kMaxNamesPerSecond; ++n)
    {
        path = stem + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".png";
        file = CreateNewFile(path);
        if (file == nullptr && errno != EEXIST)
        {
            Fail("cannot create", path);
            return std::nullopt;
        }
    }
    if (file == nullptr)
    {
        Fail("no free name for", stem);
        return std::nullopt;
    }

    std::vector<uint8_t> rgb(argb.size() * 3);
    for (size_t i = 0; i < argb.size(); ++i)
    {
        rgb[i * 3 + 0] = static_cast<uint8_t>(argb[i] >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(argb[i] >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(argb[i]);
    }
    sPngSink sink{file, true};
    const bool encoded =
        stbi_write_png_to_func(WriteToSink, &sink, width, height, 3, rgb.data(), width * 3) != 0;
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !sink.ok || !closed)
    {
        Fail("cannot write", path);
        RemoveFile(path);
        return std::nullopt;
    }
    return path;
}
} // namespace plat
