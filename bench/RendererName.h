#pragma once

#include "gfx/Renderer.h"

#include <string>

// The name of the renderer drawing the game, for a benchmark's label.
inline std::string RendererName()
{
    return cRenderer::GetInstance()->GetDevice()->RendererName();
}
