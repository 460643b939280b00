#pragma once

// Level backgrounds painted from a plain description of the level's ground: the runways exactly where the
// landing zones put them, so that picture and game geometry agree.

#include "Draw.h"

#include <cstdint>
#include <vector>

namespace texgen
{

struct cPoint2
{
    double x = 0, y = 0;
};

// Direction in game degrees (0 = +x, 90 = +y): the way airplanes land on it.
struct cRunway
{
    cPoint2 centre;
    double direction = 0;
    double length = 400;
    double width = 24;
};

struct cZoneQuad
{
    cPoint2 corners[4];
};

struct cBackgroundDescription
{
    std::vector<cRunway> runways;
    std::vector<cZoneQuad> landingZones;
    std::uint32_t terrainSeed = 1;
    // Sea or lakes as closed polygons; a beach is drawn along their shores.
    std::vector<std::vector<cPoint2>> water;
};

inline constexpr int kBackgroundWidth = 1366, kBackgroundHeight = 768;

// A runway from the four corners a level file gives (p0 and p3 at the approach end, p1 and p2 at the far
// end).
cRunway RunwayFromCorners(const cPoint2 corners[4]);
// Paints the whole background into a 1366 x 768 canvas.
void PaintLevelBackground(cCanvas& canvas, const cBackgroundDescription& description);
// A small airport by the sea, used for the sample picture and the menu backdrop.
cBackgroundDescription SampleBackground();

} // namespace texgen
