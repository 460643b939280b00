#pragma once

#include "app/Entry.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "game/model/Airplane.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/TempGameFolder.h"
#include "support/TestAirplane.h"
#include "support/Windowed.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

// The game mode of the running test program.
inline cGame& game()
{
    return *g_game;
}

// The real game started once per test suite in a private game folder, with one profile on Normal. Each test
// starts from an empty running level (no zones, no clouds, no airplanes) on level 0 and sets up what it
// needs.
class GameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempGameFolder>();
        folder->WriteLevel(0, "numAirplanesToLand = 1\nplane_init_alt_min = 1000\nplane_init_alt_max = 1000\n"
                              "plane_init_fuel_min = 500\nplane_init_fuel_max = 500\n");
        // One virtual unit per pixel, and frames that each take 1/60 s however fast the machine is.
        plat::OverrideDesktopSizeForTesting({1920, 1080});
        plat::SetCounterStepForTesting(1.0 / 60.0);
        ASSERT_TRUE(StartUp());
        PlayWindowed();
        ASSERT_TRUE(g_profileStore.CreateProfile("Tester"));
    }
    static void TearDownTestSuite()
    {
        ShutDown();
        plat::SetCounterStepForTesting(0.0);
        plat::OverrideDesktopSizeForTesting({0, 0});
        folder.reset();
    }

    void SetUp() override
    {
        std::srand(1);
        game().gameConfig.Load();
        g_profileStore.CurrentProfile()->difficulty = 1;
        g_profileStore.CurrentProfile()->tutorialsSeen = ~0u;
        game().StartLevel(0);
        game().HideWelcomeBox();
        game().stopped = false;
        game().level.wind = {0.0f, 0.0f};
    }

    // A flying airplane at the position, already drawn there, with the real tuning and no motion of its own.
    static cAirplane& AddAirplane(cVector2 position, float heading = 0.0f, float speed = 0.0f)
    {
        return AddTestAirplane(game(), position, heading, speed);
    }

    static inline std::unique_ptr<TempGameFolder> folder;
};
