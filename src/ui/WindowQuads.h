#pragma once

#include "platform/GraphicsDevice.h"

#include <memory>

// Textured quads of a window object: `count` quads of four vertices in one managed buffer (which survives a
// device reset), built once and drawn at the object's position.
class cWindowQuads
{
public:
    explicit cWindowQuads(int count);
    // Quad `index` of size width x height showing the texture from (sourceX, sourceY); no buffer, no quad.
    void Build(int index, float width, float height, float sourceX, float sourceY,
               const plat::cTexture& texture);
    // Draws quad `index` with the texture at (x, y); depthOff draws it with the depth test off.
    void Draw(int index, float x, float y, plat::cTexture* texture, bool depthOff = false) const;
    bool Exists() const { return buffer != nullptr; }

private:
    std::unique_ptr<plat::cVertexBuffer> buffer;
};
