#pragma once

#include "platform/SoundBuffer.h"

#include <cstdint>
#include <span>
#include <vector>

// A PCM WAV file as the sound manager reads it: "RIFF", size, "WAVE", then the format chunk, whose first 16
// bytes are taken as the format; the sample data follows the first "data" found after them.
struct WavSound
{
    plat::SoundFormat format;
    std::span<const uint8_t> data;
};

// False when the file is not RIFF/WAVE, ends inside the header, has no "data" or holds fewer sample bytes
// than the data chunk declares. `data` points into `file`.
bool ReadWav(const std::vector<uint8_t>& file, WavSound& sound);
