/*
 * Tests plat::cSoundDevice and its buffers. Most tests create a device with no audio output, fill
 * buffers through Lock and Unlock, and call Mix to pull interleaved stereo 16-bit frames directly.
 * They cover format conversion, level clamping and ramps, notification events, duplicates and
 * refused formats. The last test opens real output through SDL's disk driver. A level of -602
 * halves the samples, as several checks rely on.
 */
#include "platform/SoundDevice.h"

#include "AudioTestFiles.h"
#include "platform/Event.h"
#include "support/TestSystem.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace
{
using plat::cSoundBuffer;
using plat::cSoundDevice;
using plat::SoundFormat;

// The block align is channels * bits / 8 and the byte rate is rate * align. For example, Pcm(2,
// 44100, 16) gives align 4 and 176400 bytes a second.
SoundFormat Pcm(uint16_t channels, uint32_t rate, uint16_t bits)
{
    const auto align = static_cast<uint16_t>(channels * bits / 8);
    return SoundFormat{plat::kSoundFormatPcm, channels, rate, rate * align, align, bits};
}

std::unique_ptr<cSoundBuffer> FilledBuffer(cSoundDevice& device, const SoundFormat& format,
                                           const std::vector<uint8_t>& samples)
{
    // The buffer is exactly as large as the samples, so the copy fills the whole locked span.
    auto buffer = device.CreateBuffer(format, static_cast<uint32_t>(samples.size()));
    std::span<uint8_t> bytes = buffer->Lock(0, buffer->GetSize());
    std::copy(samples.begin(), samples.end(), bytes.begin());
    buffer->Unlock();
    return buffer;
}

std::vector<int16_t> MixFrames(cSoundDevice& device, size_t frames)
{
    // Mix writes interleaved stereo, so the output holds two samples for each frame.
    std::vector<int16_t> output(2 * frames);
    device.Mix(output.data(), frames);
    return output;
}

TEST(SoundDevice, ConvertsFormatsAndAppliesTheLevel)
{
    cSoundDevice device;
    // 8-bit stereo at 22,050 Hz: each source frame lasts two output frames, and 128 is the zero line.
    auto eightBit = FilledBuffer(device, Pcm(2, 22050, 8), {128 + 10, 128 - 20, 128 + 10, 128 - 20});
    auto mono = FilledBuffer(device, Pcm(1, 44100, 16), ConstantSamples16(4, 1, 16000));
    mono->SetVolume(-602);
    eightBit->Play(false);
    mono->Play(false);

    // Expected left value: the 8-bit sample 10 above 128 scales by 256 to 2560, and mono 16000 at
    // -602 adds 8000. Each buffer lasts four output frames: the 8-bit one has 2 frames at half
    // rate, and the mono one has 4 frames. Output frame 4 is therefore silent.
    const std::vector<int16_t> out = MixFrames(device, 6);
    for (int frame = 0; frame < 4; ++frame)
    {
        EXPECT_NEAR(out[2 * static_cast<size_t>(frame)], 2560 + 8000, 1) << frame;
        EXPECT_NEAR(out[2 * static_cast<size_t>(frame) + 1], -5120 + 8000, 1) << frame;
    }
    EXPECT_EQ(out[8], 0);
    EXPECT_EQ(out[9], 0);
    // One-shot buffers stop at their end and rewind.
    EXPECT_EQ(mono->GetStatus() & plat::kSoundPlaying, 0u);
    EXPECT_EQ(mono->GetPosition(), 0u);
}

TEST(SoundDevice, LevelsAreKeptInRangeAndSilenceAtTheBottom)
{
    cSoundDevice device;
    auto buffer = FilledBuffer(device, Pcm(1, 44100, 16), ConstantSamples16(8, 1, 32767));
    // -20000 is clamped to the minimum. At the minimum, even a full-scale 32767 sample mixes to 0.
    buffer->SetVolume(-20000);
    EXPECT_EQ(buffer->GetVolume(), plat::kSoundLevelMin);
    buffer->Play(true);
    EXPECT_EQ(MixFrames(device, 4)[0], 0);
    buffer->SetVolume(500);
    EXPECT_EQ(buffer->GetVolume(), plat::kSoundLevelMax);
}

// A volume change of a playing buffer is spread over the ramp, one small step an output frame; a change in
// the middle of a ramp starts from the gain heard at that moment.
TEST(SoundDevice, VolumeChangesWhilePlayingRampPerFrame)
{
    cSoundDevice device;
    auto buffer = FilledBuffer(device, Pcm(1, 44100, 16), ConstantSamples16(64, 1, 16000));
    buffer->Play(true);
    MixFrames(device, 10);
    buffer->SetVolume(-602); // half
    const size_t half = plat::kVolumeRampFrames / 2;
    std::vector<int16_t> out = MixFrames(device, half);
    buffer->SetVolume(0); // back up from where the ramp has got to
    const std::vector<int16_t> rest = MixFrames(device, plat::kVolumeRampFrames + 10);
    out.insert(out.end(), rest.begin(), rest.end());

    // The largest step of either ramp: 8000 over the ramp's frames, plus rounding.
    const int largestStep = 8000 / static_cast<int>(plat::kVolumeRampFrames) + 2;
    EXPECT_NEAR(out[0], 16000, largestStep);
    for (size_t frame = 1; frame < out.size() / 2; ++frame)
    {
        ASSERT_LE(std::abs(out[2 * frame] - out[2 * frame - 2]), largestStep) << frame;
    }
    // This is the last frame of the first half-ramp toward 8000, so the gain is about midway and
    // the sample is about 12000.
    EXPECT_NEAR(out[2 * (half - 1)], 12000, largestStep);
    // Ten frames after the second ramp ends, the gain is full again and the sample is exact.
    EXPECT_EQ(out[out.size() - 2], 16000);
}

TEST(SoundDevice, NotificationsSignalWhenTheCursorPassesThem)
{
    cSoundDevice device;
    auto buffer = device.CreateBuffer(Pcm(2, 44100, 16), 4000);
    plat::cEvent first;
    plat::cEvent second;
    buffer->SetNotificationPositions({{1999, &first}, {3999, &second}});
    buffer->Play(true);

    // Each stereo 16-bit frame is 4 bytes, so 499 frames end at byte 1996, short of 1999. The next
    // frame passes it.
    MixFrames(device, 499);
    EXPECT_EQ(plat::cEvent::WaitForAny({&first, &second}, 0), -1);
    MixFrames(device, 1);
    EXPECT_EQ(plat::cEvent::WaitForAny({&first, &second}, 0), 0);
    // A second wait finds nothing, so a wait takes the signal it reports.
    EXPECT_EQ(plat::cEvent::WaitForAny({&first, &second}, 0), -1);
    MixFrames(device, 500);
    EXPECT_EQ(plat::cEvent::WaitForAny({&first, &second}, 0), 1);
    // Frames 500 to 999 end exactly at the 4000-byte end, so the looping cursor wraps to 0.
    EXPECT_EQ(buffer->GetPosition(), 0u);
    // A whole lap in one call passes both.
    MixFrames(device, 1000);
    EXPECT_EQ(plat::cEvent::WaitForAny({&first, &second}, 0), 0);
    EXPECT_EQ(plat::cEvent::WaitForAny({&first, &second}, 0), 1);
}

TEST(SoundDevice, DuplicatesShareSamplesButNotTheCursor)
{
    cSoundDevice device;
    auto original = FilledBuffer(device, Pcm(1, 44100, 16), ConstantSamples16(100, 1, 1000));
    original->SetVolume(-602);
    // The copy starts with the original's level but keeps its own cursor.
    auto copy = original->Duplicate();
    EXPECT_EQ(copy->GetVolume(), -602);
    original->SetPosition(40);
    EXPECT_EQ(copy->GetPosition(), 0u);

    std::span<uint8_t> bytes = original->Lock(0, 2);
    bytes[0] = 0x70; // 1000 (0x03E8) becomes 0x0370 = 880
    original->Unlock();
    copy->SetVolume(0);
    copy->Play(false);
    // The copy at level 0 plays the byte changed through the original unscaled, which shows the
    // samples are shared.
    EXPECT_EQ(MixFrames(device, 1)[0], 880);
    // The buffer holds 200 bytes (100 frames of 2), so a lock one byte past the end gives an empty
    // span instead of a shorter one.
    EXPECT_TRUE(original->Lock(0, 201).empty());
}

TEST(SoundDevice, RefusesFormatsItCannotPlay)
{
    cSoundDevice device;
    SoundFormat misaligned = Pcm(2, 44100, 16);
    misaligned.blockAlign = 2;
    SoundFormat floats = Pcm(2, 44100, 16);
    floats.formatTag = 3;
    for (const SoundFormat& format :
         {Pcm(1, 44100, 24), Pcm(3, 44100, 16), Pcm(1, 50, 8), misaligned, floats})
    {
        EXPECT_EQ(device.CreateBuffer(format, 4000), nullptr);
    }
    // A size of 3 bytes is not a whole number of 4-byte blocks.
    EXPECT_EQ(device.CreateBuffer(Pcm(2, 44100, 16), 3), nullptr);
}

TEST(SoundDevice, EventsWaitAcrossThreads)
{
    plat::cEvent event;
    std::thread setter(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            event.Set();
        });
    EXPECT_EQ(plat::cEvent::WaitForAny({&event}, 5000), 0);
    setter.join();
    // The successful wait left the event unset, so a short second wait times out.
    EXPECT_EQ(plat::cEvent::WaitForAny({&event}, 10), -1);
}

// The real output path: SDL's disk driver writes what the device played to a file.
TEST(SoundDevice, DiskOutputCarriesTheMixAtItsLevel)
{
    cTempFolder folder;
    const std::string outputFile = folder.File("out.raw");
    // The driver setting is kept here so it can be put back afterwards.
    const std::string oldDriver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    SetEnvironment("SDL_AUDIODRIVER", "disk");
    SetEnvironment("SDL_DISKAUDIOFILE", outputFile);
    {
        // The buffer and device are destroyed at the end of this block, before the driver setting
        // is restored and the file is read.
        std::unique_ptr<cSoundDevice> device = cSoundDevice::Open();
        ASSERT_NE(device, nullptr);
        std::vector<uint8_t> samples;
        for (int i = 0; i < 441; ++i)
        {
            PutNumber(samples, static_cast<uint16_t>(int16_t{12000}), 2);
            PutNumber(samples, static_cast<uint16_t>(int16_t{-6000}), 2);
        }
        auto buffer = FilledBuffer(*device, Pcm(2, 44100, 16), samples);
        buffer->SetVolume(-602);
        buffer->Play(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    SetEnvironment("SDL_AUDIODRIVER", oldDriver);

    std::ifstream file(outputFile, std::ios::binary);
    const std::vector<char> raw{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<int16_t> frames(raw.size() / 2);
    std::memcpy(frames.data(), raw.data(), frames.size() * 2);
    size_t matching = 0;
    for (size_t i = 0; i + 1 < frames.size(); i += 2)
    {
        // At -602, 12000 becomes 6000 and -6000 becomes -3000. Rounding of 1 is allowed on each
        // channel.
        matching += std::abs(frames[i] - 6000) <= 1 && std::abs(frames[i + 1] + 3000) <= 1;
    }
    // 300 ms is about 13,000 frames; allow for start-up and scheduling.
    EXPECT_GT(matching, 4000u);
}
} // namespace
