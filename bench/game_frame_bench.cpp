// One whole game frame (input, update, drawing) of the busiest shipped level, beside a plain-SDL baseline
// that makes the very same SDL calls: every drawing call of one game frame (clear, copies, triangles, their
// colour and alpha, present) is recorded on its way into SDL and replayed straight from memory. Heap
// allocations are counted per frame, in Render and in the whole frame.
//
// Software renderer: ./build/bench/game_frame_bench --benchmark_min_time=2
// OpenGL:            SDL_VIDEODRIVER=x11 xvfb-run -a ./build/bench/game_frame_bench --benchmark_min_time=2
// Instructions of three measured frames each, on a busy machine where times are noisy:
//   valgrind --tool=callgrind --toggle-collect='*MeasuredFrame*' ./build/bench/game_frame_bench
//     --benchmark_min_time=0 --benchmark_repetitions=3
#include "RendererName.h"
#include "SdlCallRecorder.h"
#include "app/Entry.h"
#include "core/Application.h"
#include "core/Timer.h"
#include "core/WindowProcedure.h"
#include "game/Game.h"
#include "gfx/Renderer.h"
#include "input/Input.h"
#include "platform/Messages.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/Events.h"
#include "support/TempGameFolder.h"

#include <SDL.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<int64_t> g_allocations{0};
} // namespace

// Every allocation of the program is counted.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{
constexpr int kWidth = 1366;
constexpr int kHeight = 768;
constexpr uint8_t kBusiestLevel = 15;
constexpr int kAirplanes = 24;
constexpr int kSelected = 3;

// The busiest shipped level in full flight: its runways, clouds and wind, 24 airplanes spread over the map
// (some close enough to warn), one selected, floating score texts, the pointer over a runway. Nobody
// collides, lands, runs dry or loses on points, so the picture stays as busy for the whole run.
cGame& BusyLevel()
{
    static cGame* game = nullptr;
    if (game != nullptr)
    {
        return *game;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static TempGameFolder folder;
    // Each frame is one sixtieth of a second of game time, however long it takes to draw.
    plat::SetCounterStepForTesting(1.0 / 60.0);
    plat::OverrideDesktopSizeForTesting({kWidth, kHeight});
    if (!StartUp())
    {
        std::abort();
    }
    // Frames are not held back to the display's retrace while measuring.
    cRenderer::GetInstance()->GetDevice()->Reset({true, false, kWidth, kHeight});
    game = g_game;
    game->StartLevel(kBusiestLevel);
    game->HideWelcomeBox();
    game->stopped = false;
    game->tuning.crash_pixelDist = 0.0f;
    game->tuning.errorPointLoseLimit = 1 << 30;
    game->tuning.scoreTextVisibleTime = 1e9f;
    game->tuning.landingZoneAltMax.fill(0.0f);
    game->level.planesToSchedule = 0;
    for (EnterZone& zone : game->level.enterZones)
    {
        zone.countdown = cGame::NoMorePlanes;
    }
    for (int i = 0; i < kAirplanes; ++i)
    {
        cAirplane& airplane = *game->SpawnAirplane(
            game->level.enterZones[static_cast<size_t>(i) % game->level.enterZones.size()]);
        airplane.state = cAirplane::Flying;
        airplane.position = {120.0f + static_cast<float>((i * 97) % 1120),
                             170.0f + static_cast<float>((i * 53) % 520)};
        airplane.heading = static_cast<float>((i * 37) % 360);
        airplane.targetHeading = static_cast<float>((i * 71) % 360);
        airplane.altitude = airplane.targetAltitude = 600.0f + static_cast<float>((i * 131) % 1200);
        airplane.fuel = airplane.initialFuel = 1e9f;
        game->AddScoreText(100 + i, static_cast<int>(airplane.position.x),
                           static_cast<int>(airplane.position.y), i % 2 == 0 ? 0x00FF00u : 0xFF0000u);
    }
    game->selectedPlane = kSelected;
    // The pointer rests on the first runway: its zone is hovered and its bubble drawn.
    const LandingZone& zone = game->level.landingZones.front();
    const cVector2 centre = (zone.runwayCorners[0] + zone.runwayCorners[2]) * 0.5f;
    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    testevents::MouseMove(static_cast<int>(centre.x), static_cast<int>(centre.y), 0, 0);
    return *game;
}

// RunFrame's steps, with the allocations of Render counted apart.
void GameFrame(cGame& game, int64_t& renderAllocations)
{
    plat::sMessage message;
    while (plat::PeekMessage(message))
    {
        WindowProcedure(message);
    }
    g_timer->Tick();
    g_input->Update();
    game.HandleInput();
    game.Update();
    cRenderer* renderer = cRenderer::GetInstance();
    if (renderer->BeginFrame() == plat::kOk)
    {
        const int64_t before = g_allocations.load(std::memory_order_relaxed);
        game.Render();
        renderAllocations += g_allocations.load(std::memory_order_relaxed) - before;
        renderer->EndFrame();
    }
}

// The frames the benchmarks time, under names a profiler can pick out.
[[gnu::noinline]] void MeasuredFrame(cGame& game, int64_t& renderAllocations)
{
    GameFrame(game, renderAllocations);
}

[[gnu::noinline]] void MeasuredFrame()
{
    sdlcalls::Replay();
}

void BusyLevelFrame(benchmark::State& state)
{
    cGame& game = BusyLevel();
    int64_t renderAllocations = 0;
    // A few frames first: sprites, glyphs and scratch buffers are made once.
    for (int i = 0; i < 30; ++i)
    {
        GameFrame(game, renderAllocations);
    }
    renderAllocations = 0;
    const int64_t before = g_allocations.load();
    for (auto _ : state)
    {
        MeasuredFrame(game, renderAllocations);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["renderAllocsPerFrame"] = static_cast<double>(renderAllocations) / frames;
    state.counters["frameAllocsPerFrame"] = static_cast<double>(g_allocations.load() - before) / frames;
    state.counters["airplanes"] = static_cast<double>(game.airplanes.size());
    state.SetLabel(RendererName());
}

// The SDL calls of one game frame, replayed with nothing in between.
void SdlBaselineFrame(benchmark::State& state)
{
    cGame& game = BusyLevel();
    int64_t renderAllocations = 0;
    sdlcalls::recorded.clear();
    sdlcalls::recording = true;
    GameFrame(game, renderAllocations);
    sdlcalls::recording = false;
    for (auto _ : state)
    {
        MeasuredFrame();
    }
    state.counters["sdlCalls"] = static_cast<double>(sdlcalls::recorded.size());
    state.SetLabel(RendererName());
}
} // namespace

// CPU time of the whole process: OpenGL drivers that draw on the CPU (llvmpipe) do it on threads of their
// own.
BENCHMARK(BusyLevelFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(SdlBaselineFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
