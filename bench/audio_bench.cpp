// Music decode and switch cost, and the mixer's cost per output period with every effect slot and music
// playing.
#include "audio/MusicPlayer.h"
#include "audio/ToneTrack.h"
#include "platform/SoundDevice.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vorbis/vorbisfile.h>

namespace
{
// A one-minute track with noise over its tones, so the decoder does about the work of real music; written
// once per run and removed at exit.
class cBenchTrack
{
public:
    cBenchTrack() { WriteToneTrack(path, 60.0, 440.0, 0.2); }

private:
    cTempFolder folder{"aerovinta-bench"};

public:
    const std::string path{folder.File("track.ogg")};
};

const std::string& TestTrack()
{
    static const cBenchTrack track;
    return track.path;
}

void DecodeOneBlock(benchmark::State& state)
{
    OggVorbis_File file;
    if (ov_fopen(TestTrack().c_str(), &file) != 0)
    {
        state.SkipWithError("cannot open the test track");
        return;
    }
    std::vector<char> block(cMusicPlayer::kBlockSize);
    for (auto _ : state)
    {
        size_t filled = 0;
        while (filled < block.size())
        {
            int bitstream = 0;
            const long got = ov_read(&file, block.data() + filled, static_cast<int>(block.size() - filled), 0,
                                     2, 1, &bitstream);
            if (got <= 0)
            {
                ov_time_seek(&file, 0.0);
                continue;
            }
            filled += static_cast<size_t>(got);
        }
        benchmark::DoNotOptimize(block.data());
    }
    ov_clear(&file);
}
BENCHMARK(DecodeOneBlock)->Unit(benchmark::kMillisecond);

bool Playing(const cMusicPlayer& player)
{
    return (player.GetStreamBuffer()->GetStatus() & plat::kSoundPlaying) != 0;
}

void WaitUntilPlaying(const cMusicPlayer& player)
{
    while (!Playing(player))
    {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// What the caller's frame pays for a switch.
void SwitchNow(benchmark::State& state)
{
    plat::cSoundDevice device;
    cMusicPlayer player(&device);
    for (auto _ : state)
    {
        player.PlayMusic(TestTrack().c_str(), cMusicPlayer::MODE_SWITCH_NOW);
        state.PauseTiming();
        WaitUntilPlaying(player);
        state.ResumeTiming();
    }
}
BENCHMARK(SwitchNow)->Unit(benchmark::kMillisecond);

// From the request to the new track playing: the music thread's part, which the fade hides.
void SwitchNowUntilPlaying(benchmark::State& state)
{
    plat::cSoundDevice device;
    cMusicPlayer player(&device);
    for (auto _ : state)
    {
        player.PlayMusic(TestTrack().c_str(), cMusicPlayer::MODE_SWITCH_NOW);
        WaitUntilPlaying(player);
    }
}
BENCHMARK(SwitchNowUntilPlaying)->Unit(benchmark::kMillisecond)->UseRealTime();

// One output period of 1,024 frames (23 ms of sound) with 32 effects in mixed formats and the music stream.
void MixPeriod(benchmark::State& state)
{
    plat::cSoundDevice device;
    cMusicPlayer player(&device);
    player.PlayMusic(TestTrack().c_str(), cMusicPlayer::MODE_SWITCH_NOW);
    WaitUntilPlaying(player);
    std::vector<std::unique_ptr<plat::cSoundBuffer>> effects;
    for (int i = 0; i < 32; ++i)
    {
        const uint16_t channels = static_cast<uint16_t>(1 + i % 2);
        const uint16_t bits = i % 4 < 2 ? 16 : 8;
        const uint32_t rate = i % 3 == 0 ? 22050 : 44100;
        const auto align = static_cast<uint16_t>(channels * bits / 8);
        effects.push_back(device.CreateBuffer(
            {plat::kSoundFormatPcm, channels, rate, rate * align, align, bits}, rate * align));
        effects.back()->SetVolume(-600);
        effects.back()->Play(true);
    }
    std::vector<int16_t> output(size_t{2} * 1024);
    for (auto _ : state)
    {
        device.Mix(output.data(), 1024);
        benchmark::DoNotOptimize(output.data());
    }
}
BENCHMARK(MixPeriod)->Unit(benchmark::kMicrosecond);
} // namespace
