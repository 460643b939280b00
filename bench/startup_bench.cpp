#include "app/Entry.h"
#include "gfx/Renderer.h"
#include "menu/Menu.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// Start-up to the first presented frame: every singleton, the menu (save file, fonts, screens, sounds) and
// the game (its configuration and screens), then one frame of the first menu screen. The logo holds are left
// out: they are waiting time by design. Runs in the built game folder with a private save folder; headless
// unless SDL_VIDEODRIVER names a real display.
static void BM_StartUpToFirstFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const cTempFolder save("aerovinta-bench");
    setenv("APPDATA", save.path.c_str(), 1);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(AEROVINTA_GAME_DIR);
    for (auto _ : state)
    {
        if (!StartUp())
        {
            state.SkipWithError("start-up failed");
            break;
        }
        g_menu->introState = cMenu::kIntroOver;
        g_menu->ShowProfiles();
        RunFrame();
        state.PauseTiming();
        ShutDown();
        state.ResumeTiming();
    }
    std::filesystem::current_path(previous);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
