/*
 * Runs the level's arrivals: clouds drift with the wind and wrap to the opposite side, each enter
 * zone counts down to its next airplane and spawns it, and the SOS clock turns some arrivals into
 * SOS airplanes with their own fuel range. Zones share level.planesToSchedule, reserving one
 * arrival from it per scheduled entry, and a zone stays blocked after an entry until its last
 * airplane is clear of the edge.
 */
#include "game/model/LevelModel.h"
#include "math/VirtualScreen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace
{
constexpr float kCloudMargin = 128.0f;
constexpr float kCloudRight = kScreenWidth + kCloudMargin;
constexpr float kCloudBottom = kScreenHeight + kCloudMargin;
constexpr int kCloudRowRange = 512;     // re-entry heights 128 ... 639
constexpr int kCloudColumnRange = 1110; // re-entry columns 128 ... 1237
constexpr float kEntryFlash = 3.0f;
constexpr float kZoneFadeSeconds = 3.0f;
constexpr float kClearOfEdge = 35.0f;
constexpr float kSoonSeconds = 10.0f;
constexpr float kBlinkPeriod = 2.0f;
constexpr int kTutorialSpeed = 755;
constexpr int kSpeedRange = 650;
constexpr int kLowestSpeed = 300;

uint8_t RandomCloudType()
{
    return static_cast<uint8_t>(std::rand() % kCloudTypeCount);
}

// Whether the airplane is still within 35 pixels of the zone's edge.
bool NearZoneEdge(const EnterZone& zone, const cAirplane& airplane)
{
    // Side 0 is the y = 0 edge, 1 the x = 0 edge, 2 the bottom edge and any other value the right
    // edge, as in SpawnAirplane.
    switch (zone.side)
    {
    case 0:
        return airplane.position.y < kClearOfEdge;
    case 1:
        return airplane.position.x < kClearOfEdge;
    case 2:
        return airplane.position.y > kScreenHeight - kClearOfEdge;
    default:
        return airplane.position.x > kScreenWidth - kClearOfEdge;
    }
}

// Three fades from visible to invisible while the flash runs down from 3 to 0.
float EntryFlashAlpha(float flash)
{
    // Example: flash 2.4 gives 0.4 and flash 1.0 gives 1.0; each unit of flash fades from 1 down
    // to 0.
    const float phase = flash > 2.0f ? flash - 2.0f : (flash > 1.0f ? flash - 1.0f : flash);
    return std::clamp(phase, 0.0f, 1.0f);
}
} // namespace

// Draws a multiple of 0.1 from [min, max): min 5 and max 8 give 30 steps, so results from 5.0 to
// 7.9.
float DrawInterval(float min, float max)
{
    // Bounds less than a tenth apart (or reversed) leave nothing to draw from; rand() % 0 must not happen.
    const float tenths = (max - min) * 10.0f;
    if (!(tenths >= 1.0f))
    {
        return min;
    }
    const int steps = tenths >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(tenths);
    return min + static_cast<float>(std::rand() % steps) / 10.0f;
}

// max is excluded: 100 and 200 give 100 to 199; an empty or reversed range returns min.
int DrawInRange(int min, int max)
{
    if (max <= min)
    {
        return min;
    }
    return std::rand() % (max - min) + min;
}

void cLevelModel::MoveClouds(float dt)
{
    const float kmPerPixel = tuning.flight.km_per_pixel;
    for (Cloud& cloud : level.clouds)
    {
        // A type from the file may lie outside the table; it drifts like the last type.
        const size_t type = std::min<size_t>(cloud.type, kCloudTypeCount - 1);
        const float factor = tuning.cloud_speedModifier[type];
        cloud.x += factor * level.wind.x * dt / kmPerPixel;
        cloud.y += factor * level.wind.y * dt / kmPerPixel;
        // Only one wrap happens per frame, horizontal first; a wrapped cloud re-enters on the
        // opposite side with a new random type and a random position along the other axis.
        if (cloud.x < -kCloudMargin)
        {
            cloud.type = RandomCloudType();
            cloud.x = kCloudRight;
            cloud.y = static_cast<float>(std::rand() % kCloudRowRange) + kCloudMargin;
        }
        else if (cloud.x > kCloudRight)
        {
            cloud.type = RandomCloudType();
            cloud.x = -kCloudMargin;
            cloud.y = static_cast<float>(std::rand() % kCloudRowRange) + kCloudMargin;
        }
        else if (cloud.y < -kCloudMargin)
        {
            cloud.type = RandomCloudType();
            cloud.x = static_cast<float>(std::rand() % kCloudColumnRange) + kCloudMargin;
            cloud.y = kCloudBottom;
        }
        else if (cloud.y > kCloudBottom)
        {
            cloud.type = RandomCloudType();
            cloud.x = static_cast<float>(std::rand() % kCloudColumnRange) + kCloudMargin;
            cloud.y = -kCloudMargin;
        }
    }
}

// The SOS clock runs while any zone still has airplanes to send.
void cLevelModel::RunSosClock(float dt)
{
    const bool active = std::any_of(level.enterZones.begin(), level.enterZones.end(),
                                    [](const EnterZone& zone) { return zone.countdown != NoMorePlanes; });
    if (active)
    {
        level.sosTimer -= dt;
    }
}

void cLevelModel::UpdateEnterZones(float dt, float dtReal)
{
    for (EnterZone& zone : level.enterZones)
    {
        UpdateEnterZone(zone, dt, dtReal);
    }
}

void cLevelModel::UpdateEnterZone(EnterZone& zone, float dt, float dtReal)
{
    // The flash runs on real time at two units a second, from 3 to 0 in 1.5 s, and does not stop
    // the countdown below.
    if (zone.entryFlash > 0.0f)
    {
        zone.entryFlash -= 2.0f * dtReal;
        zone.alpha = EntryFlashAlpha(zone.entryFlash);
        if (zone.entryFlash <= 0.0f)
        {
            zone.entryFlash = 0.0f;
            zone.alpha = 1.0f;
        }
    }
    else if (zone.countdown == NoMorePlanes)
    {
        zone.alpha = std::max(0.0f, zone.alpha - dt / kZoneFadeSeconds);
        return;
    }

    // A countdown of exactly 0 marks a zone not yet scheduled, which reserves one arrival. A zone
    // that enters on level start falls through, so its countdown reaches zero or below and the
    // airplane enters this frame unless the zone is blocked.
    if (zone.countdown == 0.0f)
    {
        if (level.planesToSchedule == 0)
        {
            zone.countdown = NoMorePlanes;
            return;
        }
        --level.planesToSchedule;
        if (!zone.enterOnLevelStart)
        {
            zone.countdown += DrawInterval(zone.intervalMin, zone.intervalMax);
            return;
        }
    }

    if (zone.blocked)
    {
        // The countdown is paused while the last arrival is still within 35 pixels of the zone's
        // edge.
        if (zone.lastAirplane != nullptr && NearZoneEdge(zone, *zone.lastAirplane))
        {
            return;
        }
        zone.blocked = false;
        zone.lastAirplane = nullptr;
    }

    zone.countdown -= dt;
    if (zone.countdown <= 0.0f)
    {
        EnterAirplane(zone);
    }
    else if (zone.countdown >= kSoonSeconds)
    {
        zone.soonBlink = 0.0f;
    }
    else
    {
        zone.soonBlink += dt;
        if (zone.soonBlink > kBlinkPeriod)
        {
            zone.soonBlink = 0.0f;
        }
    }
}

void cLevelModel::EnterAirplane(EnterZone& zone)
{
    zone.entryFlash = kEntryFlash;
    cAirplane* airplane = SpawnAirplane(zone);
    // A full sky spawns nothing; sosTimer then stays negative, and the next arrival that does
    // spawn becomes the SOS one.
    if (airplane != nullptr && level.sosTimer < 0.0f)
    {
        MakeSosAirplane(*airplane);
    }
    if (level.planesToSchedule > 0)
    {
        --level.planesToSchedule;
        zone.blocked = true;
        // Any overshoot below zero carries over into the next interval.
        zone.countdown += DrawInterval(zone.intervalMin, zone.intervalMax);
    }
    else
    {
        zone.countdown = NoMorePlanes;
    }
}

void cLevelModel::MakeSosAirplane(cAirplane& airplane)
{
    airplane.initialFuel =
        static_cast<float>(DrawInRange(level.plane_init_sos_fuel_min, level.plane_init_sos_fuel_max));
    airplane.fuel = airplane.initialFuel;
    // Adding to the negative timer keeps the overshoot: at -0.5 with an interval of 20 it becomes
    // 19.5.
    level.sosTimer += DrawInterval(level.plane_sos_interval_min, level.plane_sos_interval_max);
}

cAirplane* cLevelModel::SpawnAirplane(EnterZone& zone)
{
    // The list is counted in 8 bits; a full sky takes no more arrivals.
    if (airplanes.size() >= kMaxAirplanes)
    {
        return nullptr;
    }
    PlayEffect("newPlane");
    airplanes.push_back(std::make_unique<cAirplane>());
    cAirplane& airplane = *airplanes.back();
    // The airplane lives in its own heap block owned by unique_ptr, so this pointer survives the
    // vector growing.
    zone.lastAirplane = &airplane;

    const float r = static_cast<float>(DrawInRange(zone.start, zone.end));
    switch (zone.side)
    {
    case 0:
        airplane.heading = 90.0f;
        airplane.position = {r, 0.0f};
        break;
    case 1:
        airplane.heading = 0.0f;
        airplane.position = {0.0f, r};
        break;
    case 2:
        airplane.heading = 270.0f;
        airplane.position = {r, kScreenHeight};
        break;
    default:
        airplane.heading = 180.0f;
        airplane.position = {kScreenWidth, r};
        break;
    }
    airplane.speed = static_cast<float>(
        levelIndex == kTutorialLevel ? kTutorialSpeed : std::rand() % kSpeedRange + kLowestSpeed);
    airplane.targetSpeed = airplane.speed;
    airplane.altitude = static_cast<float>(DrawInRange(level.plane_init_alt_min, level.plane_init_alt_max));
    airplane.targetAltitude = airplane.altitude;
    airplane.initialFuel =
        static_cast<float>(DrawInRange(level.plane_init_fuel_min, level.plane_init_fuel_max));
    airplane.fuel = airplane.initialFuel;
    // Targets equal the starting values, so the airplane holds its course until commanded.
    airplane.targetHeading = airplane.heading;
    airplane.state = cAirplane::Entering;

    // The label is always one letter and three digits from 100 to 999; the zero-filled array
    // leaves the remaining bytes as terminators.
    const char letter = static_cast<char>('A' + std::rand() % 26);
    const int number = std::rand() % 900 + 100;
    const std::string label = letter + std::to_string(number);
    airplane.label.fill('\0');
    std::copy_n(label.begin(), std::min<size_t>(label.size(), 4), airplane.label.begin());

    airplane.CopyTuning(tuning.flight, Difficulty());
    return &airplane;
}
