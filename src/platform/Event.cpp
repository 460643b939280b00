/*
 * Implements the auto-reset events with one process-wide mutex and condition variable: Set raises
 * a flag and wakes every waiter, and each waiter rechecks its own list under the lock.
 */
#include "platform/Event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace plat
{
namespace
{
// One lock for all events: there are only a handful, and a wait on several needs a single condition.
std::mutex& EventLock()
{
    static std::mutex lock;
    return lock;
}

std::condition_variable& EventChanged()
{
    static std::condition_variable changed;
    return changed;
}
} // namespace

void cEvent::Set()
{
    {
        std::lock_guard guard(EventLock());
        signalled = true;
    }
    // notify_all is used because waiters on other events share the one condition, and each must
    // recheck its list.
    EventChanged().notify_all();
}

void cEvent::Reset()
{
    std::lock_guard guard(EventLock());
    signalled = false;
}

int cEvent::WaitForAny(std::initializer_list<cEvent*> events, uint32_t timeoutMilliseconds)
{
    std::unique_lock guard(EventLock());
    int index = -1;
    // The predicate runs under the lock, so finding and clearing the winning flag is atomic; on
    // timeout it is checked once more, and index stays -1 if nothing is set.
    EventChanged().wait_for(guard, std::chrono::milliseconds(timeoutMilliseconds),
                            [&]
                            {
                                index = 0;
                                for (cEvent* event : events)
                                {
                                    if (event->signalled)
                                    {
                                        event->signalled = false;
                                        return true;
                                    }
                                    ++index;
                                }
                                index = -1;
                                return false;
                            });
    return index;
}
} // namespace plat
