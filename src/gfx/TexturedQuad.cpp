/*
 * Fills a four-vertex strip for a screen-space quad, turning the source texel rectangle into
 * texture coordinates by dividing by the texture's pixel size.
 */
#include "gfx/TexturedQuad.h"

void BuildTexturedQuad(plat::sTexturedVertex (&out)[4], float left, float top, float width, float height,
                       float sourceX, float sourceY, const plat::cTexture& texture)
{
    const float texW = static_cast<float>(texture.Width());
    const float texH = static_cast<float>(texture.Height());
    // For example, sourceX 0 and width 32 on a 64-texel-wide texture give u0 = 0.5/64 and u1 =
    // 32.5/64.
    const float u0 = (sourceX + 0.5f) / texW;
    const float v0 = (sourceY + 0.5f) / texH;
    const float u1 = (sourceX + 0.5f + width) / texW;
    const float v1 = (sourceY + 0.5f + height) / texH;
    const float right = left + width;
    const float bottom = top + height;
    // Every vertex takes depth 1.
    out[0] = {left, top, 1.0f, u0, v0};
    out[1] = {right, top, 1.0f, u1, v0};
    out[2] = {left, bottom, 1.0f, u0, v1};
    out[3] = {right, bottom, 1.0f, u1, v1};
}
