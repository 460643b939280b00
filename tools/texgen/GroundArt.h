#pragma once

// The small pieces of a level background: trees, houses, asphalt and the runway with its markings.

#include "BackgroundPainter.h"
#include "Random.h"

namespace texgen
{

// One tree crown seen from above, with its shadow to the south-east.
void Tree(cairo_t* cr, double x, double y, double radius, eTree kind, bool snow, cRandom& rnd);
// A house or block with a pitched roof, rotated about its centre.
void Building(cairo_t* cr, double x, double y, double w, double h, double angle, const cRgba& roof,
              bool snow);
void Asphalt(cairo_t* cr, double x, double y, double w, double h, double radius);
// The runway in its own frame (centre at the origin, +x the landing direction): its asphalt, then its edge
// and centre lines, tyre marks, threshold keys, aiming blocks and numbers.
void RunwayAsphalt(cairo_t* cr, const cRunway& r);
void RunwayMarkings(cairo_t* cr, const cRunway& r, cRandom& rnd);

} // namespace texgen
