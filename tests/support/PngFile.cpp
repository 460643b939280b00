/*
 * Decodes a PNG with stb_image, asking for three components so rgb holds width × height × 3 bytes,
 * while channels receives the file's own count.
 */
#include "support/PngFile.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

bool ReadPng(const std::string& path, sPngFile& png)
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
