// Any bytes as a level file, flown: the real game starts headless once per process in a private copy of the
// built game folder; each input becomes data/level00.ini, is loaded and started as the menu would and, when
// the game accepts it, an airplane enters at every enter zone and a few hundred frames run, then one frame is
// drawn.
#include "app/Entry.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/TempGameFolder.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr int kFrames = 300;
constexpr size_t kMostEnteringAirplanes = 8;
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kWindowWidth = 342;

// Kept for the whole process: the game runs in it until the fuzzer exits.
std::unique_ptr<TempGameFolder> folder;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder = std::make_unique<TempGameFolder>();
    plat::SetCounterStepForTesting(1.0 / 60.0);
    // A small window: the drawn frame checks the view code, not the software rasterizer's speed.
    plat::OverrideDesktopSizeForTesting({kWindowWidth, kWindowWidth * 9 / 16});
    if (!StartUp() || !g_profileStore.CreateProfile("Fuzz"))
    {
        std::abort();
    }
    g_profileStore.CurrentProfile()->difficulty = 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    folder->WriteLevel(0, std::string(reinterpret_cast<const char*>(data), size));
    cGame& game = *g_game;
    // Difficulty and tutorials come from the input too, so their paths through the level are flown as well.
    g_profileStore.CurrentProfile()->difficulty = size > 0 ? data[0] % 4 : 0;
    g_profileStore.CurrentProfile()->tutorialsSeen = size > 1 && data[1] % 2 == 0 ? ~0u : 0u;
    std::srand(static_cast<unsigned>(size));
    // A level the game refuses is never flown.
    if (!game.StartLevel(0))
    {
        return 0;
    }
    game.HideWelcomeBox();
    game.stopped = false;
    for (size_t zone = 0; zone < game.level.enterZones.size() && zone < kMostEnteringAirplanes; ++zone)
    {
        game.SpawnAirplane(game.level.enterZones[zone]);
    }
    for (int frame = 0; frame < kFrames; ++frame)
    {
        game.UpdateFrame(kFrame);
    }
    RunFrame();
    return 0;
}
