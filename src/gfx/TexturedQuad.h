#pragma once

#include "platform/GraphicsDevice.h"

// The four strip vertices (top-left, top-right, bottom-left, bottom-right) of a width x height quad whose
// top-left corner is (left, top), showing the texture from texel (sourceX, sourceY) on. The half-texel term
// samples texel centres, one texel per unit.
void BuildTexturedQuad(plat::sTexturedVertex (&out)[4], float left, float top, float width, float height,
                       float sourceX, float sourceY, const plat::cTexture& texture);
