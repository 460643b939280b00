/*
 * Measures each frame step as the counter difference divided by its frequency, then lets a replay
 * replace it: 16,667 ticks at 1,000,000 per second give about 0.0167 seconds.
 */
#include "core/Timer.h"

#include "core/Replay.h"
#include "platform/System.h"

cTimer* g_timer = nullptr;

cTimer::cTimer() : frequency(plat::QueryCounterFrequency())
{
    Reset();
}

void cTimer::Tick()
{
    const int64_t now = plat::QueryCounter();
    delta = static_cast<double>(now - last) / static_cast<double>(frequency);
    last = now;
    if (g_replay != nullptr)
    {
        delta = g_replay->TimerStep(delta);
    }
}

void cTimer::Reset()
{
    last = plat::QueryCounter();
    delta = 0.0;
}
