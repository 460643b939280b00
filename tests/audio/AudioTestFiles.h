/*
 * Builds WAV files in memory so audio tests can feed well-formed and malformed input. BuildWav
 * writes the RIFF header with a size placeholder, then the fmt chunk taken from WavParts, optional
 * LIST chunks before or after it, and the data chunk. At the end it patches the real RIFF size in.
 * PutNumber writes little-endian, the byte order the header fields use.
 */
#pragma once

#include "support/TempFolder.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The parts of a WAV file, with knobs for the malformed kinds.
struct WavParts
{
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t samplesPerSecond = 44100;
    uint16_t bitsPerSample = 16;
    // This is added to the computed block align, so a nonzero value writes a block align that
    // disagrees with channels and bits.
    int blockAlignChange = 0;
    // Sizes above 16 are padded with zero bytes. Below 16, all sixteen field bytes are still
    // written, so the declared size is shorter than the chunk.
    uint32_t formatChunkSize = 16;
    bool listBeforeFormat = false;
    bool listBeforeData = false;
    bool dataChunk = true;
    // This is added to the data chunk's declared size, so the chunk claims more sample bytes than
    // follow it.
    uint32_t declaredExtra = 0;
    std::vector<uint8_t> samples;
};

inline void PutTag(std::vector<uint8_t>& bytes, const char* tag)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes.push_back(static_cast<uint8_t>(tag[i]));
    }
}

inline void PutNumber(std::vector<uint8_t>& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
    {
        // The lowest byte comes first: 44100 (0xAC44) with size 4 becomes 44 AC 00 00.
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

inline void PutList(std::vector<uint8_t>& bytes)
{
    PutTag(bytes, "LIST");
    // The size 12 counts the INFO tag, the ISFT tag and ISFT's own zero size field.
    PutNumber(bytes, 12, 4);
    PutTag(bytes, "INFO");
    PutTag(bytes, "ISFT");
    PutNumber(bytes, 0, 4);
}

inline std::vector<uint8_t> BuildWav(const WavParts& parts)
{
    std::vector<uint8_t> bytes;
    PutTag(bytes, "RIFF");
    // This placeholder is patched once the total length is known. The patched value leaves out the
    // eight bytes of "RIFF" and the size itself.
    PutNumber(bytes, 0, 4);
    PutTag(bytes, "WAVE");
    if (parts.listBeforeFormat)
    {
        PutList(bytes);
    }
    const uint16_t blockAlign =
        static_cast<uint16_t>(parts.channels * parts.bitsPerSample / 8 + parts.blockAlignChange);
    PutTag(bytes, "fmt ");
    PutNumber(bytes, parts.formatChunkSize, 4);
    PutNumber(bytes, parts.formatTag, 2);
    PutNumber(bytes, parts.channels, 2);
    PutNumber(bytes, parts.samplesPerSecond, 4);
    // The byte rate uses the possibly changed block align. For mono 16-bit at 44100 Hz this gives
    // 44100 * 2 = 88200.
    PutNumber(bytes, parts.samplesPerSecond * blockAlign, 4);
    PutNumber(bytes, blockAlign, 2);
    PutNumber(bytes, parts.bitsPerSample, 2);
    for (uint32_t extra = 16; extra < parts.formatChunkSize; ++extra)
    {
        bytes.push_back(0);
    }
    if (parts.listBeforeData)
    {
        PutList(bytes);
    }
    if (parts.dataChunk)
    {
        PutTag(bytes, "data");
        PutNumber(bytes, static_cast<uint32_t>(parts.samples.size()) + parts.declaredExtra, 4);
        bytes.insert(bytes.end(), parts.samples.begin(), parts.samples.end());
    }
    const uint32_t riffSize = static_cast<uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i)
    {
        bytes[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    }
    return bytes;
}

// `frames` frames of 16-bit samples all equal to `value` (every channel).
inline std::vector<uint8_t> ConstantSamples16(size_t frames, int channels, int16_t value)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < frames * channels; ++i)
    {
        PutNumber(bytes, static_cast<uint16_t>(value), 2);
    }
    return bytes;
}
