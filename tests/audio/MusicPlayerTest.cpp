#include "audio/MusicPlayer.h"

#include "AudioTestFiles.h"
#include "ToneTrack.h"
#include "platform/portable/FileSystem.h"
#include "support/ThreadCount.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vorbis/vorbisfile.h>

namespace
{
constexpr size_t kHalf = cMusicPlayer::kHalfSize;

// The first `size` bytes of the track played in a loop, decoded here independently of the player.
std::vector<uint8_t> LoopedTrack(const std::string& path, size_t size)
{
    OggVorbis_File file;
    EXPECT_EQ(ov_fopen(path.c_str(), &file), 0);
    std::vector<uint8_t> bytes(size);
    size_t filled = 0;
    while (filled < size)
    {
        int bitstream = 0;
        const long got =
            ov_read(&file, reinterpret_cast<char*>(bytes.data() + filled),
                    static_cast<int>(std::min<size_t>(size - filled, 65536)), 0, 2, 1, &bitstream);
        if (got == 0)
        {
            ov_time_seek(&file, 0.0);
        }
        filled += static_cast<size_t>(std::max(got, 0L));
    }
    ov_clear(&file);
    return bytes;
}

// Music on a device without output: nothing moves until the test mixes.
class MusicPlayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        tracks = new cTempFolder;
        ASSERT_TRUE(WriteToneTrack(tracks->File("tone.ogg"), 1.0, 440.0));
        ASSERT_TRUE(WriteToneTrack(tracks->File("other.ogg"), 1.5, 660.0));
        ASSERT_TRUE(WriteToneTrack(tracks->File("nosamples.ogg"), 0.0));
        const std::vector<uint8_t> garbage(5000, 0x5A);
        ASSERT_TRUE(plat::WriteWholeFile(tracks->File("garbage.ogg"), garbage.data(), garbage.size()));
        ASSERT_TRUE(plat::WriteWholeFile(tracks->File("empty.ogg"), nullptr, 0));
    }
    static void TearDownTestSuite()
    {
        delete tracks;
        tracks = nullptr;
    }
    static std::string Track(const char* name) { return tracks->File(name); }

    bool Playing() const { return (player->GetStreamBuffer()->GetStatus() & plat::kSoundPlaying) != 0; }

    // `size` bytes of the stream buffer from `offset`.
    std::vector<uint8_t> Stream(uint32_t offset, uint32_t size) const
    {
        std::span<uint8_t> bytes = player->GetStreamBuffer()->Lock(offset, size);
        std::vector<uint8_t> copy(bytes.begin(), bytes.end());
        player->GetStreamBuffer()->Unlock();
        return copy;
    }

    std::vector<int16_t> Mix(size_t frames)
    {
        std::vector<int16_t> output(2 * frames);
        device.Mix(output.data(), frames);
        return output;
    }

    // Polls until the condition holds; the music thread works on its own time.
    template <typename Condition> static bool Eventually(Condition condition)
    {
        for (int i = 0; i < 500 && !condition(); ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    // A switch-now request returns at once; the music thread starts the track.
    void SwitchNowAndWait(const std::string& track)
    {
        player->PlayMusic(track.c_str(), cMusicPlayer::MODE_SWITCH_NOW);
        ASSERT_TRUE(Eventually([&] { return Playing(); }));
    }

    static cTempFolder* tracks;
    plat::cSoundDevice device;
    std::unique_ptr<cMusicPlayer> player = std::make_unique<cMusicPlayer>(&device);
};

cTempFolder* MusicPlayerTest::tracks = nullptr;

TEST_F(MusicPlayerTest, FirstRequestSwitchesNowAndShortTracksRepeatWithinTheBlock)
{
    const std::string tone = Track("tone.ogg");
    player->PlayMusic(tone.c_str(), cMusicPlayer::MODE_SWITCH_SOON);
    ASSERT_TRUE(Eventually([&] { return Playing(); }));
    // Both halves hold the first two blocks of the one-second track played over and over.
    EXPECT_EQ(Stream(0, cMusicPlayer::kBufferSize), LoopedTrack(tone, cMusicPlayer::kBufferSize));
    EXPECT_EQ(player->GetStreamBuffer()->GetPosition(), 0u);
    const std::vector<int16_t> out = Mix(4410);
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](int16_t sample) { return std::abs(sample) > 1000; }));
}

TEST_F(MusicPlayerTest, TheThreadRefillsTheHalfPlaybackLeft)
{
    const std::string tone = Track("tone.ogg");
    SwitchNowAndWait(tone);
    const std::vector<uint8_t> expected = LoopedTrack(tone, 3 * kHalf);
    const std::vector<uint8_t> third(expected.begin() + 2 * kHalf, expected.end());
    Mix(kHalf / 4);
    EXPECT_TRUE(Eventually([&] { return Stream(0, kHalf) == third; }));
    EXPECT_EQ(Stream(kHalf, kHalf),
              std::vector<uint8_t>(expected.begin() + kHalf, expected.begin() + 2 * kHalf));
}

TEST_F(MusicPlayerTest, SwitchSoonHappensOnTheMusicThread)
{
    SwitchNowAndWait(Track("tone.ogg"));
    Mix(1000);
    const std::string other = Track("other.ogg");
    player->PlayMusic(other.c_str(), cMusicPlayer::MODE_SWITCH_SOON);
    const std::vector<uint8_t> start = LoopedTrack(other, 4096);
    EXPECT_TRUE(Eventually(
        [&] { return Stream(0, 4096) == start && player->GetStreamBuffer()->GetPosition() == 0; }));
    EXPECT_TRUE(Playing());
}

TEST_F(MusicPlayerTest, MissingFileInSwitchNowLeavesSilenceUntilTheNextTrack)
{
    const std::string tone = Track("tone.ogg");
    SwitchNowAndWait(tone);
    const std::string missing = Track("missing.ogg");
    player->PlayMusic(missing.c_str(), cMusicPlayer::MODE_SWITCH_NOW);
    EXPECT_FALSE(Playing());
    const std::vector<int16_t> out = Mix(4410);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t sample) { return sample == 0; }));
    player->PlayMusic(tone.c_str(), cMusicPlayer::MODE_SWITCH_SOON);
    EXPECT_TRUE(Eventually([&] { return Playing(); }));
}

TEST_F(MusicPlayerTest, BrokenTracksPlaySilence)
{
    for (const char* name : {"empty.ogg", "garbage.ogg", "nosamples.ogg"})
    {
        SCOPED_TRACE(name);
        const std::string track = Track(name);
        player->PlayMusic(track.c_str(), cMusicPlayer::MODE_SWITCH_NOW);
        const std::vector<int16_t> out = Mix(4410);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t sample) { return sample == 0; }));
        SwitchNowAndWait(Track("tone.ogg"));
    }
}

TEST_F(MusicPlayerTest, VolumeSetsTheLevelAndReportsTheFactoredValue)
{
    player->SetMusicVolume(0.0f);
    EXPECT_EQ(player->GetStreamBuffer()->GetVolume(), -10000);
    player->SetMusicVolume(0.5f);
    EXPECT_EQ(player->GetStreamBuffer()->GetVolume(), -602);
    player->SetVolumeFactor(0.5f);
    player->SetMusicVolume(1.0f);
    EXPECT_EQ(player->GetStreamBuffer()->GetVolume(), 0);
    EXPECT_FLOAT_EQ(player->GetMusicVolume(), 0.5f);
}

TEST_F(MusicPlayerTest, SwitchNowPlaysItsTrackWhileTheThreadIsDecoding)
{
    const std::string tone = Track("tone.ogg");
    const std::string other = Track("other.ogg");
    const std::vector<uint8_t> start = LoopedTrack(other, 4096);
    SwitchNowAndWait(tone);
    // The thread's switch decodes a block over which the one-second track ends again and again; the request
    // comes at different points of it, and only its own track is heard after it.
    for (int delay = 0; delay <= 30; delay += 3)
    {
        SCOPED_TRACE(delay);
        player->PlayMusic(tone.c_str(), cMusicPlayer::MODE_SWITCH_SOON);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        player->PlayMusic(other.c_str(), cMusicPlayer::MODE_SWITCH_NOW);
        ASSERT_TRUE(Eventually([&] { return Playing() && Stream(0, 4096) == start; }));
    }
}

// The caller's frame never waits for the decoder: the request returns while the thread cannot even write the
// stream, the old track is silent at once, and the new one starts as soon as the thread can.
TEST_F(MusicPlayerTest, SwitchNowReturnsBeforeTheTrackIsDecoded)
{
    const std::string tone = Track("tone.ogg");
    const std::string other = Track("other.ogg");
    SwitchNowAndWait(tone);
    player->GetStreamBuffer()->Lock(0, kHalf);
    auto request = std::async(std::launch::async,
                              [&] { player->PlayMusic(other.c_str(), cMusicPlayer::MODE_SWITCH_NOW); });
    const bool returned = request.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    const bool playingMeanwhile = Playing();
    player->GetStreamBuffer()->Unlock();
    request.wait();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(playingMeanwhile);
    EXPECT_TRUE(Eventually([&] { return Playing() && Stream(0, 4096) == LoopedTrack(other, 4096); }));
}

TEST_F(MusicPlayerTest, DestructionWaitsForADecodeInProgress)
{
    const std::string other = Track("other.ogg");
    SwitchNowAndWait(other);
    const std::vector<uint8_t> expected = LoopedTrack(other, 2 * kHalf + 4096);
    const std::vector<uint8_t> thirdBlock(expected.begin() + 2 * kHalf, expected.end());
    Mix(kHalf / 4);
    // Half 0 gets the third block; the thread goes straight on to decode the fourth.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Stream(0, 4096) != thirdBlock && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::yield();
    }
    ASSERT_EQ(Stream(0, 4096), thirdBlock);
    const long before = ThreadCount();
    player.reset();
    // The music thread has ended, not been left running over freed buffers, when destruction returns.
    EXPECT_EQ(ThreadCount(), before - 1);
}

TEST(MusicPlayerWithoutDevice, DoesNothing)
{
    cMusicPlayer player(nullptr);
    player.PlayMusic("sound/music/menu.ogg", cMusicPlayer::MODE_SWITCH_NOW);
    player.SetVolumeFactor(0.5f);
    player.SetMusicVolume(0.8f);
    EXPECT_FLOAT_EQ(player.GetMusicVolume(), 0.4f);
    EXPECT_EQ(player.GetStreamBuffer(), nullptr);
}
} // namespace
