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

// The smallest level the game flies: one runway, one edge where airplanes enter (rarely), one airplane.
inline constexpr const char* kPlayableLevel =
    "numAirplanesToLand = 1\nplane_init_alt_min = 1000\nplane_init_alt_max = 1000\n"
    "plane_init_fuel_min = 500\nplane_init_fuel_max = 500\n"
    "nLandingZone = 1\nlandingZone_0_runway_x0 = 600\nlandingZone_0_runway_y0 = 400\n"
    "landingZone_0_runway_x1 = 800\nlandingZone_0_runway_y1 = 400\nlandingZone_0_runway_x2 = 800\n"
    "landingZone_0_runway_y2 = 420\nlandingZone_0_runway_x3 = 600\nlandingZone_0_runway_y3 = 420\n"
    "landingZone_0_zoneSizeX = 56\nlandingZone_0_zoneSizeY = 20\n"
    "nEnterZone = 1\nenterZone_0_side = 1\nenterZone_0_start = 300\nenterZone_0_end = 400\n"
    "enterZone_0_planeEnteringInterval_min = 1000\nenterZone_0_planeEnteringInterval_max = 1000\n";

// The real game started once per test suite in a private game folder, with one profile on Normal. Each test
// starts from an empty running level (its zones taken away, no clouds, no airplanes) on level 0 and sets up
// what it needs.
class GameTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempGameFolder>();
        folder->WriteLevel(0, kPlayableLevel);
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
        ASSERT_TRUE(game().StartLevel(0));
        // The zones only make the level playable; the tests place their own.
        game().level.landingZones.clear();
        game().level.enterZones.clear();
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
