/*
 * Converts polled input to and from a replay's record field by field, marking converted records as
 * replayed, and mixes the game's seed into each state digest.
 */
#include "core/Replay.h"

#include <algorithm>

IReplay* g_replay = nullptr;

// The copies below fill the record arrays from the polled ones and back, which stays in bounds
// only while the key and button counts match.
static_assert(kReplayKeyCount == plat::kKeyCount && kReplayButtonCount == plat::kMouseButtonCount);

uint64_t SeededStateCheck(unsigned seed, uint64_t state)
{
    cDigest digest;
    digest.Add(seed);
    digest.Add(state);
    return digest.Value();
}

sReplayInput ToReplayInput(const sPolledInput& polled)
{
    sReplayInput input;
    input.keyboardAcquired = polled.keyboardAcquired;
    std::copy(std::begin(polled.keys), std::end(polled.keys), input.keys.begin());
    input.mouseAcquired = polled.mouseAcquired;
    input.dx = polled.mouse.dx;
    input.dy = polled.mouse.dy;
    input.wheel = polled.mouse.wheel;
    std::copy(std::begin(polled.mouse.buttons), std::end(polled.mouse.buttons), input.buttons.begin());
    input.cursorX = polled.cursorX;
    input.cursorY = polled.cursorY;
    return input;
}

sPolledInput FromReplayInput(const sReplayInput& input)
{
    sPolledInput polled;
    polled.keyboardAcquired = input.keyboardAcquired;
    std::copy(input.keys.begin(), input.keys.end(), std::begin(polled.keys));
    polled.mouseAcquired = input.mouseAcquired;
    polled.mouse.dx = input.dx;
    polled.mouse.dy = input.dy;
    polled.mouse.wheel = input.wheel;
    std::copy(input.buttons.begin(), input.buttons.end(), std::begin(polled.mouse.buttons));
    polled.cursorX = input.cursorX;
    polled.cursorY = input.cursorY;
    // Marks input that came from a recording rather than from the devices.
    polled.replayed = true;
    return polled;
}
