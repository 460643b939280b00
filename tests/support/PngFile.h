#pragma once

#include <cstdint>
#include <string>
#include <vector>

// PNG files read back in tests with stb_image's decoder, independent of the writer the game uses.
struct sPngFile
{
    int width = 0;
    int height = 0;
    int channels = 0; // as stored in the file
    std::vector<uint8_t> rgb;
};

// False when the file is missing or is not a valid PNG.
bool ReadPng(const std::string& path, sPngFile& png);
