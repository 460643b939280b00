#pragma once

#include "platform/GraphicsDevice.h"

#include <vector>

namespace plat
{
// Screen triangles made safe for SDL's software renderer, which has two faults:
// - Two triangles that form an axis-aligned rectangle are drawn as a rectangle copy that keeps only the
// source
//   rectangle of the texture, so a quad turned by 90 or 270 degrees would be drawn unturned. Such triangles
//   get one corner moved by 1/1024 pixel (invisible: the rasteriser snaps to whole pixels), which keeps them
//   on the true triangle path.
// - Its triangle rasteriser overflows 32-bit arithmetic when a triangle's area times the texture's size is
//   large and then reads outside the texture: a full-screen background crashes it. Such triangles are cut
//   into four at their edge midpoints until each is small enough.
// `out` receives the triangles to draw; textureSize is the larger side of the texture (0 without one).
void PrepareScreenTriangles(const sScreenVertex* vertices, int vertexCount, int textureSize,
                            std::vector<sScreenVertex>& out);

// Whether the triangle has a horizontal or vertical edge along which the texture runs in another direction.
bool HasTurnedTextureMapping(const sScreenVertex* triangle);
} // namespace plat
