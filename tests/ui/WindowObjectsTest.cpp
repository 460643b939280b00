/*
 * Tests the game's buttons, containers and message boxes on a running headless game: hit edges,
 * hover and click sounds, toggles, hidden and disabled states, overlapping buttons, yes/no and OK
 * boxes, Escape, and the picture a button draws. The suite starts the game once in a
 * TempGameFolder, at a fixed 1920 × 1080 desktop and in a window, and shuts it down at the end.
 * Sounds are counted from the sound manager's playing slots, and clicks from callbacks that append
 * the clicked button to a static list, which each test clears.
 */
#include "app/Entry.h"
#include "audio/SoundManager.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "gfx/TextureManager.h"
#include "gfx/TextureTable.h"
#include "platform/SoundBuffer.h"
#include "platform/Window.h"
#include "support/TempGameFolder.h"
#include "support/TestSystem.h"
#include "support/Windowed.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowFlags.h"
#include "ui/WindowMessageBox.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// The game started headless in a private folder; the widgets under test are made by each test.
class WindowObjectsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The private folder is made first, so StartUp and everything it writes use its working
        // directory and save folder.
        folder = std::make_unique<TempGameFolder>();
        // One virtual unit per pixel, so pictures can be compared texel for pixel.
        plat::OverrideDesktopSizeForTesting({1920, 1080});
        // The sounds are counted on the dummy device, whatever sound the machine has.
        SetEnvironment("SDL_AUDIODRIVER", "dummy");
        // A failed StartUp ends SetUpTestSuite here, before the window switch and the sound
        // loading.
        ASSERT_TRUE(StartUp());
        PlayWindowed();
        // The paths are relative to the working directory, whose sound folder is linked to the
        // built game's.
        g_soundManager->AddSound("menu_move", "sound/menu_move.wav", 1.0f);
        g_soundManager->AddSound("menu_select", "sound/menu_select.wav", 1.0f);
    }
    static void TearDownTestSuite()
    {
        // ShutDown runs while the private folder still exists. Resetting the folder afterwards
        // restores the earlier working directory and deletes the folder.
        ShutDown();
        // {0, 0} drops the desktop-size override set for the suite.
        plat::OverrideDesktopSizeForTesting({0, 0});
        folder.reset();
    }
    void SetUp() override
    {
        lastHoveredButton = nullptr;
        g_soundManager->StopInstance(-1);
        // With every effect stopped, nothing is playing, so the count seen starts at zero.
        seen = 0;
        clicks.clear();
    }

    // Effects started since the last call: SetUp stops every effect, and each play starts one in a free slot.
    static int SoundsPlayed()
    {
        int playing = 0;
        for (int slot = 0; slot < cSoundManager::kSlotCount; ++slot)
        {
            const plat::cSoundBuffer* buffer = g_soundManager->GetInstanceBuffer(slot);
            playing += buffer != nullptr && (buffer->GetStatus() & plat::kSoundPlaying) != 0 ? 1 : 0;
        }
        // Example: with seen at 3 and four slots playing, the call returns 1 and stores 4.
        const int played = playing - seen;
        seen = playing;
        return played;
    }

    // A 100 x 40 label button at (x, y) that records its clicks.
    static cWindowButton* MakeButton(int x, int y)
    {
        auto* button =
            new cWindowButton(x, y, 100, 40, "label", nullptr, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0);
        // The lambda captures nothing, which works because clicks is static.
        button->callback = [](cWindowButton* clicked) { clicks.push_back(clicked); };
        return button;
    }

    // Sounds played when the pointer, resting on a button of the owner, sees the owner hidden and shown
    // again.
    template <typename Owner> static int SoundsOnReappearing(Owner& owner, int x, int y)
    {
        // The first move enters the button, and the SoundsPlayed call that follows discards its
        // sound. The returned count therefore covers only the move made while flagged and the move
        // after the flag is cleared.
        owner.HandleMouse(x, y, false);
        SoundsPlayed();
        SetFlag(owner);
        owner.HandleMouse(x, y, false);
        ClearFlag(owner);
        owner.HandleMouse(x, y, false);
        return SoundsPlayed();
    }

    static inline std::unique_ptr<TempGameFolder> folder;
    static inline std::vector<cWindowButton*> clicks;
    static inline int seen = 0;
};

TEST_F(WindowObjectsTest, EdgesAreOutsideAndOneUnitInIsInside)
{
    cWindowContainer screen;
    cWindowButton* button = MakeButton(100, 200);
    screen.AddButton(button);
    struct Case
    {
        int x, y;
        bool inside;
    };
    // The button spans 100 to 200 across and 200 to 240 down. Each pair probes one edge and the
    // point one unit inside it, so every edge counts as outside.
    for (const Case& c :
         {Case{100, 220, false}, Case{101, 220, true}, Case{150, 200, false}, Case{150, 201, true},
          Case{200, 220, false}, Case{199, 239, true}, Case{150, 240, false}})
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(screen.HandleMouse(c.x, c.y, false) == button, c.inside);
        EXPECT_EQ(button->GetState(), c.inside ? cWindowButton::Hover : cWindowButton::Normal);
    }
}

TEST_F(WindowObjectsTest, HoverSoundsOncePerEntryAndAClickOnlySelects)
{
    cWindowContainer screen;
    cWindowButton* a = MakeButton(0, 0);
    screen.AddButton(a);
    screen.AddButton(MakeButton(200, 0));
    screen.AddButton(MakeButton(400, 0));
    SoundsPlayed();
    for (int x : {50, 250, 450})
    {
        screen.HandleMouse(x, 20, false);
    }
    EXPECT_EQ(SoundsPlayed(), 3);
    // From 450, the move to 10 enters the first button, and the moves to 60, 30 and 90 stay inside
    // it.
    for (int x : {10, 60, 30, 90})
    {
        screen.HandleMouse(x, 20, false);
    }
    EXPECT_EQ(SoundsPlayed(), 1) << "entering the first button again sounds once, moving inside it does not";
    // 150 lies in the gap between the first and second buttons, so the return to 50 is a new
    // entry.
    screen.HandleMouse(150, 20, false);
    screen.HandleMouse(50, 20, false);
    EXPECT_EQ(SoundsPlayed(), 1);
    EXPECT_EQ(screen.HandleMouse(50, 20, true), a);
    EXPECT_EQ(SoundsPlayed(), 1) << "the click plays its own sound and no hover sound";
    EXPECT_EQ(clicks, std::vector<cWindowButton*>{a});
}

// A button hidden under the pointer and shown again (a tutorial bubble's OK that comes back for the next
// bubble) is a new entry, whether its screen, its box or the button itself was hidden.
TEST_F(WindowObjectsTest, AButtonThatReappearsSoundsAgain)
{
    cWindowContainer screen;
    screen.AddButton(MakeButton(0, 0));
    cWindowMessageBox box(false);
    std::unique_ptr<cWindowButton> button(MakeButton(0, 0));
    EXPECT_EQ(SoundsOnReappearing(screen, 50, 20), 1);
    // 677 is the OK button's left edge, 645, plus half its width of 64.
    EXPECT_EQ(SoundsOnReappearing(box, 677, 486), 1);
    // The lone button is in no container, so the unique_ptr frees it.
    EXPECT_EQ(SoundsOnReappearing(*button, 50, 20), 1);
}

TEST_F(WindowObjectsTest, TogglesLatchAndDisabledButtonsKeepTheirState)
{
    cWindowContainer screen;
    cWindowButton* toggle = MakeButton(0, 0);
    toggle->toggle = true;
    screen.AddButton(toggle);
    // This click latches the toggle into Selected, and the second click below unlatches it.
    screen.HandleMouse(50, 20, true);
    EXPECT_EQ(toggle->GetState(), cWindowButton::Selected);
    screen.HandleMouse(50, 20, false);
    EXPECT_EQ(toggle->GetState(), cWindowButton::Hover)
        << "a latched toggle shows its hover look under the pointer";
    screen.HandleMouse(500, 500, false);
    EXPECT_EQ(toggle->GetState(), cWindowButton::Selected);
    screen.HandleMouse(50, 20, true);
    screen.HandleMouse(500, 500, false);
    EXPECT_EQ(toggle->GetState(), cWindowButton::Normal);

    // Unavailable is set before Disabled, and the later SetState(Normal) is expected to leave it
    // unchanged.
    toggle->SetState(cWindowButton::Unavailable);
    toggle->flags |= IWindowObject::Disabled;
    toggle->SetState(cWindowButton::Normal);
    EXPECT_EQ(screen.HandleMouse(50, 20, true), nullptr);
    EXPECT_EQ(toggle->GetState(), cWindowButton::Unavailable);
    // The two toggle clicks above are the only ones recorded; the click on the disabled button
    // adds none.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(WindowObjectsTest, OverlappingButtonsAllHoverButOnlyTheFirstIsClicked)
{
    cWindowContainer screen;
    cWindowButton* first = MakeButton(0, 0);
    // The buttons overlap from 50 to 100 across, so 75 is on both.
    cWindowButton* second = MakeButton(50, 0);
    screen.AddButton(first);
    screen.AddButton(second);
    screen.AddButton(first); // already in the list
    EXPECT_EQ(screen.Buttons().size(), 2u);
    EXPECT_EQ(screen.HandleMouse(75, 20, false), second);
    EXPECT_EQ(first->GetState(), cWindowButton::Hover);
    EXPECT_EQ(second->GetState(), cWindowButton::Hover);
    EXPECT_EQ(screen.HandleMouse(75, 20, true), first);
    EXPECT_EQ(clicks, std::vector<cWindowButton*>{first});
}

TEST_F(WindowObjectsTest, HiddenOrDisabledContainersTakeNoMouseAndPlayNothing)
{
    for (uint8_t flag : {IWindowObject::Hidden, IWindowObject::Disabled})
    {
        cWindowContainer screen;
        screen.AddButton(MakeButton(0, 0));
        // The flag is assigned, not added, so each pass tests one flag alone on a fresh container.
        screen.flags = flag;
        SoundsPlayed();
        EXPECT_EQ(screen.HandleMouse(50, 20, false), nullptr);
        EXPECT_EQ(screen.HandleMouse(50, 20, true), nullptr);
        EXPECT_EQ(SoundsPlayed(), 0);
        EXPECT_TRUE(clicks.empty());
    }
}

TEST_F(WindowObjectsTest, BothButtonsOfAYesNoBoxCallTheOneCallback)
{
    cWindowMessageBox box(true);
    ASSERT_NE(box.yesButton, nullptr);
    ASSERT_NE(box.noButton, nullptr);
    EXPECT_EQ(box.okButton, nullptr);
    box.SetCallback([](cWindowButton* clicked) { clicks.push_back(clicked); });
    // Yes at (517, 469), no at (773, 469), each 64 x 34.
    EXPECT_EQ(box.HandleMouse(540, 480, true), box.yesButton.get());
    EXPECT_EQ(box.HandleMouse(800, 480, true), box.noButton.get());
    EXPECT_EQ(box.HandleMouse(683, 400, true), nullptr)
        << "the box takes the pointer only where it has a button";
    EXPECT_EQ(clicks, (std::vector<cWindowButton*>{box.yesButton.get(), box.noButton.get()}));

    cWindowMessageBox okBox(false);
    ASSERT_NE(okBox.okButton, nullptr);
    // 645 is midway between the yes and no positions: (517 + 773) / 2.
    EXPECT_EQ(okBox.okButton->x, 645.0f);
}

// Escape clicks what a screen names as its way back, or a box's no (its OK when that is all it has), unless
// the screen, the box or the button takes no input.
TEST_F(WindowObjectsTest, EscapeClicksTheWayBackOfWhatTakesInput)
{
    cWindowContainer screen;
    cWindowButton* back = MakeButton(0, 0);
    screen.AddButton(MakeButton(200, 0));
    screen.AddButton(back);
    cWindowContainer withoutBack;
    withoutBack.AddButton(MakeButton(0, 0));
    cWindowMessageBox yesNo(true);
    cWindowMessageBox ok(false);
    yesNo.SetCallback([](cWindowButton* clicked) { clicks.push_back(clicked); });
    ok.SetCallback([](cWindowButton* clicked) { clicks.push_back(clicked); });
    EXPECT_FALSE(screen.HandleEscape()) << "a screen without a way back";
    screen.escapeButton = back;
    // The handlers and the expected buttons line up by index. withoutBack expects none, so it
    // should give false, no callback and no sound.
    const std::function<bool()> escape[] = {
        [&] { return screen.HandleEscape(); }, [&] { return withoutBack.HandleEscape(); },
        [&] { return yesNo.HandleEscape(); }, [&] { return ok.HandleEscape(); }};
    const std::vector<cWindowButton*> expected = {back, nullptr, yesNo.noButton.get(), ok.okButton.get()};
    for (size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        clicks.clear();
        SoundsPlayed();
        EXPECT_EQ(escape[i](), expected[i] != nullptr);
        EXPECT_EQ(clicks,
                  expected[i] ? std::vector<cWindowButton*>{expected[i]} : std::vector<cWindowButton*>{});
        EXPECT_EQ(SoundsPlayed(), expected[i] ? 1 : 0) << "as a click, with its sound";
    }
    clicks.clear();
    // Each flag is set on the screen and box, and then on the back button alone, and cleared each
    // time, so every check sees exactly one thing that refuses input.
    for (uint8_t flag : {IWindowObject::Hidden, IWindowObject::Disabled})
    {
        SetFlag(screen, flag);
        SetFlag(yesNo, flag);
        EXPECT_FALSE(screen.HandleEscape());
        EXPECT_FALSE(yesNo.HandleEscape());
        ClearFlag(screen, flag);
        ClearFlag(yesNo, flag);
        SetFlag(*back, flag);
        EXPECT_FALSE(screen.HandleEscape()) << "a way back that cannot be clicked";
        ClearFlag(*back, flag);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WindowObjectsTest, AButtonShowsItsStatePicture)
{
    plat::cTexture* buttons = g_textureManager->GetTexture("buttons", false);
    const atlas::cTexRect& normal = atlas::buttons::okNormal;
    const atlas::cTexRect& hover = atlas::buttons::okHover;
    cWindowButton button(300, 200, 64, 34, nullptr, buttons, buttons, nullptr, normal.x, normal.y, hover.x,
                         hover.y, 0, 0, 0, 0);
    // The share of the button's pixels that match the source picture within a small tolerance.
    const auto match = [&](const atlas::cTexRect& source)
    {
        // The button is drawn alone in a fresh frame and the back buffer is read back. Since one
        // virtual unit is one pixel, texel (x, y) of the source is compared with screen pixel (300
        // + x, 200 + y).
        cRenderer* renderer = cRenderer::GetInstance();
        renderer->BeginFrame();
        button.Render();
        std::vector<uint32_t> pixels;
        int width = 0;
        int height = 0;
        renderer->GetDevice()->ReadBackBuffer(pixels, width, height);
        renderer->EndFrame();
        int close = 0;
        for (int y = 0; y < 34; ++y)
        {
            for (int x = 0; x < 64; ++x)
            {
                const size_t shownAt = static_cast<size_t>(200 + y) * static_cast<size_t>(width) + 300 + x;
                const size_t paintedAt = static_cast<size_t>(static_cast<int>(source.y) + y) *
                                             static_cast<size_t>(buttons->Width()) +
                                         static_cast<size_t>(static_cast<int>(source.x) + x);
                const uint32_t shown = pixels[shownAt];
                const uint32_t painted = buttons->Pixels()[paintedAt];
                bool near = true;
                // Only the three low bytes are compared, each within 48; the top byte is ignored.
                for (int shift : {0, 8, 16})
                {
                    near = near && std::abs(static_cast<int>((shown >> shift) & 0xFFu) -
                                            static_cast<int>((painted >> shift) & 0xFFu)) < 48;
                }
                close += near ? 1 : 0;
            }
        }
        // The share is out of 64 × 34 = 2176 pixels, so a share above 0.8 needs at least 1741
        // close pixels.
        return close / (64.0 * 34.0);
    };
    // The shown picture must match above 0.8 and the other below 0.6, so the normal and hover
    // pictures must differ enough to tell apart.
    EXPECT_GT(match(normal), 0.8);
    EXPECT_LT(match(hover), 0.6);
    // After the switch to Hover, the same checks are made with the pictures swapped.
    button.SetState(cWindowButton::Hover);
    EXPECT_GT(match(hover), 0.8);
    EXPECT_LT(match(normal), 0.6);
}
} // namespace
