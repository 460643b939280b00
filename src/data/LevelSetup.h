#pragma once

#include "math/Vector2.h"

#include <array>
#include <cstdint>
#include <vector>

class cAirplane;

// A landing zone in front of a runway; loaded and derived from the runway corners by the level file.
struct LandingZone
{
    float direction = 0.0f; // degrees, 0 <= direction < 360, from the approach end p0-p3 to the far end p1-p2
    float zoneSizeX = 0.0f; // length along the direction
    float zoneSizeY = 0.0f; // width across it
    cVector2 zoneCentre;
    std::array<cVector2, 4> zoneCorners{};
    std::array<cVector2, 4> runwayCorners{};
    float arrowTimer = 0.0f;
    uint8_t arrowCount = 0;
    bool used = false;
};

// A stretch of a map edge where airplanes enter; the level file fills side, range, intervals and the start
// flag, the game runs the rest.
struct EnterZone
{
    int32_t side = 0; // 0 top, 1 left, 2 bottom, 3 right
    int32_t start = 0;
    int32_t end = 0;
    // The last airplane that entered here, owned by the game's list; the game clears it when it removes
    // that airplane.
    const cAirplane* lastAirplane = nullptr;
    float intervalMin = 0.0f;
    float intervalMax = 0.0f;
    float countdown = 0.0f;
    float soonBlink = 0.0f;
    float entryFlash = 0.0f;
    float alpha = 1.0f; // opacity of the zone's entry indicator
    bool enterOnLevelStart = false;
    bool blocked = false;
};

struct Cloud
{
    float x = 0.0f;
    float y = 0.0f;
    uint8_t type = 0; // 0 ... 9
};

// Everything a level file sets in the game mode; the game holds one and the level resource refills it at
// every level start. Each array holds at most 255 records (their counts are 8-bit).
struct LevelSetup
{
    uint8_t numAirplanesToLand = 0;
    uint8_t planesToSchedule = 0;
    std::vector<LandingZone> landingZones;
    std::vector<EnterZone> enterZones;

    int32_t plane_init_alt_min = 0;
    int32_t plane_init_alt_max = 0;
    int32_t plane_init_fuel_min = 0;
    int32_t plane_init_fuel_max = 0;
    int32_t plane_init_sos_fuel_min = 0;
    int32_t plane_init_sos_fuel_max = 0;
    float plane_sos_interval_min = 0.0f;
    float plane_sos_interval_max = 0.0f;

    float sosTimer = 0.0f;
    float windStrength = 0.0f;
    cVector2 wind;
    // The wind angle in degrees, for the rotation of the HUD's wind arrow.
    float windArrowAngle = 0.0f;

    std::vector<Cloud> clouds;
};
