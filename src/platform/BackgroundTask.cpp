/*
 * Runs a pass over and over beside the frames: the browser build registers it to run between
 * frames with a wait of 0, while other builds loop it on a thread until the destructor clears
 * running, calls wake and joins.
 */
#include "platform/BackgroundTask.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include "platform/web/Browser.h"
#endif

namespace plat
{
#ifdef __EMSCRIPTEN__
// The page runs on one thread: the passes take turns with the frames and never wait.
cBackgroundTask::cBackgroundTask(Pass pass, uint32_t /*maxWaitMilliseconds*/, std::function<void()> /*wake*/)
    : betweenFrames(AddBetweenFrames([pass = std::move(pass)] { pass(0); }))
{
}

cBackgroundTask::~cBackgroundTask()
{
    RemoveBetweenFrames(betweenFrames);
}
#else
// The thread starts last, after wakePass and running are set, because the header declares both
// before thread.
cBackgroundTask::cBackgroundTask(Pass pass, uint32_t maxWaitMilliseconds, std::function<void()> wake)
    : wakePass(std::move(wake)), thread(
                                     [this, pass = std::move(pass), maxWaitMilliseconds]
                                     {
                                         while (running)
                                         {
                                             pass(maxWaitMilliseconds);
                                         }
                                     })
{
}

cBackgroundTask::~cBackgroundTask()
{
    running = false;
    wakePass();
    thread.join();
}
#endif
} // namespace plat
