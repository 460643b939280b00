#include "gfx/Renderer.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

// Cost of one empty frame (begin, clear, end, present) on whatever renderer the video driver gives; runs
// headless unless SDL_VIDEODRIVER names a real display.
static void BM_EmptyFrame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    cRenderer* renderer = cRenderer::GetInstance();
    if (!renderer->Create("bench", true, 1366, 768))
    {
        state.SkipWithError("no renderer");
        return;
    }
    for (auto _ : state)
    {
        if (renderer->BeginFrame() == plat::kOk)
        {
            renderer->EndFrame();
        }
    }
    cRenderer::DestroyInstance();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
