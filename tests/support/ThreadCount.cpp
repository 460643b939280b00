/*
 * Counts this process's threads. On Windows it walks a system-wide thread snapshot and keeps the
 * entries owned by this process; elsewhere it counts the entries of /proc/self/task, one per
 * thread.
 */
#include "support/ThreadCount.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// tlhelp32.h needs windows.h first.
#include <tlhelp32.h>
#else
#include <filesystem>
#include <iterator>
#endif

long ThreadCount()
{
#ifdef _WIN32
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    // Thread32First requires dwSize to hold the structure's size before the walk.
    entry.dwSize = sizeof entry;
    long count = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    {
        count += entry.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    }
    CloseHandle(snapshot);
    return count;
#else
    return static_cast<long>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
#endif
}
