/*
 * Advances one airplane by a frame: it moves along its heading at its speed in pixels, drifts with
 * the wind and burns fuel unless landing, then waits to be fully on screen, rolls along the
 * runway, or is checked against the HUD outline and the screen edges. A bounce puts it back at its
 * last drawn position, charges error points and ends the frame; otherwise speed, altitude and
 * heading step toward their targets and Place hands the airplane to the level.
 */
#include "game/model/Airplane.h"

#include "data/GameTuning.h"
#include "game/model/LevelModel.h"
#include "math/Geometry.h"
#include "math/VirtualScreen.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kBouncePush = 3.0f;
constexpr float kWarningRestart = 4.0f;
constexpr float kWarningLoopStart = 2.0f;
constexpr float kLandedTimerEnd = 2.0f;
// Any positive start works: the timers only advance while above zero, and zero means no warning is
// shown.
constexpr float kTimerStart = 0.01f;
constexpr float kLowestAltitude = 200.0f;
constexpr float kAltitudeRange = 1800.0f;
constexpr float kLandedScale = 0.5f;
constexpr float kFadeSeconds = 5.0f;
constexpr float kFadeFromRunwayShare = 0.7f;
constexpr float kReversalSine = 1e-5f;

// Treats neighbouring outline points as segments and reports the first one within radius of the
// point; segment is written only on a hit.
bool NearHudBoundary(const cVector2& point, float radius, int& segment)
{
    const auto& hud = cAirplane::hudBoundary;
    for (size_t i = 0; i + 1 < hud.size(); ++i)
    {
        if (SegmentNearPoint(hud[i], hud[i + 1], point, radius))
        {
            segment = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Moves value one step toward target, or onto it when within a step.
float Approach(float value, float target, float step)
{
    if (std::fabs(target - value) <= step)
    {
        return target;
    }
    return value < target ? value + step : value - step;
}
} // namespace

const std::array<cVector2, 8> cAirplane::hudBoundary = {{
    {507.0f, 0.0f},
    {507.0f, 38.0f},
    {1248.0f, 38.0f},
    {1254.0f, 75.0f},
    {1269.0f, 98.0f},
    {1302.0f, 112.0f},
    {1338.0f, 106.0f},
    {1366.0f, 106.0f},
}};

// CopyTuning must run before the first Update, because kmPerPixel stays 0 until then and every
// move divides by it. difficulty indexes the per-difficulty fuel modifier arrays and must lie
// within them.
void cAirplane::CopyTuning(const FlightTuning& tuning, int difficulty)
{
    speedChangePerSec = tuning.speedChangePerSec;
    altChangePerSec = tuning.altChangePerSec;
    dirChangePerSec = tuning.dirChangePerSec;
    fuelDecreasePerSec = tuning.fuelDecreasePerSec;
    fuelDecreasePerSec_whenChangingSpeed = tuning.fuelDecreasePerSec_whenChangingSpeed;
    fuelModifierLowestAlt = tuning.fuelDecreaseModifierOnLowestAlt[static_cast<size_t>(difficulty)];
    fuelModifierHighestAlt = tuning.fuelDecreaseModifierOnHighestAlt[static_cast<size_t>(difficulty)];
    kmPerPixel = tuning.km_per_pixel;
}

void cAirplane::Update(cLevelModel& game, float dtReal)
{
    // Flight uses the level's time scale, while the display timers run on real time, so warnings
    // blink at the same rate at any game speed.
    const float dt = dtReal * game.timeScale;
    AdvanceDisplayTimers(dtReal);

    const float speedStep = speedChangePerSec * dt;
    const float altStep = altChangePerSec * dt;
    const float turnStep = dirChangePerSec * dt;

    const float startHeading = heading;
    // speed divided by kmPerPixel gives pixels per second: at speed 300 and 2 km per pixel, a 0.1
    // s frame moves 15 pixels.
    position += HeadingToVector(startHeading) * (speed / kmPerPixel * dt);

    if (state != Landing)
    {
        position += game.level.wind * (dt / kmPerPixel);
        BurnFuel(dt, speedStep, game.tuning.lowFuelWraningLimit);
    }

    // An arrival spawns on the screen edge, so it skips the boundary checks until it is wholly
    // inside the bounce margin.
    if (state == Entering)
    {
        if (position.x > kBounceMargin && position.x < kScreenWidth - kBounceMargin &&
            position.y > kBounceMargin && position.y < kScreenHeight - kBounceMargin)
        {
            state = Flying;
        }
    }
    else if (state == Landing)
    {
        RollOnRunway(dt);
    }
    else if (!HandleBoundary(game, startHeading))
    {
        // A bounce returns before ApproachTargets and Place, so the pushed drawn position stands
        // and the level is not told of the airplane this frame.
        return;
    }

    ApproachTargets(speedStep, altStep, turnStep);
    Place(game, dt);
}

void cAirplane::StartWarning(uint8_t flag)
{
    warningFlags |= flag;
    warningTimer = kTimerStart;
}

void cAirplane::ClearWarning(uint8_t flag)
{
    warningFlags &= static_cast<uint8_t>(~flag);
    if (warningFlags == 0)
    {
        warningTimer = 0.0f;
    }
}

// The warning runs 0 -> 4 once, then cycles 2 -> 4; the touchdown sign runs 0 -> 2 once.
void cAirplane::AdvanceDisplayTimers(float dtReal)
{
    if (warningTimer > 0.0f)
    {
        warningTimer += dtReal;
        if (warningTimer > kWarningRestart)
        {
            warningTimer = kWarningLoopStart;
        }
    }
    if (landedTimer > 0.0f)
    {
        landedTimer += dtReal;
        if (landedTimer > kLandedTimerEnd)
        {
            landedTimer = 0.0f;
        }
    }
}

// Burn scales linearly with altitude between the lowest (200) and the highest (2000) commandable level.
void cAirplane::BurnFuel(float dt, float speedStep, float lowFuelLimit)
{
    // Example: at altitude 1100 the factor lies halfway between the two modifiers, (1100 - 200) /
    // 1800 = 0.5; altitudes outside that range extrapolate rather than clamp.
    const float factor = fuelModifierLowestAlt + (fuelModifierHighestAlt - fuelModifierLowestAlt) *
                                                     (altitude - kLowestAltitude) / kAltitudeRange;
    // The higher rate applies while speed is still more than one step from its target, that is,
    // while accelerating or braking.
    const float rate = std::fabs(targetSpeed - speed) > speedStep ? fuelDecreasePerSec_whenChangingSpeed
                                                                  : fuelDecreasePerSec;
    fuel -= factor * dt * rate;
    if (fuel < lowFuelLimit && (warningFlags & LowFuel) == 0)
    {
        StartWarning(LowFuel);
    }
}

bool cAirplane::HandleBoundary(cLevelModel& game, float startHeading)
{
    if (!BounceOffHud() && !BounceOffScreenEdges(startHeading))
    {
        UpdateEdgeWarning();
        return true;
    }
    // This frame's motion is discarded: the airplane goes back to where it was drawn, pushed inward.
    targetHeading = heading;
    position = drawnPosition;
    game.AddErrorPoints(game.tuning.errorPointForPlaneLeavingGameArea, true, static_cast<int>(position.x),
                        static_cast<int>(position.y));
    // If the edge warning was the only one showing, its display stops; the flag itself stays set.
    if (warningFlags == NearEdge)
    {
        warningTimer = 0.0f;
    }
    return false;
}

// Pushes the airplane away from the first HUD segment it touches and points it straight away from it.
bool cAirplane::BounceOffHud()
{
    int segment = 0;
    if (!NearHudBoundary(position, kBounceMargin, segment))
    {
        return false;
    }
    // Example: for the segment from (507, 38) to (1248, 38), d = (-741, 0) and n = (0, -1), so the
    // drawn position moves 3 pixels toward +y and the new heading points along (0, 1), away from
    // the HUD.
    const cVector2 d =
        hudBoundary[static_cast<size_t>(segment)] - hudBoundary[static_cast<size_t>(segment) + 1];
    const cVector2 n = UnitVectorClamped({-d.y, d.x});
    drawnPosition -= n * kBouncePush;
    heading = VectorToHeading(-n);
    return true;
}

// Mirrors the heading off the edge, then keeps it from running parallel to that edge.
bool cAirplane::BounceOffScreenEdges(float startHeading)
{
    const bool left = position.x < kBounceMargin;
    const bool right = position.x > kScreenWidth - kBounceMargin;
    const bool top = position.y < kBounceMargin;
    const bool bottom = position.y > kScreenHeight - kBounceMargin;
    if (!left && !right && !top && !bottom)
    {
        return false;
    }
    cVector2 v = HeadingToVector(startHeading);
    // At a corner only the horizontal component is mirrored, but the nudges and pushes below apply
    // for every edge touched.
    if (left || right)
    {
        v.x = -v.x;
    }
    else
    {
        v.y = -v.y;
    }
    heading = VectorToHeading(UnitVectorClamped(v));

    cVector2& drawn = drawnPosition;
    if (left)
    {
        // A heading within 5 degrees of running along the edge is set to 5 degrees off it, for
        // example 88 becomes 85 here and 95 on the right edge.
        if (std::fabs(heading - 90.0f) < 5.0f)
        {
            heading = 85.0f;
        }
        else if (std::fabs(heading - 270.0f) < 5.0f)
        {
            heading = 275.0f;
        }
        drawn.x += kBouncePush;
    }
    if (right)
    {
        if (std::fabs(heading - 90.0f) < 5.0f)
        {
            heading = 95.0f;
        }
        else if (std::fabs(heading - 270.0f) < 5.0f)
        {
            heading = 265.0f;
        }
        drawn.x -= kBouncePush;
    }
    if (top)
    {
        if (heading < 5.0f || heading > 355.0f)
        {
            heading = 5.0f;
        }
        else if (heading > 175.0f && heading < 185.0f)
        {
            heading = 175.0f;
        }
        drawn.y += kBouncePush;
    }
    if (bottom)
    {
        if (heading < 5.0f || heading > 355.0f)
        {
            heading = 355.0f;
        }
        else if (heading > 175.0f && heading < 185.0f)
        {
            heading = 185.0f;
        }
        drawn.y -= kBouncePush;
    }
    return true;
}

void cAirplane::UpdateEdgeWarning()
{
    int segment = 0;
    const bool near = NearHudBoundary(position, kWarningMargin, segment) || position.x < kWarningMargin ||
                      position.y < kWarningMargin || position.x > kScreenWidth - kWarningMargin ||
                      position.y > kScreenHeight - kWarningMargin;
    const bool flagged = (warningFlags & NearEdge) != 0;
    // Only transitions change the flag, so the warning timer is not restarted every frame.
    if (near && !flagged)
    {
        StartWarning(NearEdge);
    }
    else if (!near && flagged)
    {
        ClearWarning(NearEdge);
    }
}

// Slides toward the runway centre line, shrinks to half size, then fades out on the last part of the runway.
void cAirplane::RollOnRunway(float dt)
{
    warningTimer = 0.0f;

    const cVector2 toEnd = runwayEnd - position;
    const float distance = toEnd.Length();
    const cVector2 u = UnitVectorClamped(toEnd);
    const cVector2 axis = runwayEnd - runwayStart;
    const cVector2 n = UnitVectorClamped({-axis.y, axis.x});
    // t is the sideways share of the direction to the runway end; its sign tells which side of the
    // centre line the airplane is on, and the slide runs at half the forward speed in pixels.
    const float t = u.Dot(n);
    if (std::fabs(t) > 0.00001f)
    {
        const cVector2 side = t >= 0.0f ? n : -n;
        position += side * (0.5f * (speed / kmPerPixel) * dt);
    }

    if (scale > kLandedScale)
    {
        scale = std::max(kLandedScale, scale - dt / altChangePerSec);
    }
    else if (distance < kFadeFromRunwayShare * axis.Length() || toEnd.Dot(axis) < 0.0f)
    {
        // Past the far end counts too: an airplane that rolled beyond the runway must still fade out.
        alpha = std::max(0.0f, alpha - dt / kFadeSeconds);
    }
}

void cAirplane::ApproachTargets(float speedStep, float altStep, float turnStep)
{
    speed = Approach(speed, targetSpeed, speedStep);
    altitude = Approach(altitude, targetAltitude, altStep);

    if (std::fabs(heading - targetHeading) <= turnStep)
    {
        heading = targetHeading;
    }
    else
    {
        // The sine of the plain difference picks the shorter way round. An exact reversal turns toward
        // decreasing heading; its sine is rounding noise of either sign, so it must not count as positive.
        const float sine = std::sin((targetHeading - heading) * kDegToRad);
        // Example: heading 350, target 10: sin(-340 degrees) equals sin(20 degrees), which is
        // positive, so the heading grows and wraps past 360 toward the target.
        const float direction = sine > kReversalSine ? 1.0f : -1.0f;
        heading += direction * turnStep;
    }
    if (heading > 360.0f)
    {
        heading -= 360.0f;
    }
    else if (heading < 0.0f)
    {
        heading += 360.0f;
    }
}

void cAirplane::Place(cLevelModel& game, float dt)
{
    drawnPosition = position;
    game.OnAirplanePlaced(*this, dt);
}
