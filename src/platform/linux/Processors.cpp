/*
 * Pins the calling thread to a single processor chosen by LowestProcessorMask from the process
 * affinity. Only the first 64 processors are considered.
 */
#include "platform/System.h"

#include <pthread.h>
#include <sched.h>

namespace plat
{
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
    // The thread goes to the lowest set bit of the mask: a mask of 0b1100 pins it to processor 2.
    CPU_SET(__builtin_ctzll(threadMask), &threadSet);
    return pthread_setaffinity_np(pthread_self(), sizeof threadSet, &threadSet) == 0;
}
} // namespace plat
