/*
 * Implements the geometry and noise helpers that paint a level's ground. cNoise hashes integer
 * lattice points from its seed, blends the four corners of a cell with smoothstep weights, and
 * sums octaves, so equal seeds give equal fields. The distance functions measure from a point to a
 * grown runway rectangle, a segment or a polyline. Smooth resamples a point list along a
 * Catmull-Rom curve, and PolylinePath traces such a list into a cairo path. Crossing builds the
 * end points of each runway's centre line and hands them to a local segment-intersection test; the
 * functions keep no shared state.
 */
#include "SceneGeometry.h"

#include <algorithm>
#include <cmath>

namespace texgen
{

double cNoise::At(double x, double y, int octaves) const
{
    // Each octave multiplies the frequency by 2.03 and halves the weight, and dividing by the
    // summed weights keeps the result in [0, 1]; with 3 octaves the weights are 1, 0.5 and 0.25,
    // totalling 1.75. octaves must be at least 1, or total stays 0.
    double sum = 0, amplitude = 1, total = 0;
    for (int o = 0; o < octaves; ++o)
    {
        sum += Value(x, y, o) * amplitude;
        total += amplitude;
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    return sum / total;
}

double cNoise::Lattice(int x, int y, int octave) const
{
    // The unsigned multiplies wrap modulo 2^32, so negative cell coordinates hash as well. Keeping
    // the low 16 bits and dividing by 65535 gives a value in [0, 1] with both ends included.
    std::uint32_t h = seed * 374761393u + static_cast<std::uint32_t>(x) * 668265263u +
                      static_cast<std::uint32_t>(y) * 2246822519u +
                      static_cast<std::uint32_t>(octave) * 3266489917u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double cNoise::Value(double x, double y, int octave) const
{
    // floor rather than truncation puts negative coordinates in the cell to their left: x = -0.25
    // gives ix = -1 and fx = 0.75.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    // The weights 3f^2 - 2f^3 have zero slope at f = 0 and f = 1, so neighbouring cells join
    // without creases; f = 0.5 gives 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Lattice(ix, iy, octave), b = Lattice(ix + 1, iy, octave);
    const double c = Lattice(ix, iy + 1, octave), d = Lattice(ix + 1, iy + 1, octave);
    // Mixes along x on the top row (a, b) and the bottom row (c, d), then mixes those two results
    // along y.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double DistanceToRunway(const cRunway& r, double x, double y, double margin)
{
    const double a = r.direction * kDegToRad;
    const double dx = x - r.centre.x, dy = y - r.centre.y;
    // This rotates the offset into the runway's frame, giving distances past the half-length and
    // past the half-width, each grown by the margin and negative inside. Example: length 100,
    // width 10 and margin 5, with a point 60 along and 0 across, give along 5 and across -10, so
    // the distance is 5.
    const double along = std::fabs(dx * std::cos(a) + dy * std::sin(a)) - r.length / 2 - margin;
    const double across = std::fabs(-dx * std::sin(a) + dy * std::cos(a)) - r.width / 2 - margin;
    return std::hypot(std::max(along, 0.0), std::max(across, 0.0));
}

double SegmentDistance(const cPoint2& a, const cPoint2& b, double x, double y)
{
    const double ex = b.x - a.x, ey = b.y - a.y;
    // t is the projection onto the segment as a fraction of its length, clamped so points beyond
    // an end measure to that end. The 1e-9 keeps a zero-length segment from dividing by zero and
    // makes t 0.
    const double t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey + 1e-9), 0.0, 1.0);
    return std::hypot(a.x + ex * t - x, a.y + ey * t - y);
}

double PolylineDistance(const std::vector<cPoint2>& line, double x, double y)
{
    // With fewer than two points no segment is measured, and 1e9 is returned.
    double nearest = 1e9;
    for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, SegmentDistance(line[i - 1], line[i], x, y));
    return nearest;
}

std::vector<cPoint2> Smooth(const std::vector<cPoint2>& p, bool closed, double spacing)
{
    std::vector<cPoint2> out;
    const std::size_t n = p.size();
    if (n < 2)
        return p;
    // A closed curve has one more segment, the one from the last point back to the first.
    const std::size_t segments = closed ? n : n - 1;
    // Closed curves wrap indices, so -1 gives the last point. Open curves repeat their end points,
    // which gives the first and last segments four control points.
    auto at = [&](long i)
    {
        if (closed)
            return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % n)];
        return p[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    for (std::size_t s = 0; s < segments; ++s)
    {
        const long i = static_cast<long>(s);
        const cPoint2 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // There are at least two samples per segment. A 30-pixel segment with spacing 10 gets 3
        // samples, at t = 0, 1/3 and 2/3.
        const int steps = std::max(2, static_cast<int>(std::hypot(c.x - b.x, c.y - b.y) / spacing));
        for (int k = 0; k < steps; ++k)
        {
            const double t = static_cast<double>(k) / steps, t2 = t * t, t3 = t2 * t;
            auto blend = [&](double p0, double p1, double p2, double p3)
            {
                // At t = 0 the blend equals p1, so each segment starts exactly on point b. t = 1
                // is never sampled because the next segment starts there.
                return 0.5 * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                              (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
            };
            out.push_back({blend(a.x, b.x, c.x, d.x), blend(a.y, b.y, c.y, d.y)});
        }
    }
    // An open curve never reaches its last point, since t stays below 1, so that point is
    // appended.
    if (!closed)
        out.push_back(p.back());
    return out;
}

void PolylinePath(cairo_t* cr, const std::vector<cPoint2>& line, bool closed)
{
    // line[0] is read unchecked, so the line must hold at least one point.
    cairo_move_to(cr, line[0].x, line[0].y);
    for (std::size_t i = 1; i < line.size(); ++i)
        cairo_line_to(cr, line[i].x, line[i].y);
    if (closed)
        cairo_close_path(cr);
}

namespace
{

bool SegmentsCross(const cPoint2& a, const cPoint2& b, const cPoint2& c, const cPoint2& d)
{
    auto side = [](const cPoint2& p, const cPoint2& q, const cPoint2& r)
    { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    // The products must be strictly negative, so segments that only touch, or that lie on one
    // line, do not count as crossing.
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

} // namespace

bool Crossing(const cRunway& r, const cRunway& o)
{
    // Gives the end of a runway's centre line half its length from the centre along its direction
    // in degrees; sign -1 gives the other end.
    auto ends = [](const cRunway& w, double sign)
    {
        const double a = w.direction * kDegToRad;
        return cPoint2{w.centre.x + std::cos(a) * w.length / 2 * sign,
                       w.centre.y + std::sin(a) * w.length / 2 * sign};
    };
    return SegmentsCross(ends(r, -1), ends(r, 1), ends(o, -1), ends(o, 1));
}

} // namespace texgen
