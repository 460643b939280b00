/*
 * Writes a cAudioBuffer to disk either as a 16-bit PCM WAV, built completely in memory before the
 * file is opened, or as a stereo Ogg Vorbis stream through libvorbis and libogg. The helpers emit
 * little-endian integers and four-byte tags, turn float samples into clamped 16-bit values and
 * write raw byte runs. The Ogg writer first flushes the three header packets onto their own pages,
 * then feeds samples in fixed chunks, drains blocks into packets and packets into pages, and stops
 * once the end-of-stream page has been written.
 */
#include "AudioFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>
#include <vorbis/vorbisenc.h>

namespace soundgen
{
namespace
{
struct sFileCloser
{
    // std::unique_ptr calls its deleter only for a non-null pointer, so a failed fopen is never
    // passed to fclose.
    void operator()(FILE* file) const { std::fclose(file); }
};
using tFile = std::unique_ptr<FILE, sFileCloser>;

// Low byte first; only the low 16 bits of v are kept.
void PutU16(std::vector<uint8_t>& bytes, uint32_t v)
{
    bytes.push_back(uint8_t(v));
    bytes.push_back(uint8_t(v >> 8));
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t v)
{
    PutU16(bytes, v & 0xFFFF);
    PutU16(bytes, v >> 16);
}

void PutTag(std::vector<uint8_t>& bytes, const char* tag)
{
    bytes.insert(bytes.end(), tag, tag + 4);
}

// Rounds to nearest with full scale at 32767, so -1.0 gives -32767; out-of-range input clamps,
// e.g. 1.2 → 39320 → 32767.
int16_t ToPcm(float x)
{
    const long v = std::lround(x * 32767.0f);
    return int16_t(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

// Zero-length runs succeed without calling fwrite.
bool WriteAll(FILE* file, const unsigned char* data, long size)
{
    return size <= 0 || std::fwrite(data, 1, size_t(size), file) == size_t(size);
}
} // namespace

bool WriteWav(const std::string& path, const cAudioBuffer& audio, int channels)
{
    // Bytes per frame: two per 16-bit sample per channel, 4 for stereo.
    const uint32_t blockAlign = uint32_t(channels) * 2;
    const uint32_t dataSize = uint32_t(audio.Frames()) * blockAlign;
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    // Counts everything after this field: "WAVE" (4), the fmt chunk header and body (8 + 16) and
    // the data header (8) make 36, plus the samples.
    PutU32(bytes, 36 + dataSize);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1); // PCM
    PutU16(bytes, uint32_t(channels));
    PutU32(bytes, kSampleRate);
    // Byte rate; for stereo 44100 × 4 = 176400.
    PutU32(bytes, kSampleRate * blockAlign);
    PutU16(bytes, blockAlign);
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataSize);
    for (size_t i = 0; i < audio.Frames(); ++i)
    {
        // One channel writes the mean of both sides; otherwise left then right are interleaved per
        // frame.
        if (channels == 1)
            PutU16(bytes, uint16_t(ToPcm(0.5f * (audio.left[i] + audio.right[i]))));
        else
        {
            PutU16(bytes, uint16_t(ToPcm(audio.left[i])));
            PutU16(bytes, uint16_t(ToPcm(audio.right[i])));
        }
    }
    tFile file(std::fopen(path.c_str(), "wb"));
    return file && WriteAll(file.get(), bytes.data(), long(bytes.size()));
}

bool WriteOgg(const std::string& path, const cAudioBuffer& audio, float quality, int serial)
{
    tFile file(std::fopen(path.c_str(), "wb"));
    if (!file)
        return false;
    vorbis_info info;
    vorbis_info_init(&info);
    // Fixed at two channels; on failure only the info struct has been initialised, so only it is
    // cleared.
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0)
    {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Aerovinta");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    // Produces the identification, comment and codebook packets, which must precede any audio
    // packet.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // The headers get pages of their own so the audio starts on a fresh page.
    while (ogg_stream_flush(&stream, &page) != 0)
        ok = ok && WriteAll(file.get(), page.header, page.header_len) &&
             WriteAll(file.get(), page.body, page.body_len);

    const size_t chunk = 4096;
    size_t position = 0;
    bool ended = false;
    while (!ended)
    {
        // position never passes Frames(), so this cannot underflow; it reaches 0 after the last
        // chunk and then signals end of stream.
        const size_t count = std::min(chunk, audio.Frames() - position);
        if (count == 0)
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        else
        {
            // One float array per channel: index 0 is left, 1 is right.
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (size_t i = 0; i < count; ++i)
            {
                buffer[0][i] = audio.left[position + i];
                buffer[1][i] = audio.right[position + i];
            }
            vorbis_analysis_wrote(&dsp, int(count));
            position += count;
        }
        // Drains every ready block, every packet the bitrate manager releases, then every complete
        // page, before more samples are submitted.
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    // After the first failed write, later pages are skipped but encoding continues
                    // until end of stream so the state is fully drained before clearing.
                    ok = ok && WriteAll(file.get(), page.header, page.header_len) &&
                         WriteAll(file.get(), page.body, page.body_len);
                    // The end-of-stream page only appears after the zero-length write, so the loop
                    // ends after all frames are encoded.
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
    }
    // Cleared in reverse order of initialisation; the file is closed by tFile on return.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}
} // namespace soundgen
