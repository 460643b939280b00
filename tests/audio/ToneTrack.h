/*
 * Encodes a synthetic tone to an Ogg Vorbis file with libvorbis and libogg. The three header
 * packets are flushed to pages of their own first. Samples are then fed in blocks of at most 1,024
 * frames, and after each block the encoder's finished packets are paged out to the file. A final
 * write of zero frames marks the end of the stream; the remaining blocks are drained, and a last
 * flush writes any partial page before all encoder state is cleared.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vorbis/vorbisenc.h>

// Writes an Ogg Vorbis file (44,100 Hz stereo unless told otherwise) of a sine tone in the first channel and
// its octave in the second, with white noise of the given amplitude mixed in (music-like work for the
// decoder); 0 seconds writes a track with headers but no samples. Returns false when the file cannot be
// written.
inline bool WriteToneTrack(const std::string& path, double seconds, double frequency = 440.0,
                           double noise = 0.0, int channelCount = 2, long rate = 44100)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    vorbis_info info;
    vorbis_info_init(&info);
    // Sets variable bit rate at quality 0.4 for the requested channel count and rate.
    vorbis_encode_init_vbr(&info, channelCount, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing here forces the headers onto pages of their own, ahead of any audio.
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        std::fwrite(page.header, 1, page.header_len, file);
        std::fwrite(page.body, 1, page.body_len, file);
    }
    // Gives the frame count: for example, 2.5 s at 44,100 Hz is 110,250 frames, which is 107 full
    // blocks of 1,024 and one of 682.
    const long total = std::lround(seconds * static_cast<double>(rate));
    long written = 0;
    uint32_t noiseState = 12345;
    auto nextNoise = [&]
    {
        // A linear congruential step from a fixed seed, so every run writes the same noise. The
        // top 24 bits divided by 2^23 give [0, 2), which is shifted to [-1, 1) and scaled by
        // noise.
        noiseState = noiseState * 1664525u + 1013904223u;
        return noise * (static_cast<double>(noiseState >> 8) / 8388608.0 - 1.0);
    };
    for (;;)
    {
        const long count = std::min(1024L, total - written);
        if (count > 0)
        {
            float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; ++i)
            {
                const double t = static_cast<double>(written + i) / static_cast<double>(rate);
                for (int c = 0; c < channelCount; ++c)
                {
                    // Channel c plays (c + 1) times frequency at amplitude 0.5, so the second
                    // channel is the octave.
                    channels[c][i] = static_cast<float>(
                        0.5 * std::sin(2.0 * (c + 1) * std::numbers::pi * frequency * t) + nextNoise());
                }
            }
            written += count;
        }
        // A zero count on the last pass tells the encoder the stream has ended; max keeps a
        // negative total from passing a negative count.
        vorbis_analysis_wrote(&dsp, static_cast<int>(std::max(count, 0L)));
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    std::fwrite(page.header, 1, page.header_len, file);
                    std::fwrite(page.body, 1, page.body_len, file);
                }
            }
        }
        // Breaks only after the end-of-stream pass has been drained.
        if (count <= 0)
        {
            break;
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0)
    {
        std::fwrite(page.header, 1, page.header_len, file);
        std::fwrite(page.body, 1, page.body_len, file);
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return std::fclose(file) == 0;
}
