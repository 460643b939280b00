/*
 * Tests the game's F12 screenshot against a frame drawn by a test mode. The fixture starts the
 * game windowed on a desktop forced to 1920 x 1080 and makes cPatternMode the active mode. Frame
 * then runs main-loop passes until the pattern has drawn again, so key events pushed beforehand
 * have been handled. The pattern mode reads the back buffer after each draw, which gives the tests
 * a reference to compare the written PNG with pixel by pixel. TearDown shuts the game down and
 * clears the desktop override so later tests see the real size.
 */
#include "app/Entry.h"
#include "core/Application.h"
#include "gfx/Renderer.h"
#include "platform/Window.h"
#include "support/Events.h"
#include "support/PngFile.h"
#include "support/TempGameFolder.h"
#include "support/Windowed.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace
{
// Draws a frame that no pixel shift or channel swap leaves unchanged, and keeps the back buffer as drawn.
class cPatternMode : public IApplication
{
public:
    void Update() override {}
    void Render() override
    {
        cRenderer* renderer = cRenderer::GetInstance();
        // The background covers the whole frame. The top-left and bottom-right pixels are then
        // marked in different colours, so a one-pixel shift, a flip or a red/blue swap would
        // change the saved picture.
        renderer->FillRect(0, 0, 1366, 768, 0xFF203040u);
        renderer->FillRect(0, 0, 1, 1, 0xFFFF0000u);
        renderer->FillRect(1365, 767, 1, 1, 0xFF00FF00u);
        renderer->FillRect(100, 50, 300, 200, 0xFF0000FFu);
        renderer->FillRect(700, 400, 500, 100, 0xFFFFC080u);
        ++renders;
        // Reading back after every render keeps frame equal to the last image drawn, which is the
        // image a screenshot taken in that pass should hold.
        renderer->GetDevice()->ReadBackBuffer(frame, width, height);
    }
    void HandleInput() override {}
    void OnChar(char) override {}
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    int renders = 0;
    std::vector<uint32_t> frame;
    int width = 0;
    int height = 0;
};

class ScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A desktop wider than the game, so the window holds the whole 1366 x 768 frame.
        plat::OverrideDesktopSizeForTesting({1920, 1080});
        ASSERT_TRUE(StartUp());
        PlayWindowed();
        // The pattern is set after PlayWindowed so it replaces the mode chosen at start-up. The
        // first Frame makes sure it has drawn once before any test presses a key.
        g_activeMode = &pattern;
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        Frame();
    }

    void TearDown() override
    {
        ShutDown();
        plat::OverrideDesktopSizeForTesting({0, 0});
    }

    // Runs passes until the pushed events are taken and one frame has been drawn.
    void Frame()
    {
        const int before = pattern.renders;
        int exitCode = -1;
        // The loop waits on renders rather than counting passes, so passes that draw nothing do
        // not end the wait. If a pass fails, the ASSERT leaves Frame instead of looping forever.
        while (pattern.renders == before)
        {
            ASSERT_TRUE(RunMainLoopPass(exitCode));
        }
    }

    void PressF12()
    {
        testevents::Key(SDL_SCANCODE_F12, true);
        Frame();
        testevents::Key(SDL_SCANCODE_F12, false);
        Frame();
    }

    std::filesystem::path Folder() const { return folder.root / "save" / "Aerovinta" / "screenshots"; }

    std::vector<std::filesystem::path> Screenshots() const
    {
        std::vector<std::filesystem::path> files;
        // The error_code overload gives an empty list instead of throwing while the screenshots
        // folder does not exist yet. Sorting gives the tests a fixed order to index into.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(), error))
        {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    TempGameFolder folder;
    cPatternMode pattern;
};
} // namespace

TEST_F(ScreenshotTest, F12WritesTheFrameAsDrawn)
{
    testevents::Key(SDL_SCANCODE_F12, true);
    Frame();

    const std::vector<std::filesystem::path> files = Screenshots();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
    sPngFile png;
    ASSERT_TRUE(ReadPng(files[0].string(), png));
    ASSERT_EQ(png.width, 1366);
    ASSERT_EQ(png.height, 768);
    ASSERT_EQ(pattern.width, 1366);
    ASSERT_EQ(pattern.height, 768);
    size_t mismatches = 0;
    // Each ARGB pixel is compared with three RGB bytes at offset i * 3 in the PNG, and alpha is
    // dropped. For example, 0xFF0000FF must appear as {0, 0, 255}.
    for (size_t i = 0; i < pattern.frame.size(); ++i)
    {
        const uint32_t argb = pattern.frame[i];
        const uint8_t expected[3] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                                     static_cast<uint8_t>(argb)};
        mismatches +=
            !std::equal(expected, expected + 3, png.rgb.begin() + static_cast<std::ptrdiff_t>(i * 3));
    }
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(pattern.frame[0] & 0xFFFFFFu, 0xFF0000u); // the pattern really reached the back buffer
}

TEST_F(ScreenshotTest, OnePicturePerPressAndNoneOverwritten)
{
    testevents::Key(SDL_SCANCODE_F12, true);
    // While the key is held down, four drawn frames must still add only the one file written on
    // the press.
    for (int frame = 0; frame < 4; ++frame)
    {
        Frame(); // held down: still one picture
    }
    ASSERT_EQ(Screenshots().size(), 1u);
    const auto firstSize = std::filesystem::file_size(Screenshots()[0]);
    testevents::Key(SDL_SCANCODE_F12, false);
    Frame();
    PressF12();
    PressF12(); // within the same second: the names must still differ

    const std::vector<std::filesystem::path> files = Screenshots();
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(std::filesystem::file_size(files[0]), firstSize);
    for (const auto& file : files)
    {
        sPngFile png;
        EXPECT_TRUE(ReadPng(file.string(), png)) << file;
    }
}

TEST_F(ScreenshotTest, AFailedWriteIsReportedAndPlayGoesOn)
{
    // A file where the folder should be: nothing can be written there.
    std::ofstream(Folder()) << "in the way";
    // Stderr is captured across the press and one further pass, so a report made in either pass is
    // caught. The last check shows the blocking file was left as it was.
    testing::internal::CaptureStderr();
    PressF12();
    Frame();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("Screenshot not saved"), std::string::npos) << errors;
    EXPECT_TRUE(std::filesystem::is_regular_file(Folder()));
}
