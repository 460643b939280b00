#include "platform/ScreenGeometry.h"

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
