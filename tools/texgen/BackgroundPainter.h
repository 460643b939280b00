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

// A band of water along a polyline (a river or a canal).
struct cRiver
{
    std::vector<cPoint2> points;
    double width = 30;
};

// A road along a polyline, wider for motorways.
struct cRoad
{
    std::vector<cPoint2> points;
    bool motorway = false;
};

enum class eTree
{
    Broadleaf,
    Pine,
    Palm,
    UmbrellaPine,
    Birch
};

// The look of the land around the airport.
struct cLandStyle
{
    cRgba dry = Rgb(0x9DBE62), lush = Rgb(0x5E9A45), deep = Rgb(0x4A8540);
    std::vector<cRgba> crops = {Rgb(0xC9C46A), Rgb(0xA7C060), Rgb(0x7FAE4E), Rgb(0xB89A62), Rgb(0xD4C27E)};
    std::vector<cRgba> roofs = {Rgb(0xC8553D), Rgb(0xD9A066), Rgb(0xB0B6BE), Rgb(0xE8E4DA), Rgb(0x9E4A3A)};
    cRgba airfield = Rgb(0x8CC466); // the mown grass inside the airport fence
    eTree tree = eTree::Broadleaf;
    int fieldBlocks = 7, forests = 9, treesPerForest = 90, towns = 4, housesPerTown = 40, randomRoads = 3;
    bool snow = false;
    // Hills shaded from the north-west, strongest at this point and fading out over the radius (0: none).
    cPoint2 hills;
    double hillRadius = 0;
    // Towns gather within the spread of this point (0: anywhere).
    cPoint2 townCentre;
    double townSpread = 0;
    cRgba sea = Rgb(0x3C9AD6), deepSea = Rgb(0x1F6FB0);
};

struct cBackgroundDescription
{
    std::vector<cRunway> runways;
    std::vector<cZoneQuad> landingZones;
    std::uint32_t terrainSeed = 1;
    // Water as closed rings filled together with the even-odd rule, so a ring inside a sea is an island;
    // a beach is drawn along every shore.
    std::vector<std::vector<cPoint2>> water;
    std::vector<cRiver> rivers;
    std::vector<cRoad> roads;
    cLandStyle land;
    // Where the HUD covers the map (top right): no airport buildings go there.
    std::vector<cPoint2> hudOutline;
};

inline constexpr int kBackgroundWidth = 1366, kBackgroundHeight = 768;

// A runway from the four corners a level file gives (p0 and p3 at the approach end, p1 and p2 at the far
// end).
cRunway RunwayFromCorners(const cPoint2 corners[4]);
// True when two runways are the same strip of asphalt, whichever end they are landed from.
bool SameRunway(const cRunway& a, const cRunway& b);
// Paints the whole background into a 1366 x 768 canvas.
void PaintLevelBackground(cCanvas& canvas, const cBackgroundDescription& description);
// A small airport by the sea, used for the sample picture and the menu backdrop.
cBackgroundDescription SampleBackground();

} // namespace texgen
