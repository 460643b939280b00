#include "core/WindowProcedure.h"

#include "core/Application.h"
#include "core/Replay.h"
#include "core/Timer.h"

void WindowProcedure(const plat::sMessage& message)
{
    switch (message.message)
    {
    case plat::kMsgDestroy:
    case plat::kMsgClose:
        // The window itself is destroyed by the renderer at shutdown.
        plat::PostQuitMessage(0);
        break;
    case plat::kMsgSize:
        if (message.wParam != plat::kSizeMinimized && g_timer != nullptr)
        {
            g_timer->Reset();
        }
        break;
    case plat::kMsgExitSizeMove:
        // Time spent moving the window is not a frame step.
        if (g_timer != nullptr)
        {
            g_timer->Reset();
        }
        break;
    case plat::kMsgChar:
        if (g_activeMode != nullptr)
        {
            g_activeMode->OnChar(static_cast<char>(message.wParam & 0xFF));
        }
        break;
    default:
        break;
    }
}

bool NextMessage(plat::sMessage& message)
{
    const bool live = plat::PeekMessage(message);
    return g_replay != nullptr ? g_replay->Message(message, live) : live;
}
