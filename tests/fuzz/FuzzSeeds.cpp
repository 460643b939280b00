// Writes the seed files of the image, sound, music, save-file and replay fuzz targets: one small valid file
// of every variant each reader takes, so that fuzzing starts past the format marks. Usage: fuzz_seeds <seeds
// folder>.
#include "audio/AudioTestFiles.h"
#include "audio/ToneTrack.h"
#include "data/ProfileStore.h"
#include "data/ReplaySample.h"
#include "platform/ImageFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// Set by main before any writer runs; every target gets a subfolder of this named after its fuzz
// target.
std::filesystem::path root;

void Write(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    // Subfolders are made on demand, so the writers may run in any order; an existing seed of the
    // same name is overwritten.
    std::filesystem::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteWavSeeds()
{
    for (const int bits : {8, 16})
    {
        for (const int channels : {1, 2})
        {
            WavParts parts;
            parts.channels = static_cast<uint16_t>(channels);
            parts.bitsPerSample = static_cast<uint16_t>(bits);
            parts.samplesPerSecond = 22050;
            // Thirty-two sample frames per file; for example, 16 bits in stereo gives 32 * 2 * 16
            // / 8 = 128 bytes, each filled with i * 37 cut to a byte.
            for (int i = 0; i < 32 * channels * bits / 8; ++i)
            {
                parts.samples.push_back(static_cast<uint8_t>(i * 37));
            }
            Write("WavFuzz", "pcm" + std::to_string(bits) + "_" + std::to_string(channels) + "ch.wav",
                  BuildWav(parts));
            // The extended variant is written only once, reusing the 16-bit stereo parts with a
            // list chunk placed before the data and an 18-byte format chunk.
            if (bits == 16 && channels == 2)
            {
                parts.listBeforeData = true;
                parts.formatChunkSize = 18;
                Write("WavFuzz", "extended_format_and_list.wav", BuildWav(parts));
            }
        }
    }
}

// Grey (type 3 / 11) and colour-mapped (type 1 / 9) 2 x 2 pictures; the true-colour ones come from MakeTga.
Bytes MakeTgaIndexed(uint8_t type)
{
    const bool mapped = type == 1 || type == 9;
    // Types 9 and 11 are the run-length forms of types 1 and 3, so any type from 9 up takes the
    // run-length pixel data.
    const bool rle = type >= 9;
    Bytes b = {0, static_cast<uint8_t>(mapped ? 1 : 0), type};
    PutU16(b, 0);                 // first map entry
    PutU16(b, mapped ? 2 : 0);    // map length
    b.push_back(mapped ? 24 : 0); // map entry bits
    PutU32(b, 0);                 // origin
    PutU16(b, 2);
    PutU16(b, 2);
    b.push_back(8);
    // Bit 5 of the TGA image descriptor marks rows stored from the top down.
    b.push_back(0x20);
    if (mapped)
    {
        // Mapped pictures carry a two-entry, 24-bit colour map taken from kPicture[0] and
        // kPicture[2].
        PutTgaPixel(b, kPicture[0], 24);
        PutTgaPixel(b, kPicture[2], 24);
    }
    if (rle)
    {
        // A run packet of two pixels (0x81: high bit set, count minus one is 1) repeating index 0,
        // then a raw packet of two pixels (0x01) holding 1 and 0x7F, four pixels in all for the 2
        // x 2 picture.
        b.insert(b.end(), {0x81, 0, 0x01, 1, 0x7F});
    }
    else
    {
        // Uncompressed: one byte for each of the four pixels.
        b.insert(b.end(), {0, 0, 1, 0x7F});
    }
    return b;
}

void WriteImageSeeds()
{
    for (const bool rle : {false, true})
    {
        for (const int bits : {24, 32})
        {
            // Eight true-colour seeds, named like "rle32_top.tga", cover every mix of compression,
            // depth and row order.
            for (const bool top : {false, true})
            {
                Write("TgaFuzz",
                      std::string(rle ? "rle" : "raw") + std::to_string(bits) + (top ? "_top" : "_bottom") +
                          ".tga",
                      MakeTga(rle, bits, top));
            }
        }
    }
    for (const uint8_t type : {1, 3, 9, 11})
    {
        Write("TgaFuzz", "type" + std::to_string(type) + ".tga", MakeTgaIndexed(type));
    }

    // Each row gives the red, green, blue and alpha masks in that order; rows with an alpha mask
    // carry flags 0x41 and the rest 0x40.
    const struct
    {
        const char* name;
        uint32_t flags;
        uint32_t bits;
        std::initializer_list<uint32_t> masks;
    } masked[] = {
        {"a8r8g8b8", 0x41, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000u}},
        {"x8r8g8b8", 0x40, 32, {0xFF0000, 0xFF00, 0xFF, 0}},
        {"r8g8b8", 0x40, 24, {0xFF0000, 0xFF00, 0xFF, 0}},
        {"r5g6b5", 0x40, 16, {0xF800, 0x07E0, 0x1F, 0}},
        {"a1r5g5b5", 0x41, 16, {0x7C00, 0x03E0, 0x1F, 0x8000}},
        {"a4r4g4b4", 0x41, 16, {0x0F00, 0x00F0, 0x0F, 0xF000}},
    };
    for (const auto& m : masked)
    {
        Bytes file = MakeDdsHeader(3, 2, m.flags, 0, m.bits, m.masks);
        // Six pixels of data: 24 bytes at 32 bits, 18 at 24 bits, 12 at 16 bits.
        for (uint32_t i = 0; i < 6 * m.bits / 8; ++i)
        {
            file.push_back(static_cast<uint8_t>(i * 41));
        }
        Write("DdsFuzz", std::string(m.name) + ".dds", file);
    }
    const std::initializer_list<uint8_t> colours = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B, 0x4E, 0xB1};
    Write("DdsFuzz", "dxt1_four_colours.dds", MakeDxt("DXT1", colours));
    // The same block as colours with its first two 2-byte values swapped, which selects the
    // three-colour mode named.
    Write("DdsFuzz", "dxt1_three_colours.dds",
          MakeDxt("DXT1", {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0x1B, 0x4E, 0xB1}));
    // Eight bytes of alpha ahead of the same colour block as colours.
    Write("DdsFuzz", "dxt3.dds",
          MakeDxt("DXT3", {0x0F, 0x08, 0x7F, 0xF0, 0, 0xFF, 0x12, 0x34, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B,
                           0x4E, 0xB1}));
    Write("DdsFuzz", "dxt5_eight_alphas.dds",
          MakeDxt("DXT5", {255, 0, 0x88, 0x0E, 0x47, 0x29, 0xFA, 0x05, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B,
                           0x4E, 0xB1}));
    // This differs from the eight-alpha seed only in the order of its first two bytes, which
    // selects the mode named.
    Write("DdsFuzz", "dxt5_six_alphas.dds",
          MakeDxt("DXT5", {0, 255, 0x88, 0x0E, 0x47, 0x29, 0xFA, 0x05, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x1B,
                           0x4E, 0xB1}));
    Write("DdsFuzz", "dxt1_corner.dds", MakeDxt("DXT1", colours, 2));
}

void WriteOggSeeds()
{
    // WriteToneTrack writes its file by path itself, so the folder is made here instead of through
    // Write.
    std::filesystem::create_directories(root / "OggFuzz");
    const struct
    {
        const char* name;
        double seconds;
        int channels;
        long rate;
    } tracks[] = {
        {"stereo_44100.ogg", 0.05, 2, 44100},
        {"mono_22050.ogg", 0.05, 1, 22050},
        {"stereo_8000.ogg", 0.1, 2, 8000},
        {"no_samples.ogg", 0.0, 2, 44100},
    };
    for (const auto& track : tracks)
    {
        WriteToneTrack((root / "OggFuzz" / track.name).string(), track.seconds, 440.0, 0.1, track.channels,
                       track.rate);
    }
}
void WriteSaveSeeds()
{
    cProfileStore store;
    // Serialised before any profile exists, so this seed is a store with no profiles.
    Write("ProfileStoreFuzz", "empty.dat", store.Serialise());
    store.CreateProfile("Alice");
    store.CurrentProfile()->levelsOpened = 0x23;
    store.CurrentProfile()->bestScore[15] = 900;
    // The sum is kept equal to the one best score set above.
    store.CurrentProfile()->bestScoreSum = 900;
    store.CreateProfile("Bob");
    store.CurrentProfile()->difficulty = 3;
    store.hallOfFame[15][0] = {{'A', 'l', 'i', 'c', 'e'}, 900};
    store.speedUnits = 1;
    // Kept whole so the damaged seeds below can be cut and altered from it.
    const Bytes two = store.Serialise();
    Write("ProfileStoreFuzz", "two_profiles.dat", two);
    // Damaged files of a known format: a count the length contradicts, a count above six on its own, a cut.
    Bytes countThree = two;
    // Byte 8 holds the profile count, the same offset as in the previous format below, where it
    // follows two 4-byte marks.
    countThree[8] = 3;
    Write("ProfileStoreFuzz", "count_three_for_two.dat", countThree);
    // Drops the last 100 bytes as well as raising the count, so both faults are in one file.
    Bytes countHigh(two.begin(), two.end() - 100);
    countHigh[8] = 0xFD;
    Write("ProfileStoreFuzz", "count_high_and_cut.dat", countHigh);
    Write("ProfileStoreFuzz", "cut_in_the_hall_of_fame.dat", Bytes(two.begin(), two.begin() + 700));

    // The previous format: marks 2412 and 104, 104-byte records, fifteen levels of hall of fame.
    Bytes previous;
    PutU32(previous, 2412);
    PutU32(previous, 104);
    previous.push_back(1);
    const Bytes record = {'O', 'l', 'd', 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0};
    previous.insert(previous.end(), record.begin(), record.end());
    // Pads the 20 bytes given to a full 104-byte record.
    previous.resize(previous.size() + 104 - record.size(), 0);
    previous.push_back(0);
    // Zero-filled hall of fame of 150 * 16 = 2400 bytes.
    previous.resize(previous.size() + 150 * 16, 0);
    previous.insert(previous.end(), {80, 40, 0, 1});
    Write("ProfileStoreFuzz", "previous_format.dat", previous);
}

void WriteReplaySeeds()
{
    Write("ReplayFileFuzz", "sample.replay", EncodeReplay(SampleReplayRecords()));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: fuzz_seeds <seeds folder>\n");
        return 2;
    }
    // Every writer builds its paths from root, so it must be set before any of them runs.
    root = argv[1];
    WriteWavSeeds();
    WriteImageSeeds();
    WriteOggSeeds();
    WriteSaveSeeds();
    WriteReplaySeeds();
    return 0;
}
