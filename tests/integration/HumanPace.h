#pragma once

#include "game/ControlGeometry.h"

#include <algorithm>
#include <cstddef>
#include <random>

// What a person's eyes and hand allow a pilot, in seconds of real time (at game speed 2 a second of real time
// is two of game time):
// * a change in an airplane's situation (it appears, comes into view, or its plan no longer matches its last
//   order) is acted on only after the reaction time;
// * one order at a time, each taking the hand a while: click the airplane, find the arrow or the marker,
//   drag, let go;
// * orders are aimed by eye: a few degrees of heading, a few percent of speed and a few tens of metres of
//   altitude off, drawn from the pace's own generator so the game's draws stay as they are;
// * only a handful of airplanes are watched at a time, the most urgent ones;
// * game speed 2 only while at most one airplane is in the air, otherwise 1.
class cHumanPace
{
public:
    static constexpr float kReactionSeconds = 1.0f;
    static constexpr float kOrderSeconds = 1.5f;
    static constexpr float kHeadingError = 3.0f;   // degrees, one standard deviation
    static constexpr float kSpeedError = 0.04f;    // share of the speed, one standard deviation
    static constexpr float kAltitudeError = 40.0f; // metres, one standard deviation
    static constexpr size_t kWatchedAirplanes = 4;
    static constexpr float kCalmTimeScale = 2.0f;
    static constexpr float kBusyTimeScale = 1.0f;

    explicit cHumanPace(unsigned seed) : random(seed) {}

    void Tick(float realSeconds) { now += realSeconds; }
    float Now() const { return now; }

    bool HandFree() const { return now - lastOrder >= kOrderSeconds; }
    void Ordered() { lastOrder = now; }

    // Keeps `since` at the moment a difference was first noticed while it lasts; true once it has stood for
    // the reaction time.
    bool Reacted(bool differs, float& since) const
    {
        if (!differs)
        {
            since = kNever;
            return false;
        }
        if (since == kNever)
        {
            since = now;
        }
        return now - since >= kReactionSeconds;
    }

    float AimHeading(float heading) { return heading + Error(kHeadingError); }
    float AimSpeed(float speed)
    {
        return std::clamp(speed * (1.0f + Error(kSpeedError)), control::kLowestSpeed,
                          control::kLowestSpeed + control::kSpeedRange);
    }
    float AimAltitude(float altitude)
    {
        return std::clamp(altitude + Error(kAltitudeError), control::kLowestAltitude,
                          control::kHighestAltitude);
    }

    static float TimeScale(size_t airborne) { return airborne <= 1 ? kCalmTimeScale : kBusyTimeScale; }

    static constexpr float kNever = -1.0f;

private:
    // A normal error, cut at two standard deviations: nobody misses by a mile.
    float Error(float deviation)
    {
        std::normal_distribution<float> error(0.0f, deviation);
        return std::clamp(error(random), -2.0f * deviation, 2.0f * deviation);
    }

    std::mt19937 random;
    float now = 0.0f;
    float lastOrder = -kOrderSeconds;
};
