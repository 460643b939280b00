/*
 * Runs one frame of a level in a fixed order. The game time dt drives the error blink, the clouds,
 * the SOS clock and the traffic charges, while the real time dtReal drives the landing arrows, the
 * score texts and each airplane's own Update. UpdateAirplanes walks the list by index so airplanes
 * can be erased mid-walk; any loss returns false at once, leaving later airplanes unupdated and
 * skipping the win check. Landings add to landingScore, fuelBonus and landedCount, which
 * ScoreLevel reads later.
 */
#include "data/ProfileStore.h"
#include "game/model/LevelModel.h"
#include "game/model/Progression.h"
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Fixed radius of the conflict warning between two airplanes, in pixels.
constexpr float kConflictWarningDistance = 148.0f;
// The error display blinks once the points pass the last tenth of the lose limit; e.g. with a
// limit of 100, above 90.
constexpr float kErrorBlinkShare = 0.1f;
constexpr float kBlinkPeriod = 2.0f;
constexpr float kLandingSpeedFactor = 1.5f;
constexpr float kTextAboveAirplane = 32.0f;
constexpr uint32_t kRed = 0xFF0000u;
constexpr uint32_t kGreen = 0x00FF00u;
constexpr uint8_t kErrorTutorialStep = 10;

// A negative distance limit matches nothing, as it would unsquared.
float Squared(float distance)
{
    return distance < 0.0f ? -1.0f : distance * distance;
}

cVector2 Midpoint(const cVector2& a, const cVector2& b)
{
    return (a + b) * 0.5f;
}
} // namespace

bool cLevelModel::AdvanceLevel(float dt, float dtReal, bool& anyWarning)
{
    UpdateErrorBlink(dt);
    MoveClouds(dt);
    RunSosClock(dt);
    UpdateEnterZones(dt, dtReal);
    AdvanceLandingArrows(dtReal);
    AgeScoreTexts(dtReal);
    if (!UpdateAirplanes(dt, dtReal, anyWarning))
    {
        return false;
    }
    CheckWin();
    return true;
}

void cLevelModel::UpdateErrorBlink(float dt)
{
    const float limit = static_cast<float>(tuning.errorPointLoseLimit);
    if (errorPoints > limit - limit * kErrorBlinkShare)
    {
        // Growing at twice the game time and reset past kBlinkPeriod, the timer cycles once per
        // second of game time.
        errorBlinkTimer += 2.0f * dt;
        if (errorBlinkTimer > kBlinkPeriod)
        {
            errorBlinkTimer = 0.0f;
        }
    }
    else
    {
        errorBlinkTimer = 0.0f;
    }
}

void cLevelModel::AgeScoreTexts(float dtReal)
{
    for (size_t i = 0; i < scoreTexts.size();)
    {
        scoreTexts[i].age += dtReal;
        if (tuning.scoreTextVisibleTime < scoreTexts[i].age)
        {
            // Swap-and-pop: the order of texts is not kept, and i stays put so the moved text is
            // aged in this same pass.
            scoreTexts[i] = scoreTexts.back();
            scoreTexts.pop_back();
            continue;
        }
        ++i;
    }
}

bool cLevelModel::UpdateAirplanes(float dt, float dtReal, bool& anyWarning)
{
    for (size_t i = 0; i < airplanes.size();)
    {
        cAirplane& airplane = *airplanes[i];
        airplane.Update(*this, dtReal);
        // A landing airplane skips the fuel, traffic, runway and landing checks and is removed
        // once its alpha reaches zero; i is not advanced after the erase.
        if (airplane.state == cAirplane::Landing)
        {
            if (airplane.alpha <= 0.0f)
            {
                RemoveAirplane(&airplane);
                continue;
            }
            ++i;
            continue;
        }
        if (airplane.fuel <= 0.0f)
        {
            // Running dry is a crash: fuel is pinned at zero and the frame ends before later
            // airplanes are updated.
            airplane.fuel = 0.0f;
            LoseLevel(kCrashScreen);
            PlayEffect("fuelOut");
            return false;
        }
        bool near = false;
        if (!CheckTraffic(i, dt, near))
        {
            return false;
        }
        UpdateConflictWarning(airplane, near);
        anyWarning = anyWarning || airplane.warningTimer > 0.0f;
        for (size_t zone = 0; zone < level.landingZones.size(); ++zone)
        {
            TrackRunway(airplane, zone);
            LandIfReady(i, zone);
        }
        ++i;
    }
    return true;
}

// Each pair is seen from both airplanes, so a pair inside the warning distance is charged twice.
bool cLevelModel::CheckTraffic(size_t i, float dt, bool& near)
{
    const cAirplane& airplane = *airplanes[i];
    for (size_t j = 0; j < airplanes.size(); ++j)
    {
        const cAirplane& other = *airplanes[j];
        if (j == i || other.state == cAirplane::Landing)
        {
            continue;
        }
        // Squared distances: the same comparisons without a square root per pair.
        const cVector2 apart = airplane.position - other.position;
        const float distanceSq = apart.Dot(apart);
        // The near flag uses the fixed radius (148 squared is 21904), not the tuned warning
        // distance.
        if (distanceSq < kConflictWarningDistance * kConflictWarningDistance)
        {
            near = true;
        }
        if (distanceSq < Squared(tuning.warning_pixelDist))
        {
            AddErrorPoints(tuning.errorPointForPlaneWarningZoneCrossing_per_sec * dt, false, 0, 0);
            // A crash is only tested inside the warning distance and needs both the crash distance
            // and an altitude gap below crash_alt_dist.
            if (distanceSq < Squared(tuning.crash_pixelDist) &&
                std::fabs(airplane.altitude - other.altitude) < tuning.crash_alt_dist)
            {
                LoseLevel(kCrashScreen);
                PlayEffect("planeCrash");
                return false;
            }
        }
    }
    return true;
}

void cLevelModel::UpdateConflictWarning(cAirplane& airplane, bool near)
{
    const bool flagged = (airplane.warningFlags & cAirplane::NearTraffic) != 0;
    // The warning changes only on an edge; when it ends, one error event is counted for this
    // airplane, so a pair ending a conflict counts two.
    if (near && !flagged)
    {
        airplane.StartWarning(cAirplane::NearTraffic);
    }
    else if (!near && flagged)
    {
        // A conflict has ended.
        ++errorEvents;
        airplane.ClearWarning(cAirplane::NearTraffic);
    }
}

// Leaving a runway other than through its landing zone counts as crossing it.
void cLevelModel::TrackRunway(cAirplane& airplane, size_t zone)
{
    const LandingZone& landingZone = level.landingZones[zone];
    const bool onRunway = PointInPolygon(airplane.position, landingZone.runwayCorners.data(), 4);
    if (airplane.zoneIndex == cAirplane::kNoZone && onRunway)
    {
        airplane.zoneIndex = static_cast<uint8_t>(zone);
    }
    else if (airplane.zoneIndex == zone && !onRunway)
    {
        // Leaving into the zone's landing polygon is not charged; leaving anywhere else costs the
        // crossing points, shown at the airplane.
        if (!PointInPolygon(airplane.position, landingZone.zoneCorners.data(), 4))
        {
            AddErrorPoints(tuning.errorPointForPlaneCrossingRunway, true,
                           static_cast<int>(airplane.position.x), static_cast<int>(airplane.position.y));
        }
        airplane.zoneIndex = cAirplane::kNoZone;
    }
}

void cLevelModel::LandIfReady(size_t i, size_t zone)
{
    cAirplane& airplane = *airplanes[i];
    LandingZone& landingZone = level.landingZones[zone];
    const size_t d = static_cast<size_t>(Difficulty());
    // acos(cos(x)) folds the heading difference into [0, pi] radians whatever the wrap; e.g.
    // headings 350 and 10 degrees give 20 degrees, about 0.349.
    const float delta = std::acos(std::cos((airplane.heading - landingZone.direction) * kDegToRad));
    // Landing needs all four at once: heading within the epsilon, speed and altitude at most their
    // limits for the difficulty, and the position inside the zone polygon.
    if (delta > tuning.landingDirectionEpsilon[d] || airplane.speed > tuning.landingZoneSpeedMax[d] ||
        airplane.altitude > tuning.landingZoneAltMax[d] ||
        !PointInPolygon(airplane.position, landingZone.zoneCorners.data(), 4))
    {
        return;
    }
    // The bonus scales with the share of fuel left; e.g. 30 of 120 with scoreForTimeBonus 200 adds
    // 50.
    fuelBonus += airplane.fuel / airplane.initialFuel * tuning.scoreForTimeBonus;
    landingScore += static_cast<float>(tuning.scoreForPlaneLanding[d]);
    AddScoreText(tuning.scoreForPlaneLanding[d], static_cast<int>(airplane.position.x),
                 static_cast<int>(airplane.position.y - kTextAboveAirplane), kGreen);
    landingZone.used = true;
    PlayEffect("planeLanded");

    // The airplane is aligned with the zone and given a runway path from the midpoint of corners 0
    // and 3 to that of corners 1 and 2, at one and a half times the speed limit; the positive
    // landedTimer is what CheckWin waits on.
    airplane.state = cAirplane::Landing;
    airplane.heading = airplane.targetHeading = landingZone.direction;
    airplane.speed = airplane.targetSpeed = tuning.landingZoneSpeedMax[d] * kLandingSpeedFactor;
    airplane.runwayStart = Midpoint(landingZone.runwayCorners[0], landingZone.runwayCorners[3]);
    airplane.runwayEnd = Midpoint(landingZone.runwayCorners[1], landingZone.runwayCorners[2]);
    airplane.landedTimer = 0.01f;

    const int index = static_cast<int>(i);
    // The airplane stays in the list until it fades, so no index shifts; only a selection or hover
    // on this one is dropped.
    if (selectedPlane == index)
    {
        selectedPlane = -1;
    }
    if (hoveredPlane == index)
    {
        hoveredPlane = -1;
    }
    ++landedCount;
}

// The win waits for the last touchdown animation; the final level goes straight to the summary.
void cLevelModel::CheckWin()
{
    // won makes the win happen once; landedCount must equal the level's target exactly.
    if (landedCount != level.numAirplanesToLand || won)
    {
        return;
    }
    const bool animating = std::any_of(airplanes.begin(), airplanes.end(),
                                       [](const auto& airplane) { return airplane->landedTimer > 0.0f; });
    if (animating)
    {
        return;
    }
    WinLevel();
    if (levelIndex == progression::kFinalLevel)
    {
        ShowScoreSummary();
    }
}

void cLevelModel::AddErrorPoints(float amount, bool showText, int x, int y)
{
    if (levelIndex == kTutorialLevel)
    {
        return;
    }
    // Difficulty() is clamped, so the factor index is in range; e.g. on Easy a charge of 50
    // becomes 5.
    amount *= kDifficultyErrorFactor[Difficulty()];
    errorPoints += amount;
    // Truncated before the compare: with a limit of 100, 99.9 points do not yet lose.
    if (static_cast<int>(errorPoints) >= tuning.errorPointLoseLimit)
    {
        LoseLevel(kErrorPointsScreen);
    }
    if (showText)
    {
        // The shown value is the scaled charge truncated, and only shown charges count as error
        // events.
        AddScoreText(static_cast<int>(amount), x, y, kRed);
        ++errorEvents;
    }
    const Profile* profile = g_profileStore.CurrentProfile();
    if (profile != nullptr && (profile->tutorialsSeen & (1u << kErrorTutorialStep)) == 0)
    {
        tutorialStep = kErrorTutorialStep;
    }
}

// A full list keeps the texts it shows; the new one is dropped.
void cLevelModel::AddScoreText(int value, int x, int y, uint32_t colour)
{
    if (scoreTexts.size() >= kMaxScoreTexts)
    {
        return;
    }
    scoreTexts.push_back({x, y, 0.0f, colour & 0xFFFFFFu, value});
}

void cLevelModel::RemoveAirplane(const cAirplane* airplane)
{
    const auto found = std::find_if(airplanes.begin(), airplanes.end(),
                                    [airplane](const auto& entry) { return entry.get() == airplane; });
    if (found == airplanes.end())
    {
        return;
    }
    const int index = static_cast<int>(found - airplanes.begin());
    // Erasing shifts later airplanes down by one, so an index above the removed one follows; e.g.
    // removing 2 turns a selection of 4 into 3.
    for (int* plane : {&selectedPlane, &hoveredPlane})
    {
        if (*plane == index)
        {
            *plane = -1;
        }
        else if (*plane > index)
        {
            --*plane;
        }
    }
    // No enter zone may keep waiting on an airplane that no longer exists.
    for (EnterZone& zone : level.enterZones)
    {
        if (zone.lastAirplane == airplane)
        {
            zone.lastAirplane = nullptr;
        }
    }
    // Told before the erase, while the airplane still exists; the erase then destroys it through
    // its unique_ptr.
    OnAirplaneRemoved(**found);
    airplanes.erase(found);
}

void cLevelModel::AdvanceLandingArrows(float dtReal)
{
    for (LandingZone& zone : level.landingZones)
    {
        // Each zone's timer wraps to zero once past the flashing interval.
        zone.arrowTimer += dtReal;
        if (tuning.landingArrowFlashingInterval < zone.arrowTimer)
        {
            zone.arrowTimer = 0.0f;
        }
    }
}
