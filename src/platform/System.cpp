#include "platform/System.h"

#include <SDL.h>
#include <cmath>
#include <pthread.h>
#include <sched.h>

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

uint64_t LowestProcessorMask(uint64_t mask)
{
    return mask & (~mask + 1);
}

bool PinThreadToLowestProcessor()
{
    cpu_set_t processSet;
    CPU_ZERO(&processSet);
    if (sched_getaffinity(0, sizeof processSet, &processSet) != 0)
    {
        return false;
    }
    uint64_t processMask = 0;
    for (int cpu = 0; cpu < 64; ++cpu)
    {
        if (CPU_ISSET(cpu, &processSet))
        {
            processMask |= uint64_t{1} << cpu;
        }
    }
    const uint64_t threadMask = LowestProcessorMask(processMask);
    if (threadMask == 0)
    {
        return false;
    }
    cpu_set_t threadSet;
    CPU_ZERO(&threadSet);
    CPU_SET(__builtin_ctzll(threadMask), &threadSet);
    return pthread_setaffinity_np(pthread_self(), sizeof threadSet, &threadSet) == 0;
}
} // namespace plat
