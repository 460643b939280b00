#pragma once

#include "data/ProfileStore.h"
#include "game/model/Airplane.h"
#include "game/model/LevelModel.h"
#include "support/TempFolder.h"
#include "support/TestAirplane.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The level model as a test drives it: it keeps the effects it was asked to play, and runs a frame as the
// game does once the level is running, without screens, sound or a window.
class cTestLevel : public cLevelModel
{
public:
    void PlayEffect(const char* name) override { effects.emplace_back(name); }
    void UpdateFrame(float dtReal)
    {
        if (!stopped)
        {
            bool anyWarning = false;
            AdvanceLevel(dtReal * timeScale, dtReal, anyWarning);
        }
    }

    std::vector<std::string> effects;
};

// The level model alone, built against the SDL-free base library: the shipped game.ini and a small level 0 in
// a private folder, one profile on Normal. Each test starts from an empty running level (no zones, no clouds,
// no airplanes) and sets up what it needs.
class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        if (!folder)
        {
            folder = std::make_unique<cTempFolder>("aerovinta-model");
            const fs::path root = folder->path;
            fs::create_directories(root / "data");
            fs::copy_file(fs::path(AEROVINTA_SOURCE_DIR) / "content" / "game.ini",
                          root / "data" / "game.ini");
            std::ofstream(root / LevelFilePath(0))
                << "numAirplanesToLand = 1\nplane_init_alt_min = 1000\nplane_init_alt_max = 1000\n"
                   "plane_init_fuel_min = 500\nplane_init_fuel_max = 500\n";
            previous = fs::current_path();
        }
        fs::current_path(folder->path);
        g_profileStore = cProfileStore();
        ASSERT_TRUE(g_profileStore.CreateProfile("Tester"));
        g_profileStore.CurrentProfile()->difficulty = 1;
        g_profileStore.CurrentProfile()->tutorialsSeen = ~0u;
        std::srand(1);
        model = std::make_unique<cTestLevel>();
        model->ResetLevel();
        model->LoadLevel(0);
        model->stopped = false;
        model->level.wind = {0.0f, 0.0f};
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::current_path(previous, error);
    }
    static void TearDownTestSuite() { folder.reset(); }

    cTestLevel& game() const { return *model; }

    // A flying airplane at the position, already drawn there, with the real tuning and no motion of its own.
    cAirplane& AddAirplane(cVector2 position, float heading = 0.0f, float speed = 0.0f) const
    {
        return AddTestAirplane(game(), position, heading, speed);
    }

    std::unique_ptr<cTestLevel> model;
    static inline std::unique_ptr<cTempFolder> folder;
    static inline std::filesystem::path previous;
};
