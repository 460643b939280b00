// Any bytes as a music track, read by the decoder from memory through the music player's callbacks: open,
// decode a block, seek back to the start as the player does at the end of a looping track, decode again.
#include "audio/OggMemorySource.h"

#include <cstdlib>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace
{
constexpr size_t kBlockSize = 64 * 1024;

// Decodes up to one block of 16-bit stereo PCM; the bytes decoded.
size_t DecodeBlock(OggVorbis_File& decoder, std::vector<char>& block)
{
    size_t filled = 0;
    while (filled < block.size())
    {
        int bitstream = 0;
        const long result = ov_read(&decoder, block.data() + filled, static_cast<int>(block.size() - filled),
                                    0, 2, 1, &bitstream);
        if (result <= 0)
        {
            break;
        }
        if (static_cast<size_t>(result) > block.size() - filled)
        {
            std::abort();
        }
        filled += static_cast<size_t>(result);
    }
    return filled;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OggMemorySource source{data, static_cast<uint32_t>(size), 0};
    const ov_callbacks callbacks{OggMemorySource::Read, OggMemorySource::Seek, OggMemorySource::Close,
                                 OggMemorySource::Tell};
    OggVorbis_File decoder;
    if (ov_open_callbacks(&source, &decoder, nullptr, 0, callbacks) != 0)
    {
        return 0;
    }
    std::vector<char> block(kBlockSize);
    DecodeBlock(decoder, block);
    if (ov_time_seek(&decoder, 0.0) == 0)
    {
        DecodeBlock(decoder, block);
    }
    if (ov_pcm_seek_page(&decoder, ov_pcm_total(&decoder, -1) / 2) == 0)
    {
        DecodeBlock(decoder, block);
    }
    ov_clear(&decoder);
    if (source.position > source.size)
    {
        std::abort();
    }
    return 0;
}
