#pragma once

#include <cstddef>
#include <cstdint>

// A compressed track held in memory, read by the Ogg Vorbis decoder through the four callbacks below (the
// decoder's read, seek, close and tell, in that order). Seeks are clamped to the data.
struct OggMemorySource
{
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    uint32_t position = 0;

    static size_t Read(void* destination, size_t size, size_t count, void* source);
    static int Seek(void* source, int64_t offset, int whence);
    static int Close(void* source);
    static long Tell(void* source);
};
