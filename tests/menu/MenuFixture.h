#pragma once

#include "app/Entry.h"
#include "core/Application.h"
#include "core/WindowProcedure.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureTable.h"
#include "menu/Menu.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "support/Events.h"
#include "support/Player.h"
#include "support/TempGameFolder.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

// Stands in for the game mode: records what the menu asks of it.
class cSpyGame : public IGameMode
{
public:
    void Update() override {}
    void Render() override {}
    void HandleInput() override {}
    void OnChar(char) override {}
    void OnDeviceLost() override { ++lost; }
    void OnDeviceReset() override { ++reset; }
    bool StartLevel(uint8_t level) override
    {
        started.push_back(level);
        return flyable;
    }

    int lost = 0;
    int reset = 0;
    std::vector<uint8_t> started;
    // False: every level is refused, as the game refuses a level file it cannot fly.
    bool flyable = true;
};

// The real program started headless in a private game folder on simulated time (fades take a few frames),
// with the intro already over and the spy in the game's place. The player's input travels as platform
// events through the main loop's frame.
class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plat::SetCounterStepForTesting(0.25);
        testplayer::quits = 0;
        ASSERT_TRUE(StartUp());
        realGame = g_gameMode;
        g_gameMode = &spy;
        Menu().introState = cMenu::kIntroOver;
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
        Frame();
    }

    void TearDown() override
    {
        g_gameMode = realGame;
        ShutDown();
        plat::SetCounterStepForTesting(0.0);
    }

    // The program stopped and started again on what is saved, the intro to come.
    void Restart()
    {
        g_gameMode = realGame;
        ShutDown();
        ASSERT_TRUE(StartUp());
        realGame = g_gameMode;
        g_gameMode = &spy;
        testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    }

    std::filesystem::path SaveFile() const { return folder.root / "save" / "Aerovinta" / "gamedata.dat"; }

    static cMenu& Menu() { return *g_menu; }

    static void Frame() { testplayer::Frame(); }
    static void ClickAt(float x, float y) { testplayer::ClickAt(x, y); }
    static void Click(cWindowButton& button) { testplayer::Click(button); }

    static void Type(const char* text)
    {
        for (const char* c = text; *c != 0; ++c)
        {
            Menu().OnChar(*c);
        }
    }

    static cWindowButton& Button(int screen, size_t index) { return *Menu().Screen(screen).Buttons()[index]; }

    static bool Visible(int screen) { return Menu().IsVisible(screen); }

    // A profile made current, as if created on the profiles screen.
    static Profile& AddProfile(const char* name)
    {
        EXPECT_TRUE(g_profileStore.CreateProfile(name));
        return *g_profileStore.CurrentProfile();
    }

    TempGameFolder folder;
    cSpyGame spy;
    IGameMode* realGame = nullptr;
};
