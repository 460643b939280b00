#pragma once

#include "support/Player.h"

// The player's mouse held down across frames, for drags, on top of the shared test player (one virtual unit
// per pixel in these tests).
namespace gameinput
{
using testplayer::ClickAt;
using testplayer::Frame;

inline void Focus()
{
    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
}

inline void MoveTo(int x, int y)
{
    testevents::MouseMove(x, y, 1, 1);
    Frame();
}

inline void Press()
{
    testevents::MouseButton(SDL_BUTTON_LEFT, true);
    Frame();
}

inline void Release()
{
    testevents::MouseButton(SDL_BUTTON_LEFT, false);
    Frame();
}

inline void Key(SDL_Scancode key)
{
    testplayer::PressKey(key, SDLK_UNKNOWN);
}
} // namespace gameinput
