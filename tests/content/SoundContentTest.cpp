// Checks the generated sound effects and music in the game folder: formats the sound code relies on, levels
// that neither vanish nor clip, and loops that repeat without a click.
#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace
{
const std::string kGameDir = AEROVINTA_GAME_DIR;

// Interleaved 16-bit samples.
struct sPcm
{
    int channels = 0;
    long rate = 0;
    std::vector<int16_t> samples;

    size_t Frames() const { return channels ? samples.size() / size_t(channels) : 0; }
    int16_t At(size_t frame, int channel) const
    {
        return samples[frame * size_t(channels) + size_t(channel)];
    }
};

uint32_t U32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at)
{
    return uint16_t(b[at] | b[at + 1] << 8);
}

bool TagAt(const std::vector<uint8_t>& b, size_t at, const char* tag)
{
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Canonical layout: RIFF/WAVE, a 16-byte "fmt " chunk directly after it, then "data" up to the end of the
// file.
::testing::AssertionResult ReadCanonicalWav(const std::string& path, sPcm& pcm)
{
    std::vector<uint8_t> b;
    if (!plat::ReadWholeFile(path, b))
        return ::testing::AssertionFailure() << "cannot read " << path;
    if (b.size() < 44 || !TagAt(b, 0, "RIFF") || !TagAt(b, 8, "WAVE") || !TagAt(b, 12, "fmt ") ||
        U32(b, 16) != 16 || !TagAt(b, 36, "data"))
        return ::testing::AssertionFailure() << "not a canonical RIFF/WAVE/fmt/data layout";
    if (U32(b, 4) != b.size() - 8 || U32(b, 40) != b.size() - 44)
        return ::testing::AssertionFailure() << "RIFF or data size does not match the file size";
    pcm.channels = U16(b, 22);
    pcm.rate = long(U32(b, 24));
    const uint16_t blockAlign = U16(b, 32);
    if (U16(b, 20) != 1 || U16(b, 34) != 16 || (pcm.channels != 1 && pcm.channels != 2) ||
        blockAlign != 2 * pcm.channels || U32(b, 28) != uint32_t(pcm.rate) * blockAlign ||
        U32(b, 40) % blockAlign != 0)
        return ::testing::AssertionFailure() << "not 16-bit PCM with a consistent format";
    pcm.samples.resize(U32(b, 40) / 2);
    std::memcpy(pcm.samples.data(), b.data() + 44, pcm.samples.size() * 2);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult DecodeOgg(const std::string& path, sPcm& pcm)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return ::testing::AssertionFailure() << "libvorbisfile cannot open " << path;
    const vorbis_info* info = ov_info(&file, -1);
    pcm.channels = info->channels;
    pcm.rate = info->rate;
    std::vector<char> chunk(65536);
    int section = 0;
    long got = 0;
    while ((got = ov_read(&file, chunk.data(), int(chunk.size()), 0, 2, 1, &section)) > 0)
    {
        const size_t before = pcm.samples.size();
        pcm.samples.resize(before + size_t(got) / 2);
        std::memcpy(pcm.samples.data() + before, chunk.data(), size_t(got));
    }
    ov_clear(&file);
    if (got < 0)
        return ::testing::AssertionFailure() << "decoding failed with " << got;
    return ::testing::AssertionSuccess();
}

int Peak(const sPcm& pcm)
{
    int peak = 0;
    for (int16_t s : pcm.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

double Rms(const sPcm& pcm)
{
    double sum = 0.0;
    for (int16_t s : pcm.samples)
        sum += double(s) * s;
    return pcm.samples.empty() ? 0.0 : std::sqrt(sum / double(pcm.samples.size()));
}

// Second difference (how far a sample leaves the line through its two predecessors) at frame i of the
// endlessly repeated signal.
int Curvature(const sPcm& pcm, size_t i, int c)
{
    const size_t n = pcm.Frames();
    return std::abs(pcm.At(i % n, c) - 2 * pcm.At((i + n - 1) % n, c) + pcm.At((i + n - 2) % n, c));
}

// A click is a kink: at the seam the repeated signal bends far more sharply than it does anywhere near either
// end. Second differences catch even a small jump in a high tone, which plain sample steps would hide.
void ExpectSeamless(const sPcm& pcm)
{
    const size_t n = pcm.Frames();
    const size_t window = std::min<size_t>(2000, n / 2);
    for (int c = 0; c < pcm.channels; ++c)
    {
        int local = 0;
        for (size_t i = 2; i < window; ++i)
            local = std::max({local, Curvature(pcm, i, c), Curvature(pcm, n - i, c)});
        const int seam = std::max(Curvature(pcm, n, c), Curvature(pcm, n + 1, c));
        EXPECT_LE(seam, 2 * local + 32) << "channel " << c;
    }
}

constexpr int kFullScale = 32767;
constexpr double kAudibleRms = 100.0; // about -50 dBFS

TEST(SoundContent, EffectsAreUnclippedPcmWavs)
{
    for (const char* name : {"menu_move", "menu_select", "messageBox", "newPlane", "planeLanded",
                             "planeCrash", "fuelOut", "summary", "action"})
    {
        SCOPED_TRACE(name);
        sPcm pcm;
        ASSERT_TRUE(ReadCanonicalWav(kGameDir + "/sound/" + name + ".wav", pcm));
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_GT(pcm.Frames(), 0.05 * 44100);
        EXPECT_LT(Peak(pcm), kFullScale * 0.95);
        EXPECT_GT(Rms(pcm), kAudibleRms);
    }
}

TEST(SoundContent, AlarmRepeatsSeamlessly)
{
    sPcm pcm;
    ASSERT_TRUE(ReadCanonicalWav(kGameDir + "/sound/action.wav", pcm));
    ExpectSeamless(pcm);
}

TEST(SoundContent, MusicIsStereoVorbisThatLoopsWithoutAClick)
{
    const struct
    {
        const char* name;
        double minSeconds;
    } kTracks[] = {{"menu", 60.0}, {"game", 60.0}, {"win", 4.0}, {"lose", 4.0}};
    for (const auto& track : kTracks)
    {
        SCOPED_TRACE(track.name);
        sPcm pcm;
        ASSERT_TRUE(DecodeOgg(kGameDir + "/sound/music/" + track.name + ".ogg", pcm));
        EXPECT_EQ(pcm.rate, 44100);
        EXPECT_EQ(pcm.channels, 2);
        EXPECT_GE(double(pcm.Frames()) / 44100.0, track.minSeconds);
        EXPECT_LT(Peak(pcm), kFullScale);
        EXPECT_GT(Rms(pcm), kAudibleRms);
        ExpectSeamless(pcm);
    }
}
} // namespace
