#include "platform/InputDevices.h"

#include "platform/EventState.h"

#include <SDL.h>
#include <cstring>

namespace plat
{
bool PollKeyboard(uint8_t keys[kKeyCount])
{
    const sEventState& state = EventState();
    if (!state.focused)
    {
        return false;
    }
    std::memcpy(keys, state.keys, kKeyCount);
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
