#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads PNG files back in tests with stb_image's decoder, independent of the writer the game uses.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

struct sPngFile
{
    int width = 0;
    int height = 0;
    int channels = 0; // as stored in the file
    std::vector<uint8_t> rgb;
};

// False when the file is missing or is not a valid PNG.
inline bool ReadPng(const std::string& path, sPngFile& png)
{
    unsigned char* pixels = stbi_load(path.c_str(), &png.width, &png.height, &png.channels, 3);
    if (pixels == nullptr)
    {
        return false;
    }
    png.rgb.assign(pixels, pixels + static_cast<size_t>(png.width) * static_cast<size_t>(png.height) * 3);
    stbi_image_free(pixels);
    return true;
}
