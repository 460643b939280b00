/*
 * Builds zero-initialized SDL events of a few kinds and pushes them onto SDL's event queue, where
 * the program reads them as window-system input. Only the fields each helper sets carry values;
 * the rest stay zero.
 */
#pragma once

#include <SDL.h>
#include <cstring>

// Pushes platform events as a player's window system would deliver them.
namespace testevents
{
inline void Window(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

inline void Key(SDL_Scancode scancode, bool down, SDL_Keycode sym = SDLK_UNKNOWN)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    SDL_PushEvent(&event);
}

inline void Text(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The copy stops one byte short of the buffer, whose last byte stays zero from the
    // initialization, so longer text is cut but still terminated.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

inline void MouseMove(int x, int y, int dx, int dy)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
}

inline void MouseButton(Uint8 button, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    SDL_PushEvent(&event);
}
} // namespace testevents
