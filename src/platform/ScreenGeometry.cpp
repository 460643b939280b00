#include "platform/ScreenGeometry.h"

namespace plat
{
namespace
{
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
} // namespace

bool HasTurnedTextureMapping(const sScreenVertex* triangle)
{
    return !EdgeKeepsTextureAxes(triangle[0], triangle[1]) ||
           !EdgeKeepsTextureAxes(triangle[1], triangle[2]) || !EdgeKeepsTextureAxes(triangle[2], triangle[0]);
}
} // namespace plat
