#include "platform/System.h"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <thread>

namespace plat
{
namespace
{
// The simulated clock of tests: counts in microseconds and moves on by a fixed step at every reading.
constexpr int64_t kTestFrequency = 1000000;
int64_t testStep = 0;
int64_t testCounter = 0;
} // namespace

int64_t QueryCounter()
{
    if (testStep > 0)
    {
        testCounter += testStep;
        return testCounter;
    }
    return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t QueryCounterFrequency()
{
    return testStep > 0 ? kTestFrequency : static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

void SetCounterStepForTesting(double seconds)
{
    testStep = std::llround(seconds * static_cast<double>(kTestFrequency));
}

void SleepMilliseconds(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}

void SleepUntilCounter(int64_t counter)
{
    const int64_t left = counter - QueryCounter();
    if (left > 0)
    {
        // Finer than SDL's whole milliseconds: a refresh period is not a whole number of them.
        std::this_thread::sleep_for(std::chrono::duration<double>(
            static_cast<double>(left) / static_cast<double>(QueryCounterFrequency())));
    }
}
} // namespace plat
