#include "app/Entry.h"
#include "core/Application.h"
#include "data/LevelConfigResource.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "gfx/Sprite.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
// The game started once, headless, with its save folder in a temporary folder.
bool StartGameOnce()
{
    static const bool started = []
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        static const cTempFolder save("aerovinta-bench");
        setenv("APPDATA", save.path.c_str(), 1);
        return StartUp();
    }();
    return started;
}

LandingZone Runway(float x, float y)
{
    LandingZone zone;
    zone.runwayCorners = {{{x, y}, {x + 360.0f, y}, {x + 360.0f, y + 30.0f}, {x, y + 30.0f}}};
    zone.zoneSizeX = 140.0f;
    zone.zoneSizeY = 60.0f;
    cLevelConfigResource::DeriveZoneGeometry(zone);
    return zone;
}

// A running level with the shipped tuning's flight values, four runways, clouds, and n airplanes spread over
// the map, turning and changing speed. Nobody lands, collides, runs dry or loses on points, so the traffic
// stays the same size for the whole run.
void SetUpLevel(cGame& game, int count)
{
    game.airplanes.clear();
    game.tuning.flight = {
        50.0f, 20.0f, 30.0f, 1.0f, 1.6f, {0.6f, 0.7f, 0.8f, 0.9f}, {1.0f, 1.2f, 1.35f, 1.5f}, 28.0f};
    game.tuning.warning_pixelDist = 80.0f;
    game.tuning.crash_pixelDist = 32.0f;
    game.tuning.crash_alt_dist = 0.0f;
    game.tuning.errorPointLoseLimit = 1 << 30;
    game.tuning.landingZoneAltMax = {0.0f, 0.0f, 0.0f, 0.0f};
    game.tuning.cloud_speedModifier.fill(1.0f);
    game.level = LevelSetup{};
    game.level.landingZones = {Runway(200, 200), Runway(700, 250), Runway(300, 550), Runway(800, 600)};
    game.level.clouds.resize(8);
    game.level.wind = {20.0f, 10.0f};
    game.stopped = false;
    game.won = true; // no win check noise
    for (int i = 0; i < count; ++i)
    {
        game.airplanes.push_back(std::make_unique<cAirplane>());
        cAirplane& airplane = *game.airplanes.back();
        airplane.CopyTuning(game.tuning.flight, 1);
        airplane.position = {100.0f + static_cast<float>((i * 97) % 1150),
                             150.0f + static_cast<float>((i * 53) % 550)};
        airplane.heading = static_cast<float>((i * 37) % 360);
        airplane.targetHeading = static_cast<float>((i * 71) % 360);
        airplane.speed = 300.0f + static_cast<float>((i * 13) % 600);
        airplane.targetSpeed = 900.0f - static_cast<float>((i * 13) % 600);
        airplane.altitude = airplane.targetAltitude = 1000.0f;
        airplane.fuel = airplane.initialFuel = 1e9f;
    }
}
} // namespace

// One game frame (60 per second) of the level simulation with n airplanes.
static void BM_SimulationFrame(benchmark::State& state)
{
    if (!StartGameOnce())
    {
        state.SkipWithError("no game");
        return;
    }
    cGame& game = *g_game;
    SetUpLevel(game, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        game.UpdateFrame(1.0f / 60.0f);
    }
    if (game.stopped || game.airplanes.size() != static_cast<size_t>(state.range(0)))
    {
        state.SkipWithError("the traffic changed during the run");
    }
}
BENCHMARK(BM_SimulationFrame)->Arg(10)->Arg(50)->Arg(255)->Unit(benchmark::kMicrosecond);
