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

// A rectangle of texels copied one per pixel to the back buffer.
struct sTexelCopy
{
    int sourceX = 0;
    int sourceY = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Whether the quad (corners in strip order: top-left, top-right, bottom-left, bottom-right) is upright,
// unscaled and of one colour, so that it can show its texels one per pixel. `copy` then receives the pixels
// and texels: the texels whose centres the quad spans, at the whole pixels nearest to where they would be
// sampled (a quad between pixels moves by less than half a pixel, halves away from zero), cut at the
// texture's edges (it may be empty).
bool FindTexelCopy(const sScreenVertex* quad, int textureWidth, int textureHeight, sTexelCopy& copy);

// A rectangle of texels stretched over a rectangle of the back buffer.
struct sStretchedCopy
{
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Whether the quad is upright, unmirrored and of one colour at any scale: `copy` then receives the texels
// whose centres it spans, stretched over the place the quad gives them, cut at the texture's edges (it may be
// empty). SDL draws such a quad as a scaled copy, never through its triangle rasteriser.
bool FindStretchedCopy(const sScreenVertex* quad, int textureWidth, int textureHeight, sStretchedCopy& copy);

// Whether the triangle has a horizontal or vertical edge along which the texture runs in another direction.
bool HasTurnedTextureMapping(const sScreenVertex* triangle);
} // namespace plat
