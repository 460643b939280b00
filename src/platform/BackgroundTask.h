#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

// Work that goes on beside the frames: a pass run over and over until the task is destroyed, on a thread of
// its own where the system has threads, otherwise once after every frame (in the browser). Each pass is told
// how long it may wait for work: a thread may sleep, a pass between frames must not.
namespace plat
{
class cBackgroundTask
{
public:
    using Pass = std::function<void(uint32_t maxWaitMilliseconds)>;

    // `wake` ends a pass that waits for work early; the destructor calls it after asking the passes to stop.
    cBackgroundTask(Pass pass, uint32_t maxWaitMilliseconds, std::function<void()> wake);
    // Returns once no pass runs, and none starts later.
    ~cBackgroundTask();
    cBackgroundTask(const cBackgroundTask&) = delete;
    cBackgroundTask& operator=(const cBackgroundTask&) = delete;

private:
#ifdef __EMSCRIPTEN__
    int betweenFrames = 0;
#else
    std::function<void()> wakePass;
    std::atomic<bool> running = true;
    std::thread thread;
#endif
};
} // namespace plat
