#pragma once

#include <cstdint>

// Wall-clock time between frames from the high-resolution counter. No clamp, no smoothing: callers that must
// not see a long step (after a window move, a restore or a level start) call Reset first.
class cTimer
{
public:
    // Reads the frequency, then resets. No thread is pinned: the monotonic clock agrees on every processor.
    cTimer();

    void Tick();
    void Reset();
    float GetDelta() const { return static_cast<float>(delta); }

private:
    int64_t last = 0;
    int64_t frequency = 1;
    double delta = 0.0;
};

extern cTimer* g_timer;
