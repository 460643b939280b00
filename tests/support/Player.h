#pragma once

#include "app/Entry.h"
#include "core/WindowProcedure.h"
#include "gfx/Renderer.h"
#include "platform/Messages.h"
#include "support/Events.h"
#include "ui/WindowButton.h"

// A player in front of the running program: platform events delivered through the main loop's frame.
namespace testplayer
{
// Quit messages seen by Frame since the count was last reset.
inline int quits = 0;

// Delivers the waiting messages, counting the quits. Messages are taken as the main loop takes them, so a
// recording made meanwhile holds them.
inline void DeliverMessages()
{
    plat::sMessage message;
    while (NextMessage(message))
    {
        quits += message.message == plat::kMsgQuit ? 1 : 0;
        WindowProcedure(message);
    }
}

// The waiting messages, then one frame.
inline void Frame()
{
    DeliverMessages();
    RunFrame();
}

// A left click at a point of the virtual screen, the button held for one frame.
inline void ClickAt(float x, float y)
{
    const cRenderer* renderer = cRenderer::GetInstance();
    const int px = static_cast<int>(x * renderer->GetScale()) + renderer->GetViewportX();
    const int py = static_cast<int>(y * renderer->GetScale()) + renderer->GetViewportY();
    testevents::MouseMove(px, py, 1, 1);
    Frame();
    testevents::MouseButton(SDL_BUTTON_LEFT, true);
    Frame();
    testevents::MouseButton(SDL_BUTTON_LEFT, false);
    Frame();
}

inline void Click(cWindowButton& button)
{
    ClickAt(button.x + static_cast<float>(button.GetWidth()) / 2.0f,
            button.y + static_cast<float>(button.GetHeight()) / 2.0f);
}

inline void PressKey(SDL_Scancode scancode, SDL_Keycode sym)
{
    testevents::Key(scancode, true, sym);
    Frame();
    testevents::Key(scancode, false, sym);
    Frame();
}

inline void Type(const char* text)
{
    testevents::Text(text);
    Frame();
}
} // namespace testplayer
