#pragma once

#include "game/Airplane.h"
#include "game/Game.h"
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// A scripted player: it only writes the three targets a player can command (heading, speed, altitude). Each
// airplane is given a landing zone; the first one queued for a zone is cleared to land and flies to a fix on
// the runway's extended centre line, then follows that line into the zone low and slow; the others hold over
// their own points, each at its own altitude, away from the runways. An airplane that misses the zone goes
// round to the fix again.
class cAutopilot
{
public:
    explicit cAutopilot(cGame& game_) : game(game_) { ChooseHoldingPoints(); }

    void Steer()
    {
        ForgetGoneAirplanes();
        for (const auto& entry : game.airplanes)
        {
            cAirplane& airplane = *entry;
            if (airplane.state == cAirplane::Landing)
            {
                continue;
            }
            Plan& plan = Assign(airplane);
            // Steering while still entering could take the airplane off the map, where nothing turns it back.
            if (airplane.state == cAirplane::Entering)
            {
                continue;
            }
            if (IsCleared(airplane, plan))
            {
                FlyApproach(airplane, plan);
            }
            else
            {
                Hold(airplane, plan);
            }
        }
    }

    int goArounds = 0;

private:
    struct Plan
    {
        size_t zone = 0;
        size_t holdingPoint = 0;
        float holdingAltitude = 0.0f;
        bool onFinal = false;
    };

    static constexpr float kFixDistance = 170.0f;
    static constexpr float kLookAhead = 45.0f;
    static constexpr float kFinalSpeed = 300.0f;
    static constexpr float kHoldingSpeed = 340.0f;
    static constexpr float kTransitSpeed = 420.0f;
    static constexpr float kLowest = 200.0f;

    static void SteerTo(cAirplane& airplane, const cVector2& point)
    {
        const cVector2 to = point - airplane.position;
        if (to.Length() > 0.5f)
        {
            airplane.targetHeading = VectorToHeading(UnitVectorClamped(to));
        }
    }

    const LandingZone& Zone(const Plan& plan) const { return game.level.landingZones[plan.zone]; }

    static cVector2 Direction(const LandingZone& zone) { return HeadingToVector(zone.direction); }
    static cVector2 Entry(const LandingZone& zone)
    {
        return (zone.zoneCorners[0] + zone.zoneCorners[3]) * 0.5f;
    }

    // The fix before the zone, kept inside the field and below the HUD.
    static cVector2 Fix(const LandingZone& zone)
    {
        cVector2 fix = Entry(zone) - Direction(zone) * kFixDistance;
        fix.x = std::clamp(fix.x, 90.0f, 1276.0f);
        fix.y = std::clamp(fix.y, fix.x > 470.0f ? 160.0f : 90.0f, 678.0f);
        return fix;
    }

    bool IsCleared(const cAirplane& airplane, const Plan& plan) const
    {
        const auto& queue = queues.at(plan.zone);
        return !queue.empty() && queue.front() == &airplane;
    }

    void FlyApproach(cAirplane& airplane, Plan& plan)
    {
        const LandingZone& zone = Zone(plan);
        const cVector2 u = Direction(zone);
        const cVector2 n(-u.y, u.x);
        const cVector2 entry = Entry(zone);
        const cVector2 relative = airplane.position - entry;
        const float along = relative.Dot(u);
        const float across = relative.Dot(n);
        airplane.targetAltitude = kLowest;
        if (plan.onFinal && (along > zone.zoneSizeX || std::fabs(across) > 80.0f))
        {
            plan.onFinal = false; // missed: round again
            ++goArounds;
        }
        if (!plan.onFinal)
        {
            const cVector2 fix = Fix(zone);
            airplane.targetSpeed = kTransitSpeed;
            SteerTo(airplane, fix);
            if ((airplane.position - fix).Length() < 30.0f)
            {
                plan.onFinal = true;
            }
            return;
        }
        airplane.targetSpeed = kFinalSpeed;
        SteerTo(airplane, entry + u * (along + kLookAhead));
    }

    void Hold(cAirplane& airplane, const Plan& plan)
    {
        airplane.targetSpeed = kHoldingSpeed;
        airplane.targetAltitude = plan.holdingAltitude;
        SteerTo(airplane, holdingPoints[plan.holdingPoint]);
    }

    Plan& Assign(cAirplane& airplane)
    {
        const auto found = plans.find(&airplane);
        if (found != plans.end())
        {
            return found->second;
        }
        Plan plan;
        size_t best = 0;
        for (size_t zone = 0; zone < game.level.landingZones.size(); ++zone)
        {
            if (queues[zone].size() < queues[best].size())
            {
                best = zone;
            }
        }
        plan.zone = best;
        plan.holdingPoint = arrivals % holdingPoints.size();
        plan.holdingAltitude = 700.0f + 300.0f * static_cast<float>(arrivals % 5);
        ++arrivals;
        queues[best].push_back(&airplane);
        return plans.emplace(&airplane, plan).first->second;
    }

    void ForgetGoneAirplanes()
    {
        for (auto& [zone, queue] : queues)
        {
            std::erase_if(queue, [this](const cAirplane* airplane) { return !Flying(airplane); });
        }
        std::erase_if(plans, [this](const auto& entry) { return !Flying(entry.first); });
    }

    bool Flying(const cAirplane* airplane) const
    {
        return std::any_of(game.airplanes.begin(), game.airplanes.end(),
                           [airplane](const auto& entry)
                           { return entry.get() == airplane && entry->state != cAirplane::Landing; });
    }

    // Points on a grid, well inside the field, far from every runway, picked greedily far from each other.
    void ChooseHoldingPoints()
    {
        std::vector<cVector2> candidates;
        for (float y = 200.0f; y <= 620.0f; y += 60.0f)
        {
            for (float x = 150.0f; x <= 1220.0f; x += 60.0f)
            {
                const cVector2 point(x, y);
                const bool clear =
                    std::none_of(game.level.landingZones.begin(), game.level.landingZones.end(),
                                 [&](const LandingZone& zone)
                                 {
                                     const auto& p = zone.runwayCorners;
                                     const cVector2 a = (p[0] + p[3]) * 0.5f;
                                     const cVector2 b = (p[1] + p[2]) * 0.5f;
                                     return SegmentNearPoint(a, b, point, 110.0f) ||
                                            SegmentNearPoint(Fix(zone), a, point, 110.0f);
                                 });
                if (clear)
                {
                    candidates.push_back(point);
                }
            }
        }
        if (candidates.empty())
        {
            candidates.push_back({683.0f, 600.0f});
        }
        holdingPoints.push_back(candidates.front());
        while (holdingPoints.size() < 6 && holdingPoints.size() < candidates.size())
        {
            const auto farthest =
                std::max_element(candidates.begin(), candidates.end(),
                                 [this](auto a, auto b) { return NearestHolding(a) < NearestHolding(b); });
            holdingPoints.push_back(*farthest);
        }
    }

    float NearestHolding(const cVector2& point) const
    {
        float nearest = 1e9f;
        for (const cVector2& holding : holdingPoints)
        {
            nearest = std::min(nearest, (holding - point).Length());
        }
        return nearest;
    }

    cGame& game;
    std::vector<cVector2> holdingPoints;
    std::map<size_t, std::vector<const cAirplane*>> queues;
    std::map<const cAirplane*, Plan> plans;
    size_t arrivals = 0;
};
