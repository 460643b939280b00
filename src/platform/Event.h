#pragma once

#include <cstdint>
#include <initializer_list>

// Auto-reset events for handing work to a waiting thread: Set wakes one wait, which clears the event again.
namespace plat
{
class cEvent
{
public:
    cEvent() = default;
    cEvent(const cEvent&) = delete;
    cEvent& operator=(const cEvent&) = delete;

    void Set();
    // Clears the event without waiting for it.
    void Reset();

    // Waits until one of the events is set, clears it and answers its index; -1 after timeoutMilliseconds.
    // With several set, the first in the list wins.
    static int WaitForAny(std::initializer_list<cEvent*> events, uint32_t timeoutMilliseconds);

private:
    bool signalled = false;
};
} // namespace plat
