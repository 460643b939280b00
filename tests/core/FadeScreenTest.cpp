/*
 * Drives FadeScreen over a plain white mode and checks two things: what reaches the back buffer,
 * and where the music volume ends. SetUp starts the application and points g_activeMode at that
 * mode, and TearDown shuts it down again. FadeScreen takes a start colour, an end colour, a
 * duration in seconds and a music direction, which these tests use as -1 to fade down, 1 to fade
 * up and 0 to leave alone. The result is read from the centre pixel of the back buffer and from
 * the music player's volume.
 */
#include "core/FadeScreen.h"

#include "app/Entry.h"
#include "audio/MusicPlayer.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "support/TempGameFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Paints the whole screen white, so the fade's colour shows over it.
class cWhiteMode : public IApplication
{
public:
    void Update() override {}
    // Opaque white over 1366 by 768, so a fade that ends clear leaves 0xFFFFFF and one that ends
    // opaque replaces it.
    void Render() override { cRenderer::GetInstance()->FillRect(0, 0, 1366, 768, 0xFFFFFFFFu); }
    void HandleInput() override {}
    void OnChar(char) override {}
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}
};

class FadeScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartUp());
        // Set only after StartUp succeeds; the spy test swaps this pointer and puts it back.
        g_activeMode = &white;
    }

    void TearDown() override { ShutDown(); }

    uint32_t CentrePixel()
    {
        std::vector<uint32_t> pixels;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(cRenderer::GetInstance()->GetDevice()->ReadBackBuffer(pixels, width, height));
        // The top byte is masked off so only RGB is compared; for a 1366 by 768 buffer the index
        // is 384 * 1366 + 683.
        return pixels.empty() ? 0 : pixels[static_cast<size_t>(height / 2) * width + width / 2] & 0xFFFFFFu;
    }

    TempGameFolder folder;
    cWhiteMode white;
};
} // namespace

TEST_F(FadeScreenTest, FadeOutEndsBlackAndSilent)
{
    g_musicPlayer->SetMusicVolume(0.8f);
    // Alpha goes from 0 to 1 over 0.1 s with direction -1, so the screen must end black and the
    // volume at zero.
    FadeScreen({0, 0, 0, 0}, {0, 0, 0, 1}, 0.1f, -1.0f);
    EXPECT_EQ(CentrePixel(), 0x000000u);
    EXPECT_FLOAT_EQ(g_musicPlayer->GetMusicVolume(), 0.0f);
}

TEST_F(FadeScreenTest, FadeInEndsClearAtTheMusicSetting)
{
    g_profileStore.musicVolumeSetting = 50;
    g_musicPlayer->SetMusicVolume(0.0f);
    // Direction 1 ramps toward the profile's musicVolumeSetting on a 0 to 1 scale: a setting of 50
    // gives a requested volume of 0.5.
    FadeScreen({0, 0, 0, 1}, {0, 0, 0, 0}, 0.1f, 1.0f);
    EXPECT_EQ(CentrePixel(), 0xFFFFFFu);
    EXPECT_FLOAT_EQ(g_musicPlayer->GetRequestedVolume(), 0.5f);
}

TEST_F(FadeScreenTest, NoMusicDirectionLeavesTheVolume)
{
    g_musicPlayer->SetMusicVolume(0.3f);
    // Start and end are the same opaque red with direction 0, so red covers the white mode and the
    // 0.3 set before stays.
    FadeScreen({1, 0, 0, 1}, {1, 0, 0, 1}, 0.05f, 0.0f);
    EXPECT_EQ(CentrePixel(), 0xFF0000u);
    EXPECT_FLOAT_EQ(g_musicPlayer->GetRequestedVolume(), 0.3f);
}

// The menu plays its music at half the set volume; a fade must ramp from the level the music plays at.
TEST_F(FadeScreenTest, FadeOutStartsFromThePlayingLevelWhateverTheVolumeFactor)
{
    // Records the requested volume once per rendered frame, so the steps of the ramp can be
    // checked in order.
    class cVolumeSpy : public cWhiteMode
    {
    public:
        void Render() override
        {
            cWhiteMode::Render();
            levels.push_back(g_musicPlayer->GetRequestedVolume());
        }
        std::vector<float> levels;
    } spy;
    g_activeMode = &spy;
    g_musicPlayer->SetVolumeFactor(0.5f);
    g_musicPlayer->SetMusicVolume(0.8f);
    FadeScreen({0, 0, 0, 0}, {0, 0, 0, 1}, 0.2f, -1.0f);
    ASSERT_GE(spy.levels.size(), 2u);
    EXPECT_FLOAT_EQ(spy.levels[0], 0.8f);
    // With a factor of 0.5 the factored level would be 0.4; a second step still above 0.5 shows
    // the ramp did not jump there first.
    EXPECT_GT(spy.levels[1], 0.5f) << "the first step must not drop to the factored volume";
    // Sorted when read backwards means the recorded levels never rise from one frame to the next.
    EXPECT_TRUE(std::is_sorted(spy.levels.rbegin(), spy.levels.rend()));
    EXPECT_FLOAT_EQ(g_musicPlayer->GetRequestedVolume(), 0.0f);
    // Restores the fixture's mode before spy, a local, goes out of scope.
    g_activeMode = &white;
}
