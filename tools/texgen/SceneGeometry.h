#pragma once

// Geometry and noise for painting a level's ground: distances to runways and lines, smooth curves through
// a few points, crossing runways.

#include "BackgroundPainter.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace texgen
{

inline constexpr double kDegToRad = M_PI / 180;

// Smooth value noise in [0, 1], several octaves.
class cNoise
{
public:
    explicit cNoise(std::uint32_t seed_) : seed(seed_) {}
    double At(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y, int octave) const;
    double Value(double x, double y, int octave) const;
    std::uint32_t seed;
};

// Distance from a point to the airport area of a runway (0 inside its rectangle grown by the margin).
double DistanceToRunway(const cRunway& r, double x, double y, double margin);
double SegmentDistance(const cPoint2& a, const cPoint2& b, double x, double y);
double PolylineDistance(const std::vector<cPoint2>& line, double x, double y);
// A Catmull-Rom curve through the points, sampled about every `spacing` pixels; closed curves wrap around.
std::vector<cPoint2> Smooth(const std::vector<cPoint2>& p, bool closed, double spacing);
void PolylinePath(cairo_t* cr, const std::vector<cPoint2>& line, bool closed);
// True when the centre lines of two runways cross.
bool Crossing(const cRunway& r, const cRunway& o);

} // namespace texgen
