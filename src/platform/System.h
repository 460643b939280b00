#pragma once

#include <cstdint>

// Clock, threads and processors.
namespace plat
{
int64_t QueryCounter();
int64_t QueryCounterFrequency();
// Tests: a simulated counter that advances by `seconds` at every reading, so timers, fades and holds run in
// simulated time; 0 returns to the real counter. Set it before the timer is created.
void SetCounterStepForTesting(double seconds);

void SleepMilliseconds(uint32_t milliseconds);

// The lowest set bit of a processor mask (mask AND its two's-complement negation); 0 stays 0.
uint64_t LowestProcessorMask(uint64_t mask);

// Pins the calling thread to the lowest processor the process may run on; false when the mask is unknown.
bool PinThreadToLowestProcessor();
} // namespace plat
