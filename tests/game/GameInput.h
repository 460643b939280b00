#pragma once

#include "app/Entry.h"
#include "app/WindowProcedure.h"
#include "platform/Messages.h"
#include "support/Events.h"

// A player's mouse and keys, delivered through the platform's events and taken by whole frames of the game.
namespace gameinput
{
// Pumps every waiting message, then runs one frame (input, update, render).
inline void Frame()
{
    plat::sMessage message;
    while (plat::PeekMessage(message))
    {
        if (message.message == plat::kMsgQuit)
        {
            return;
        }
        WindowProcedure(message);
    }
    RunFrame();
}

inline void Focus()
{
    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
}

// The pointer moves to a point of the virtual screen (one unit per pixel in these tests).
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

inline void ClickAt(int x, int y)
{
    MoveTo(x, y);
    Press();
    Release();
}

inline void Key(SDL_Scancode key)
{
    testevents::Key(key, true);
    Frame();
    testevents::Key(key, false);
    Frame();
}
} // namespace gameinput
