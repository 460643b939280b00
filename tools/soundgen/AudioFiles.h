#pragma once

#include "AudioBuffer.h"

#include <cstdint>
#include <string>

namespace soundgen
{
// Canonical 16-bit PCM WAV: "RIFF", "WAVE", a 16-byte "fmt " chunk, then "data". One channel mixes both
// sides.
bool WriteWav(const std::string& path, const cAudioBuffer& audio, int channels);

// Ogg Vorbis, stereo, variable bit rate at `quality` (-0.1 … 1). `serial` fixes the stream number so that
// every run writes the same bytes.
bool WriteOgg(const std::string& path, const cAudioBuffer& audio, float quality, int serial);
} // namespace soundgen
