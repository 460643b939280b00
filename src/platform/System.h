#pragma once

#include <cstdint>

// Clock and sleeping.
namespace plat
{
int64_t QueryCounter();
int64_t QueryCounterFrequency();
// Tests: a simulated counter that advances by `seconds` at every reading, so timers, fades and holds run in
// simulated time; 0 returns to the real counter. Set it before the timer is created.
void SetCounterStepForTesting(double seconds);

void SleepMilliseconds(uint32_t milliseconds);
// Sleeps until the counter reaches `counter`; returns at once when it has.
void SleepUntilCounter(int64_t counter);
} // namespace plat
