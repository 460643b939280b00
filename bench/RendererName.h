#pragma once

#include "gfx/Renderer.h"
#include "platform/Window.h"

#include <SDL.h>

// The name of the SDL renderer under the game's window, for the benchmark's label.
inline const char* RendererName()
{
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(
        SDL_GetRenderer(static_cast<SDL_Window*>(cRenderer::GetInstance()->GetWindow()->NativeHandle())),
        &info);
    return info.name != nullptr ? info.name : "unknown";
}
