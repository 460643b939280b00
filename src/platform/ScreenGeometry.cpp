#include "platform/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

namespace plat
{
namespace
{
constexpr float kOffRectangleNudge = 1.0f / 1024.0f;
// Triangle area in pixels times texture size that keeps the rasteriser's fixed-point products in 32 bits,
// with a margin.
constexpr double kRasteriserLimit = 1 << 27;

bool EdgeKeepsTextureAxes(const sScreenVertex& p, const sScreenVertex& q)
{
    if (p.y == q.y && p.x != q.x)
    {
        return p.v == q.v && (q.u - p.u) * (q.x - p.x) >= 0.0f;
    }
    if (p.x == q.x && p.y != q.y)
    {
        return p.u == q.u && (q.v - p.v) * (q.y - p.y) >= 0.0f;
    }
    return true;
}

// Positions and texture coordinates within this of each other count as equal: what the transforms leave over
// from whole numbers.
constexpr float kSnap = 1.0f / 64.0f;
// Beyond this floats no longer hold every whole number, and the conversions to int below must stay in range.
constexpr float kLargest = 1 << 24;

bool Near(float a, float b)
{
    return std::fabs(a - b) <= kSnap;
}

// Pixels first .. first + count - 1 of one axis show texels source .. source + count - 1.
struct sTexelSpan
{
    int first = 0;
    int source = 0;
    int count = 0;
};

// The nearest whole number, halves away from zero; a value within kSnap of a half counts as the half.
float RoundSnapped(float value)
{
    return value >= 0.0f ? std::floor(value + 0.5f + kSnap) : std::ceil(value - 0.5f - kSnap);
}

// One axis of a quad running from `low` to `high` on screen and from `start` to `end` in texels. An unscaled,
// unmirrored span shows the texels whose centres lie in [start, end), one per pixel, wherever it lies: at the
// pixel nearest to where the first of them would be sampled, halves away from zero. A quad between pixels
// thus moves by less than half a pixel onto whole pixels and keeps every texel sharp.
bool FindTexelSpan(float low, float high, float start, float end, sTexelSpan& span)
{
    for (const float value : {low, high, start, end})
    {
        if (!(std::fabs(value) < kLargest))
        {
            return false;
        }
    }
    if (!(high > low) || !Near(end - start, high - low))
    {
        return false;
    }
    const float firstTexel = std::ceil(start - 0.5f - kSnap);
    const float pastLastTexel = std::ceil(end - 0.5f - kSnap);
    // Pixel p spans [p, p + 1): its centre shows the texel whose centre lies half a pixel in.
    const float firstPixel = RoundSnapped(low + (firstTexel - start));
    span = {static_cast<int>(firstPixel), static_cast<int>(firstTexel),
            static_cast<int>(pastLastTexel - firstTexel)};
    return true;
}

// Texels outside [0, size) are left out, with the pixels that would show them.
void CutToTexture(sTexelSpan& span, int size)
{
    const int before = std::max(0, -span.source);
    span.first += before;
    span.source += before;
    span.count = std::max(0, std::min(span.count - before, size - span.source));
}

uint32_t MixColours(uint32_t a, uint32_t b)
{
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8)
    {
        mixed |= ((((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2) << shift;
    }
    return mixed;
}

sScreenVertex Midpoint(const sScreenVertex& a, const sScreenVertex& b)
{
    const uint32_t colour = MixColours(a.colour, b.colour);
    return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.u + b.u) * 0.5f, (a.v + b.v) * 0.5f, colour};
}

double Area(const sScreenVertex& a, const sScreenVertex& b, const sScreenVertex& c)
{
    return std::fabs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                     static_cast<double>(c.x - a.x) * (b.y - a.y)) /
           2.0;
}

void AppendSplit(const sScreenVertex& a, const sScreenVertex& b, const sScreenVertex& c, int textureSize,
                 std::vector<sScreenVertex>& out)
{
    if (Area(a, b, c) * textureSize <= kRasteriserLimit)
    {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const sScreenVertex ab = Midpoint(a, b);
    const sScreenVertex bc = Midpoint(b, c);
    const sScreenVertex ca = Midpoint(c, a);
    AppendSplit(a, ab, ca, textureSize, out);
    AppendSplit(ab, b, bc, textureSize, out);
    AppendSplit(ca, bc, c, textureSize, out);
    AppendSplit(ab, bc, ca, textureSize, out);
}
} // namespace

bool FindTexelCopy(const sScreenVertex* quad, int textureWidth, int textureHeight, sTexelCopy& copy)
{
    const bool upright = Near(quad[0].y, quad[1].y) && Near(quad[2].y, quad[3].y) &&
                         Near(quad[0].x, quad[2].x) && Near(quad[1].x, quad[3].x) && quad[0].v == quad[1].v &&
                         quad[2].v == quad[3].v && quad[0].u == quad[2].u && quad[1].u == quad[3].u;
    const bool oneColour = quad[1].colour == quad[0].colour && quad[2].colour == quad[0].colour &&
                           quad[3].colour == quad[0].colour;
    if (!upright || !oneColour || textureWidth <= 0 || textureHeight <= 0)
    {
        return false;
    }
    const float texW = static_cast<float>(textureWidth);
    const float texH = static_cast<float>(textureHeight);
    sTexelSpan across;
    sTexelSpan down;
    if (!FindTexelSpan(quad[0].x, quad[1].x, quad[0].u * texW, quad[1].u * texW, across) ||
        !FindTexelSpan(quad[0].y, quad[2].y, quad[0].v * texH, quad[2].v * texH, down))
    {
        return false;
    }
    CutToTexture(across, textureWidth);
    CutToTexture(down, textureHeight);
    copy = {across.source, down.source, across.first, down.first, across.count, down.count};
    return true;
}

bool HasTurnedTextureMapping(const sScreenVertex* triangle)
{
    return !EdgeKeepsTextureAxes(triangle[0], triangle[1]) ||
           !EdgeKeepsTextureAxes(triangle[1], triangle[2]) || !EdgeKeepsTextureAxes(triangle[2], triangle[0]);
}

void PrepareScreenTriangles(const sScreenVertex* vertices, int vertexCount, int textureSize,
                            std::vector<sScreenVertex>& out)
{
    out.clear();
    for (int i = 0; i + 2 < vertexCount; i += 3)
    {
        const size_t first = out.size();
        AppendSplit(vertices[i], vertices[i + 1], vertices[i + 2], textureSize, out);
        for (size_t t = first; t < out.size(); t += 3)
        {
            if (HasTurnedTextureMapping(&out[t]))
            {
                out[t].x += kOffRectangleNudge;
            }
        }
    }
}
} // namespace plat
