/*
 * Drives a sound manager built on a device with no output. Each test writes generated WAV files
 * into a temporary folder and registers them by name, then moves playback forward only through
 * explicit Mix calls, so slot states stay predictable. The tests cover how instance slots are
 * picked, reserved and freed, how stopping rewinds buffers, which WAV layouts load or are refused,
 * and how volumes turn into levels. The last test checks that a manager without a device takes the
 * same random draws as one with a device.
 */
#include "audio/SoundManager.h"

#include "AudioTestFiles.h"
#include "platform/portable/FileSystem.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
// A manager on a device without output: the test moves time with Mix.
class SoundManagerTest : public ::testing::Test
{
protected:
    SoundManagerTest() : manager(std::make_unique<plat::cSoundDevice>()) {}

    // Writes the built bytes to name.wav in the temporary folder and registers that path under
    // name with volume 1.0, the factor the volume test's expected levels assume.
    void AddWav(const std::string& name, const WavParts& parts)
    {
        const std::string file = folder.File(name + ".wav");
        const std::vector<uint8_t> bytes = BuildWav(parts);
        ASSERT_TRUE(plat::WriteWholeFile(file, bytes.data(), bytes.size()));
        manager.AddSound(name, file, 1.0f);
    }

    // Builds frames mono 16-bit samples, all equal to value, so at level 0 the first mixed sample
    // equals value.
    static WavParts Mono16(size_t frames, int16_t value = 1000)
    {
        WavParts parts;
        parts.samples = ConstantSamples16(frames, 1, value);
        return parts;
    }

    // A slot counts as playing only when it holds a buffer whose status has the playing bit set;
    // an empty slot reads as not playing.
    bool Playing(int slot) const
    {
        const plat::cSoundBuffer* buffer = manager.GetInstanceBuffer(slot);
        return buffer != nullptr && (buffer->GetStatus() & plat::kSoundPlaying) != 0;
    }

    // The output is interleaved stereo, two int16 values per frame; in these tests, mixing is the
    // only thing that moves playing buffers forward.
    std::vector<int16_t> Mix(size_t frames)
    {
        std::vector<int16_t> output(2 * frames);
        manager.GetDevice()->Mix(output.data(), frames);
        return output;
    }

    cTempFolder folder;
    cSoundManager manager;
};

TEST_F(SoundManagerTest, SlotsRotateFromTheOneAfterLastAndSkipPlayingOnes)
{
    AddWav("long", Mono16(44100));
    AddWav("short", Mono16(441));
    // With nothing handed out yet, the search starts one after slot 0, so the short sound lands in
    // slot 1.
    manager.PlaySound("short", false);
    EXPECT_TRUE(Playing(1));
    // Each play takes the next slot and wraps from 31 to 0 on the 32nd, while the short sound
    // still holds slot 1 because nothing has been mixed yet.
    for (int slot = 2; slot <= 32; ++slot)
    {
        manager.PlaySound("long", false);
        EXPECT_TRUE(Playing(slot % 32)) << slot % 32;
    }
    // Slot 0 was handed out last and 1 ... 31 play: no candidate.
    EXPECT_EQ(manager.CreateInstance("long"), -1);

    // 882 frames is twice the short sound's 441, enough to finish it while the long sound keeps
    // playing, so slot 1 becomes the only free candidate.
    Mix(882);
    EXPECT_FALSE(Playing(1));
    EXPECT_EQ(manager.CreateInstance("long"), 1);
    EXPECT_EQ(manager.CreateInstance("unknown"), -1);
}

TEST_F(SoundManagerTest, ReservedSlotIsKeptUntilEmptied)
{
    AddWav("action", Mono16(4410));
    const int alarm = manager.CreateInstance("action");
    EXPECT_EQ(alarm, 1);
    // An out-of-range index is passed as well; the loop below shows that the reservation of alarm
    // still holds.
    manager.ReserveInstance(alarm);
    manager.ReserveInstance(-1);
    // 70 creations go round the slots more than twice; instances that are created but not played
    // are free candidates, yet the reserved slot never comes back.
    for (int i = 0; i < 70; ++i)
    {
        const int slot = manager.CreateInstance("action");
        EXPECT_NE(slot, alarm);
        EXPECT_NE(slot, -1);
    }
    // Removing the sound empties every slot, the reserved one included, and that ends its
    // reservation.
    manager.RemoveSound("action");
    for (int slot = 0; slot < cSoundManager::kSlotCount; ++slot)
    {
        EXPECT_EQ(manager.GetInstanceBuffer(slot), nullptr) << slot;
    }
    AddWav("action", Mono16(4410));
    bool reused = false;
    // Within one round of kSlotCount creations, the former alarm slot must be handed out again.
    for (int i = 0; i < cSoundManager::kSlotCount; ++i)
    {
        reused = reused || manager.CreateInstance("action") == alarm;
    }
    EXPECT_TRUE(reused);
}

TEST_F(SoundManagerTest, RemovingOneOfSeveralNamesKeepsTheSlots)
{
    AddWav("a", Mono16(4410));
    AddWav("b", Mono16(4410));
    const int slot = manager.CreateInstance("a");
    // The instance created from a keeps its slot after a is removed while b is still registered,
    // but a itself can no longer be instantiated.
    manager.RemoveSound("a");
    manager.RemoveSound("never added");
    EXPECT_NE(manager.GetInstanceBuffer(slot), nullptr);
    EXPECT_EQ(manager.CreateInstance("a"), -1);
    EXPECT_NE(manager.CreateInstance("b"), -1);
}

TEST_F(SoundManagerTest, StopAllRewindsEveryOccupiedSlot)
{
    AddWav("long", Mono16(44100));
    // The two plays land in slots 1 and 2.
    manager.PlaySound("long", false);
    manager.PlaySound("long", false);
    Mix(1000);
    EXPECT_GT(manager.GetInstanceBuffer(1)->GetPosition(), 0u);
    // The index -1 stops every occupied slot, and 40, beyond the slots, must be accepted without
    // effect; each stopped buffer is rewound to position 0.
    manager.StopInstance(-1);
    manager.StopInstance(40);
    for (int slot : {1, 2})
    {
        EXPECT_FALSE(Playing(slot));
        EXPECT_EQ(manager.GetInstanceBuffer(slot)->GetPosition(), 0u);
    }
    // A stopped slot keeps its buffer and can be played again.
    manager.PlayInstance(1, true);
    EXPECT_TRUE(Playing(1));
}

struct WavCase
{
    const char* what;
    WavParts parts;
    size_t keepBytes; // cut the file to this many bytes (0: keep all)
    int firstOutput;  // the first mixed sample, or -1 when nothing may play
};

// Every case starts from 100 frames of mono 16-bit samples at 1000 and applies one change to them.
WavParts With(void (*change)(WavParts&))
{
    WavParts parts;
    parts.samples = ConstantSamples16(100, 1, 1000);
    change(parts);
    return parts;
}

TEST_F(SoundManagerTest, ReadsWavFilesAndRefusesBrokenOnes)
{
    const WavCase cases[] = {
        {"plain 16-byte format", With([](WavParts&) {}), 0, 1000},
        {"18-byte format chunk", With([](WavParts& p) { p.formatChunkSize = 18; }), 0, 1000},
        {"LIST chunk before the data", With([](WavParts& p) { p.listBeforeData = true; }), 0, 1000},
        {"8-bit stereo at 22,050 Hz",
         With(
             [](WavParts& p) {
                 // 8-bit WAV samples are unsigned around 128, so 138 lies 10 above silence; scaled
                 // to 16 bits, that gives 10 × 256 = 2560.
                 p.channels = 2, p.bitsPerSample = 8, p.samplesPerSecond = 22050,
                 p.samples = {138, 138, 138, 138};
             }),
         0, 2560},
        {"data size past the end of the file", With([](WavParts& p) { p.declaredExtra = 2; }), 0, -1},
        {"no data chunk", With([](WavParts& p) { p.dataChunk = false; }), 0, -1},
        {"ends inside the format", With([](WavParts&) {}), 30, -1},
        {"ends inside the data size", With([](WavParts&) {}), 46, -1},
        {"float samples", With([](WavParts& p) { p.formatTag = 3; }), 0, -1},
        {"24-bit samples", With([](WavParts& p) { p.bitsPerSample = 24, p.samples.resize(300); }), 0, -1},
        {"block alignment that does not fit", With([](WavParts& p) { p.blockAlignChange = 2; }), 0, -1},
        {"format chunk not first", With([](WavParts& p) { p.listBeforeFormat = true; }), 0, -1},
        {"empty file", With([](WavParts&) {}), 1, -1},
    };
    for (const WavCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        std::vector<uint8_t> bytes = BuildWav(test.parts);
        // keepBytes - 1 bytes remain, so 1 yields an empty file while 0 means no cut; the two
        // other cut cases keep 29 and 45 bytes.
        if (test.keepBytes != 0)
        {
            bytes.resize(test.keepBytes - 1);
        }
        const std::string file = folder.File("case.wav");
        ASSERT_TRUE(plat::WriteWholeFile(file, bytes.data(), bytes.size()));
        // The same name and path are reused on every pass; RemoveSound at the end of each pass
        // clears the name before the next one.
        manager.AddSound("case", file, 1.0f);
        const int slot = manager.CreateInstance("case");
        EXPECT_EQ(slot >= 0, test.firstOutput >= 0);
        // For a refused file, slot is -1 and the mix must stay silent, which max(firstOutput, 0)
        // turns into an expected 0 within 1.
        manager.PlayInstance(slot, false);
        EXPECT_NEAR(Mix(1)[0], std::max(test.firstOutput, 0), 1);
        manager.RemoveSound("case");
    }
    // A path that was never written still registers, but it yields no instance.
    manager.AddSound("missing", folder.File("missing.wav"), 1.0f);
    EXPECT_EQ(manager.CreateInstance("missing"), -1);
}

TEST_F(SoundManagerTest, VolumesBecomeLevels)
{
    struct Row
    {
        float effects;
        float volume;
        int32_t level;
    };
    // Levels are hundredths of decibels of effects × volume: 0.5 gives -6.02 dB, so -602, and 0.5
    // × 0.5 = 0.25 gives -1204. Silence floors at -10000, and volumes above 1 clamp to 0. The
    // -1999 for 0.1 pins the exact rounding of the float result.
    const Row rows[] = {{1, 0.5f, -602},  {1, 0.25f, -1204},   {1, 0.01f, -4000},
                        {1, 0.1f, -1999}, {1, 0, -10000},      {1, 1, 0},
                        {1, 2, 0},        {0.5f, 0.5f, -1204}, {0, 0.5f, -10000}};
    AddWav("long", Mono16(44100));
    const int slot = manager.CreateInstance("long");
    // A fresh instance starts at level 0.
    EXPECT_EQ(manager.GetInstanceBuffer(slot)->GetVolume(), 0);
    for (const Row& row : rows)
    {
        manager.SetEffectsVolume(row.effects);
        manager.SetInstanceVolume(slot, row.volume);
        EXPECT_EQ(manager.GetInstanceBuffer(slot)->GetVolume(), row.level)
            << row.effects << " x " << row.volume;
    }
    // Playing instances keep their level; new ones take the factor.
    manager.SetEffectsVolume(0.5f);
    manager.PlaySound("long", false);
    // The new instance takes the next slot and the 0.5 factor times the sound's 1.0 volume.
    EXPECT_EQ(manager.GetInstanceBuffer(slot + 1)->GetVolume(), -602);
}

TEST(SoundManagerWithoutDevice, StaysSilentButDrawsTheSameRandomNumbers)
{
    // A game recorded with sound must play out the same without: every effect takes its random draw either
    // way, and a name with no readable file takes none either way.
    cTempFolder folder;
    const std::vector<uint8_t> bytes = BuildWav(WavParts{.samples = ConstantSamples16(10, 1, 5)});
    ASSERT_TRUE(plat::WriteWholeFile(folder.File("a.wav"), bytes.data(), bytes.size()));
    std::vector<int> after;
    for (const bool withDevice : {true, false})
    {
        // Both runs make the same calls; only the presence of a device differs.
        cSoundManager manager(withDevice ? std::make_unique<plat::cSoundDevice>() : nullptr);
        manager.AddSound("a", folder.File("a.wav"), 1.0f);
        manager.AddSound("missing", folder.File("missing.wav"), 1.0f);
        std::srand(7);
        EXPECT_EQ(manager.CreateInstance("a") >= 0, withDevice);
        manager.PlaySound("a", false);
        manager.PlaySound("missing", false);
        manager.StopInstance(-1);
        after.push_back(std::rand());
        manager.RemoveSound("a");
        EXPECT_EQ(manager.GetDevice() != nullptr, withDevice);
    }
    // Replaying the seed and skipping two values gives the third draw, which must equal what
    // followed the calls in the run with a device.
    std::srand(7);
    std::rand();
    std::rand();
    EXPECT_EQ(after[0], std::rand()) << "two draws with a device";
    EXPECT_EQ(after[1], after[0]) << "the same draws without one";
}
} // namespace
