/*
 * Serves an in-memory compressed track to the Ogg Vorbis decoder through static callbacks, each
 * given the OggMemorySource as its opaque pointer. Reads and seeks move one shared position, which
 * Tell reports.
 */
#include "audio/OggMemorySource.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

size_t OggMemorySource::Read(void* destination, size_t size, size_t count, void* source)
{
    auto& memory = *static_cast<OggMemorySource*>(source);
    const size_t left = memory.size - memory.position;
    // The division keeps size times count from overflowing. With size 4, count 10 and 25 bytes
    // left, 10 > 25/4 = 6, so all 25 bytes are copied; a zero size copies nothing.
    const size_t wanted = size != 0 && count > left / size ? left : size * count;
    std::memcpy(destination, memory.data + memory.position, wanted);
    memory.position += static_cast<uint32_t>(wanted);
    return wanted;
}

int OggMemorySource::Seek(void* source, int64_t offset, int whence)
{
    auto& memory = *static_cast<OggMemorySource*>(source);
    int64_t position = memory.position;
    switch (whence)
    {
    case SEEK_SET:
        position = offset;
        break;
    case SEEK_CUR:
        position += offset;
        break;
    case SEEK_END:
        position = int64_t{memory.size} + offset;
        break;
    default:
        // An unknown origin leaves the position unchanged and still reports success.
        return 0;
    }
    memory.position = static_cast<uint32_t>(std::clamp<int64_t>(position, 0, memory.size));
    return 0;
}

int OggMemorySource::Close(void*)
{
    // The memory belongs to the player.
    return 0;
}

long OggMemorySource::Tell(void* source)
{
    return static_cast<OggMemorySource*>(source)->position;
}
