/*
 * Reads keyboard and mouse from the shared event state that message pumping fills. Each poll
 * merges in the presses latched since the previous poll, then clears those latches and the mouse's
 * accumulated motion.
 */
#include "platform/InputDevices.h"

#include "platform/EventState.h"

#include <SDL.h>
#include <cstring>

namespace plat
{
bool PollKeyboard(uint8_t keys[kKeyCount])
{
    sEventState& state = EventState();
    if (!state.focused)
    {
        return false;
    }
    for (int key = 0; key < kKeyCount; ++key)
    {
        // A key pressed and released between two polls is still reported once, through its latched
        // press.
        keys[key] = state.keys[key] | state.keysPressed[key];
    }
    std::memset(state.keysPressed, 0, sizeof state.keysPressed);
    return true;
}

bool PollMouse(sMouseState& out)
{
    sEventState& state = EventState();
    if (!state.focused)
    {
        return false;
    }
    out = state.mouse;
    for (int button = 0; button < kMouseButtonCount; ++button)
    {
        out.buttons[button] |= state.buttonsPressed[button];
    }
    std::memset(state.buttonsPressed, 0, sizeof state.buttonsPressed);
    // Motion and wheel are deltas, so they restart from zero for the next poll.
    state.mouse.dx = 0;
    state.mouse.dy = 0;
    state.mouse.wheel = 0;
    return true;
}

void SetMouseExclusive(bool exclusive)
{
    SDL_SetRelativeMouseMode(exclusive ? SDL_TRUE : SDL_FALSE);
}
} // namespace plat
