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

// The nearest whole number, halves away from zero; a value within kSnap of a half counts as the half.
float RoundSnapped(float value)
{
    return value >= 0.0f ? std::floor(value + 0.5f + kSnap) : std::ceil(value - 0.5f - kSnap);
}

// One axis of an upright quad: texels source .. source + count - 1, `scale` pixels each, from `first` on.
struct sAxis
{
    float first = 0.0f;
    int source = 0;
    int count = 0;
    float scale = 1.0f;
};

// The axis of a quad running from `low` to `high` on screen and from `start` to `end` in texels, unmirrored:
// it shows the texels whose centres lie in [start, end), each where the quad's mapping puts it.
bool MapAxis(float low, float high, float start, float end, sAxis& axis)
{
    for (const float value : {low, high, start, end})
    {
        if (!(std::fabs(value) < kLargest))
        {
            return false;
        }
    }
    if (!(high > low) || !(end > start))
    {
        return false;
    }
    const float firstTexel = std::ceil(start - 0.5f - kSnap);
    const float pastLastTexel = std::ceil(end - 0.5f - kSnap);
    axis.scale = (high - low) / (end - start);
    axis.first = low + (firstTexel - start) * axis.scale;
    axis.source = static_cast<int>(firstTexel);
    axis.count = static_cast<int>(pastLastTexel - firstTexel);
    return true;
}

// Texels outside [0, size) are left out, with the pixels that would show them.
void CutToTexture(sAxis& axis, int size)
{
    const int before = std::max(0, -axis.source);
    axis.first += static_cast<float>(before) * axis.scale;
    axis.source += before;
    axis.count = std::max(0, std::min(axis.count - before, size - axis.source));
}

bool IsUprightOneColour(const sScreenVertex* quad)
{
    const bool upright = Near(quad[0].y, quad[1].y) && Near(quad[2].y, quad[3].y) &&
                         Near(quad[0].x, quad[2].x) && Near(quad[1].x, quad[3].x) && quad[0].v == quad[1].v &&
                         quad[2].v == quad[3].v && quad[0].u == quad[2].u && quad[1].u == quad[3].u;
    return upright && quad[1].colour == quad[0].colour && quad[2].colour == quad[0].colour &&
           quad[3].colour == quad[0].colour;
}

// Both axes of an upright quad of one colour, cut to the texture.
bool MapQuad(const sScreenVertex* quad, int textureWidth, int textureHeight, sAxis& across, sAxis& down,
             bool wholePixels)
{
    if (!IsUprightOneColour(quad) || textureWidth <= 0 || textureHeight <= 0)
    {
        return false;
    }
    const float texW = static_cast<float>(textureWidth);
    const float texH = static_cast<float>(textureHeight);
    if (!MapAxis(quad[0].x, quad[1].x, quad[0].u * texW, quad[1].u * texW, across) ||
        !MapAxis(quad[0].y, quad[2].y, quad[0].v * texH, quad[2].v * texH, down))
    {
        return false;
    }
    if (wholePixels)
    {
        // Pixel p spans [p, p + 1): a quad between pixels moves by less than half a pixel onto whole ones.
        across.first = RoundSnapped(across.first);
        down.first = RoundSnapped(down.first);
    }
    CutToTexture(across, textureWidth);
    CutToTexture(down, textureHeight);
    return true;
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
    sAxis across;
    sAxis down;
    if (!MapQuad(quad, textureWidth, textureHeight, across, down, true) || !Near(across.scale, 1.0f) ||
        !Near(down.scale, 1.0f))
    {
        return false;
    }
    copy = {across.source, down.source, static_cast<int>(across.first), static_cast<int>(down.first),
            across.count,  down.count};
    return true;
}

bool FindStretchedCopy(const sScreenVertex* quad, int textureWidth, int textureHeight, sStretchedCopy& copy)
{
    sAxis across;
    sAxis down;
    if (!MapQuad(quad, textureWidth, textureHeight, across, down, false))
    {
        return false;
    }
    copy = {across.source,
            down.source,
            across.count,
            down.count,
            across.first,
            down.first,
            static_cast<float>(across.count) * across.scale,
            static_cast<float>(down.count) * down.scale};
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
