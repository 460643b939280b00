/*
 * Saves a frame as a PNG. It checks the pixel count, creates the folder and a file under a name
 * not yet taken, converts the pixels to RGB bytes and streams stb_image_write's output into the
 * file through a callback. Any failure is reported on stderr and the partly written file is
 * removed.
 */
#include "platform/Screenshot.h"

#include "platform/portable/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace plat
{
namespace
{
void Fail(const std::string& what, const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "Screenshot not saved: %s %s: %s\n", what.c_str(), path.c_str(), reason.c_str());
}

// Carries the open file and a sticky success flag through stb's void* context.
struct sPngSink
{
    FILE* file;
    bool ok;
};

void WriteToSink(void* context, void* data, int size)
{
    auto* sink = static_cast<sPngSink*>(context);
    // Once a write fails, ok stays false and the && skips fwrite for every later chunk.
    sink->ok =
        sink->ok && std::fwrite(data, 1, static_cast<size_t>(size), sink->file) == static_cast<size_t>(size);
}
} // namespace

std::optional<std::string> SaveScreenshot(const std::string& folder, const std::vector<uint32_t>& argb,
                                          int width, int height)
{
    // The product is formed in size_t, so width times height cannot overflow int.
    if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        std::fprintf(stderr, "Screenshot not saved: no picture to save\n");
        return std::nullopt;
    }
    const std::string base = NormalisePath(folder);
    std::error_code error;
    if (!CreateFolder(base, error))
    {
        Fail("cannot create", base, error.message());
        return std::nullopt;
    }

    std::string path;
    FILE* file = CreateNewFile(base + "/aerovinta-" + DateTimeStamp(), ".png", path, error);
    if (file == nullptr)
    {
        Fail("cannot create", path, error.message());
        return std::nullopt;
    }

    // Alpha is dropped: three bytes per pixel in red, green, blue order, so the row stride passed
    // below is width * 3.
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
    // The file is closed before the checks, so a failure while flushing on close also counts.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !sink.ok || !closed)
    {
        Fail("cannot write", path, std::strerror(errno));
        RemoveFile(path);
        return std::nullopt;
    }
    return path;
}
} // namespace plat
