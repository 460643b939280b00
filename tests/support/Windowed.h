#pragma once

#include "core/Application.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"

// Puts the started game in a window, as the options screen would: device resources are released around the
// switch. A new save folder's settings say full-screen, which on a test desktop changes the frame's size.
inline void PlayWindowed()
{
    g_profileStore.fullScreen = 0;
    ReleaseDeviceResources();
    cRenderer::GetInstance()->SetFullScreen(false);
    RestoreDeviceResources();
}
