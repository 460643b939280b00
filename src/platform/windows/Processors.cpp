/*
 * Binds the calling thread to the processors picked by LowestProcessorMask from those the process
 * may use; false leaves the thread as it was.
 */
#include "platform/System.h"

#include <windows.h>

namespace plat
{
bool PinThreadToLowestProcessor()
{
    DWORD_PTR processMask = 0;
    DWORD_PTR systemMask = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask) == 0)
    {
        return false;
    }
    const uint64_t threadMask = LowestProcessorMask(processMask);
    return threadMask != 0 &&
           SetThreadAffinityMask(GetCurrentThread(), static_cast<DWORD_PTR>(threadMask)) != 0;
}
} // namespace plat
