#pragma once

#include "platform/GraphicsDevice.h"

namespace plat
{
// SDL's software renderer draws two triangles that form an axis-aligned rectangle as a rectangle copy, which
// keeps only the source rectangle of the texture: a quad turned by 90 or 270 degrees would be drawn unturned,
// a mirrored one not at all. True when the triangle has a horizontal or vertical edge along which the texture
// runs in another direction; moving one of its corners by a 1/1024 pixel (invisible, since the rasteriser
// snaps to whole pixels) keeps such triangles on the true triangle path.
bool HasTurnedTextureMapping(const sScreenVertex* triangle);

constexpr float kOffRectangleNudge = 1.0f / 1024.0f;
} // namespace plat
