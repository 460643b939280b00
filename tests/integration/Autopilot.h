#pragma once

#include "HumanPace.h"
#include "core/Timer.h"
#include "game/Game.h"
#include "game/model/Airplane.h"
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

// The machine pilots play at the fastest game speed: fewer frames for the same flight.
constexpr float kFastestTimeScale = 3.0f;

// A scripted player. It decides the three things a player can command (heading, speed, altitude) for every
// airplane and hands out one command at a time, for the mouse to give. Each airplane is given a landing zone.
// Of those queued for a zone, the one with the least fuel is cleared: it flies fast to a fix on the runway's
// extended centre line, brakes, circles there until low, then follows the line into the zone low and slow,
// crabbing into the wind. Once it is past the fix the next one is cleared, so a zone lands a stream of
// airplanes. The others hold over their own points, each at its own altitude, away from the runways; everyone
// not on final gives way to traffic close by and routes round runways. An airplane that misses the zone goes
// round to the fix again.
//
// The careless pilot is the newcomer who skips all that: every airplane goes straight for its landing zone as
// soon as it is on the map, braking on the way, at the altitude it arrived at, without lining up on the
// runway, waiting its turn or giving way.
//
// The human-paced pilot plans as the careful one but flies with a person's eyes and hand (cHumanPace): it
// reacts late, orders slowly and a little off the mark, watches only the most urgent airplanes and lets small
// differences be.
class cAutopilot
{
public:
    enum class Skill
    {
        Careful,
        Careless,
        HumanPaced,
    };

    static constexpr Skill kSkills[] = {Skill::Careful, Skill::Careless, Skill::HumanPaced};

    static const char* Name(Skill skill)
    {
        switch (skill)
        {
        case Skill::Careful:
            return "careful";
        case Skill::Careless:
            return "careless";
        default:
            return "human-paced";
        }
    }

    // The seed drives the human-paced pilot's aim; the others do not draw.
    explicit cAutopilot(cGame& game_, Skill skill_ = Skill::Careful, unsigned seed = 1)
        : game(game_), skill(skill_)
    {
        if (skill == Skill::HumanPaced)
        {
            pace.emplace(seed);
        }
        ChooseHoldingPoints();
    }

    // One of the selected airplane's controls set to the plan's values: the heading arrow (heading and speed)
    // or the altitude marker.
    struct Command
    {
        const cAirplane* airplane = nullptr;
        bool altitude = false;
        float heading = 0.0f;
        float speed = 0.0f;
        float targetAltitude = 0.0f;
    };

    // Brings every airplane's plan up to date with the traffic.
    void Steer()
    {
        ForgetGoneAirplanes();
        if (pace)
        {
            pace->Tick(g_timer->GetDelta());
        }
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
            if (skill == Skill::Careless)
            {
                FlyStraightIn(airplane, plan);
            }
            else if (IsCleared(airplane, plan))
            {
                FlyApproach(airplane, plan);
            }
            else
            {
                Hold(airplane, plan);
            }
        }
        if (pace)
        {
            Watch();
        }
        ++frame;
    }

    // The game speed the pilot plays at.
    float TimeScale() const
    {
        if (!pace)
        {
            return kFastestTimeScale;
        }
        return cHumanPace::TimeScale(static_cast<size_t>(
            std::count_if(game.airplanes.begin(), game.airplanes.end(),
                          [](const auto& airplane) { return airplane->state != cAirplane::Landing; })));
    }

    // The command that puts right the largest difference between a plan and what its airplane was last told.
    // Airplanes cleared to land come first, and the selected one needs no click to select it. An airplane
    // just commanded waits a little before the same control again, so a plan the mouse cannot quite give (a
    // point beyond the window's edge) does not take every command.
    std::optional<Command> NextCommand(int selected)
    {
        if (pace && !pace->HandFree())
        {
            return std::nullopt;
        }
        std::optional<Command> best;
        float bestScore = 0.0f;
        Plan* bestPlan = nullptr;
        for (size_t i = 0; i < game.airplanes.size(); ++i)
        {
            const cAirplane& airplane = *game.airplanes[i];
            const auto found = plans.find(&airplane);
            if (airplane.state != cAirplane::Flying || found == plans.end())
            {
                continue;
            }
            Plan& plan = found->second;
            const Gap gap = GapOf(airplane, plan);
            const float weight =
                (plan.cleared ? 3.0f : 1.0f) * (static_cast<int>(i) == selected ? 1.5f : 1.0f);
            const float steerScore =
                SteerDue(gap, plan) ? (gap.turn / 4.0f + gap.speed / 40.0f) * weight : 0.0f;
            const float climbScore = ClimbDue(gap, plan) ? gap.altitude / 100.0f * weight : 0.0f;
            if (MayOrder(plan, false) && steerScore > bestScore)
            {
                bestScore = steerScore;
                best = Command{&airplane, false, plan.heading, plan.speed, 0.0f};
                bestPlan = &plan;
            }
            if (MayOrder(plan, true) && climbScore > bestScore)
            {
                bestScore = climbScore;
                best = Command{&airplane, true, 0.0f, 0.0f, plan.altitude};
                bestPlan = &plan;
            }
        }
        if (best)
        {
            (best->altitude ? bestPlan->climbAgain : bestPlan->steerAgain) = frame + kCommandPause;
            if (pace)
            {
                Aim(*best);
            }
        }
        return best;
    }

    int goArounds = 0;

private:
    struct Plan
    {
        size_t zone = 0;
        size_t holdingPoint = 0;
        bool onFinal = false;
        bool cleared = false;
        // What the plan wants the airplane told.
        float heading = 0.0f;
        float speed = 0.0f;
        float altitude = 0.0f;
        // The frames from which the arrow or the altitude marker may be commanded again.
        int steerAgain = 0;
        int climbAgain = 0;
        // The human-paced pilot: whether it looks at the airplane, since when it has seen the arrow or the
        // altitude differ from the plan, and whether it has reacted to that.
        bool watched = false;
        float steerSince = cHumanPace::kNever;
        float climbSince = cHumanPace::kNever;
        bool steerSeen = false;
        bool climbSeen = false;
    };

    // Differences too small to be worth an order.
    struct Slack
    {
        float heading;
        float speed;
        float altitude;
    };
    // The machine corrects everything; a person lets go what is smaller than their own aim's error, except
    // the heading of an airplane on final, which they watch closely.
    static constexpr Slack kMachineSlack = {2.0f, 20.0f, 30.0f};
    static constexpr Slack kHumanSlack = {8.0f, 60.0f, 100.0f};
    static constexpr Slack kHumanFinalSlack = {3.0f, 60.0f, 100.0f};

    const Slack& SlackOf(const Plan& plan) const
    {
        return !pace ? kMachineSlack : plan.onFinal ? kHumanFinalSlack : kHumanSlack;
    }

    // How far an airplane's last orders are from its plan.
    struct Gap
    {
        float turn;
        float speed;
        float altitude;
    };

    static Gap GapOf(const cAirplane& airplane, const Plan& plan)
    {
        return {std::fabs(std::remainder(plan.heading - airplane.targetHeading, 360.0f)),
                std::fabs(plan.speed - airplane.targetSpeed),
                std::fabs(plan.altitude - airplane.targetAltitude)};
    }

    bool SteerDue(const Gap& gap, const Plan& plan) const
    {
        return gap.turn > SlackOf(plan).heading || gap.speed > SlackOf(plan).speed;
    }

    bool ClimbDue(const Gap& gap, const Plan& plan) const { return gap.altitude > SlackOf(plan).altitude; }

    static constexpr float kFixDistance = 170.0f;
    static constexpr float kLookAhead = 40.0f;
    // A person lines up on a point further down the centre line: turns that need an order every second or
    // two would overshoot it.
    static constexpr float kHumanLookAhead = 100.0f;
    static constexpr float kHumanFinalTurn = 60.0f * kDegToRad;
    // A person goes round only when the landing is plainly lost.
    static constexpr float kHumanHeadingMargin = 1.0f * kDegToRad;
    static constexpr float kFinalSpeed = 300.0f;
    static constexpr float kHoldingSpeed = 340.0f;
    static constexpr float kTransitSpeed = 650.0f;
    static constexpr float kBrakingDistance = 200.0f;
    static constexpr float kLowest = 200.0f;
    static constexpr float kAvoidDistance = 150.0f;
    static constexpr float kAvoidWeight = 4.0f;
    static constexpr float kFollowDistance = 115.0f;
    static constexpr float kClearingDistance = 60.0f;
    static constexpr float kRunwayBerth = 36.0f;
    static constexpr float kRunwayRounding = 90.0f;
    static constexpr float kGoAroundPoint = 25.0f;
    static constexpr float kHeadingMargin = 3.0f * kDegToRad;
    static constexpr size_t kHoldingPoints = 16;
    static constexpr float kHoldingStep = 250.0f;
    static constexpr float kHoldingCeiling = 1800.0f;
    static constexpr int kCommandPause = 15;

    bool MayOrder(const Plan& plan, bool climb) const
    {
        if (pace)
        {
            return climb ? plan.climbSeen : plan.steerSeen;
        }
        return frame >= (climb ? plan.climbAgain : plan.steerAgain);
    }

    // The person watches the most urgent airplanes: those cleared to land, then the ones with the least fuel.
    // What they see differ from their plan they act on after the reaction time.
    void Watch()
    {
        std::vector<std::pair<const cAirplane*, Plan*>> flying;
        for (auto& [airplane, plan] : plans)
        {
            plan.watched = false;
            if (airplane->state == cAirplane::Flying)
            {
                flying.emplace_back(airplane, &plan);
            }
        }
        std::sort(flying.begin(), flying.end(),
                  [](const auto& a, const auto& b) {
                      return a.second->cleared != b.second->cleared ? a.second->cleared
                                                                    : a.first->fuel < b.first->fuel;
                  });
        for (size_t i = 0; i < flying.size() && i < cHumanPace::kWatchedAirplanes; ++i)
        {
            flying[i].second->watched = true;
        }
        for (auto& [airplane, plan] : plans)
        {
            const Gap gap = GapOf(*airplane, plan);
            plan.steerSeen = pace->Reacted(plan.watched && SteerDue(gap, plan), plan.steerSince);
            plan.climbSeen = pace->Reacted(plan.watched && ClimbDue(gap, plan), plan.climbSince);
        }
    }

    // The order as the hand gives it: a little off.
    void Aim(Command& command)
    {
        pace->Ordered();
        if (command.altitude)
        {
            command.targetAltitude = pace->AimAltitude(command.targetAltitude);
            return;
        }
        command.heading = pace->AimHeading(command.heading);
        command.speed = pace->AimSpeed(command.speed);
    }

    // Heads for the point, bent away from traffic close by unless the airplane is on final (others give way).
    void SteerTo(const cAirplane& airplane, Plan& plan, const cVector2& point, bool giveWay = true) const
    {
        const bool far = (point - airplane.position).Length() > 60.0f;
        cVector2 to = (giveWay && far ? Route(airplane.position, point) : point) - airplane.position;
        if (to.Length() <= 0.5f)
        {
            return;
        }
        to = UnitVectorClamped(to);
        if (giveWay)
        {
            for (const auto& entry : game.airplanes)
            {
                const cAirplane& other = *entry;
                const cVector2 away = airplane.position - other.position;
                const float distance = away.Length();
                if (&other == &airplane || other.state == cAirplane::Landing || distance > kAvoidDistance ||
                    distance < 0.01f)
                {
                    continue;
                }
                to += away * (kAvoidWeight * (kAvoidDistance - distance) / kAvoidDistance / distance);
            }
        }
        plan.heading = VectorToHeading(Crab(airplane, UnitVectorClamped(to)));
    }

    // The heading whose track, with the wind added, runs along the wanted direction.
    cVector2 Crab(const cAirplane& airplane, const cVector2& track) const
    {
        const cVector2 wind = game.level.wind;
        const cVector2 across = wind - track * wind.Dot(track);
        const float speed = std::max(airplane.speed, 1.0f);
        const float acrossSq = across.Dot(across);
        if (acrossSq >= speed * speed)
        {
            return track;
        }
        return UnitVectorClamped(track * std::sqrt(speed * speed - acrossSq) - across);
    }

    // A runway between the airplane and the point is passed round its nearer end, since flying over it costs
    // error points.
    cVector2 Route(const cVector2& from, const cVector2& point) const
    {
        for (const LandingZone& zone : game.level.landingZones)
        {
            const auto& p = zone.runwayCorners;
            const cVector2 a = (p[0] + p[3]) * 0.5f;
            const cVector2 b = (p[1] + p[2]) * 0.5f;
            const cVector2 u = UnitVectorClamped(b - a);
            if (!PathCrosses(from, point, a - u * 20.0f, b + u * 20.0f))
            {
                continue;
            }
            const cVector2 beforeA = a - u * kRunwayRounding;
            const cVector2 beyondB = b + u * kRunwayRounding;
            const float viaA = (beforeA - from).Length() + (point - beforeA).Length();
            const float viaB = (beyondB - from).Length() + (point - beyondB).Length();
            cVector2 waypoint = viaA < viaB ? beforeA : beyondB;
            waypoint.x = std::clamp(waypoint.x, 80.0f, 1286.0f);
            waypoint.y = std::clamp(waypoint.y, waypoint.x > 470.0f ? 150.0f : 80.0f, 688.0f);
            return waypoint;
        }
        return point;
    }

    static bool PathCrosses(const cVector2& from, const cVector2& to, const cVector2& a, const cVector2& b)
    {
        const cVector2 step = to - from;
        const int samples = std::max(1, static_cast<int>(step.Length() / 8.0f));
        for (int i = 0; i <= samples; ++i)
        {
            if (SegmentNearPoint(a, b, from + step * (static_cast<float>(i) / static_cast<float>(samples)),
                                 kRunwayBerth))
            {
                return true;
            }
        }
        return false;
    }

    const LandingZone& Zone(const Plan& plan) const { return game.level.landingZones[plan.zone]; }

    static cVector2 Direction(const LandingZone& zone) { return HeadingToVector(zone.direction); }
    static cVector2 Entry(const LandingZone& zone)
    {
        return (zone.zoneCorners[0] + zone.zoneCorners[3]) * 0.5f;
    }

    // The fix on the runway's extended centre line, as far out as the field allows (the HUD and the edges
    // bound it), so that an airplane there is lined up.
    static cVector2 Fix(const LandingZone& zone)
    {
        for (float distance = kFixDistance; distance > 60.0f; distance -= 10.0f)
        {
            const cVector2 fix = Entry(zone) - Direction(zone) * distance;
            if (InsideField(fix))
            {
                return fix;
            }
        }
        cVector2 fix = Entry(zone) - Direction(zone) * kFixDistance;
        fix.x = std::clamp(fix.x, 90.0f, 1276.0f);
        fix.y = std::clamp(fix.y, fix.x > 470.0f ? 160.0f : 90.0f, 678.0f);
        return fix;
    }

    static bool InsideField(const cVector2& point)
    {
        return point.x >= 90.0f && point.x <= 1276.0f && point.y <= 678.0f &&
               point.y >= (point.x > 470.0f ? 160.0f : 90.0f);
    }

    // An airplane stays cleared until it lands, going round included. The zone clears its next airplane, the
    // queued one with the least fuel, once every cleared one is on final and past the fix: a zone lands a
    // stream of airplanes, each following the one before at a distance.
    bool IsCleared(const cAirplane& airplane, Plan& plan) const
    {
        if (plan.cleared)
        {
            return true;
        }
        const cAirplane* next = nullptr;
        for (const cAirplane* queued : queues.at(plan.zone))
        {
            const Plan& other = plans.at(queued);
            if (other.cleared &&
                (!other.onFinal || (queued->position - Fix(Zone(other))).Length() < kClearingDistance))
            {
                return false;
            }
            if (!other.cleared && queued->state != cAirplane::Entering &&
                (next == nullptr || queued->fuel < next->fuel))
            {
                next = queued;
            }
        }
        plan.cleared = next == &airplane;
        return plan.cleared;
    }

    // The airplanes ahead on final for the zone are far enough from the fix to follow them.
    bool FinalIsFree(const cAirplane& airplane, const Plan& plan) const
    {
        return std::none_of(queues.at(plan.zone).begin(), queues.at(plan.zone).end(),
                            [&](const cAirplane* queued)
                            {
                                return queued != &airplane && plans.at(queued).onFinal &&
                                       (queued->position - airplane.position).Length() < kFollowDistance;
                            });
    }

    void FlyApproach(const cAirplane& airplane, Plan& plan)
    {
        const LandingZone& zone = Zone(plan);
        const cVector2 u = Direction(zone);
        const cVector2 n(-u.y, u.x);
        const cVector2 entry = Entry(zone);
        const cVector2 relative = airplane.position - entry;
        const float along = relative.Dot(u);
        const float across = relative.Dot(n);
        const size_t d = static_cast<size_t>(game.Difficulty());
        const float altitudeMax = game.tuning.landingZoneAltMax[d];
        plan.altitude = kLowest;
        // Short of the runway, an approach that cannot land turns away before it would cross the runway.
        const float headingOff = std::acos(std::cos((airplane.heading - zone.direction) * kDegToRad));
        const bool unfit = airplane.altitude > altitudeMax ||
                           airplane.speed > game.tuning.landingZoneSpeedMax[d] ||
                           headingOff > game.tuning.landingDirectionEpsilon[d] -
                                            (pace ? kHumanHeadingMargin : kHeadingMargin) ||
                           std::fabs(across) > zone.zoneSizeY * 0.5f - 4.0f;
        if (plan.onFinal &&
            (along > zone.zoneSizeX || std::fabs(across) > 80.0f || (along > -kGoAroundPoint && unfit)))
        {
            plan.onFinal = false;
            ++goArounds;
        }
        if (!plan.onFinal)
        {
            const cVector2 fix = Fix(zone);
            // Fast on the way, braking in time to reach the fix at final speed.
            plan.speed = (airplane.position - fix).Length() > kBrakingDistance ? kTransitSpeed : kFinalSpeed;
            SteerTo(airplane, plan, fix);
            // Circles at the fix until low enough to land. A person, who cannot follow a sharp turn onto
            // the centre line, waits for a pass that points roughly down the runway.
            const bool pointsDownRunway = !pace || headingOff < kHumanFinalTurn;
            if ((airplane.position - fix).Length() < 45.0f && airplane.altitude < altitudeMax - 40.0f &&
                pointsDownRunway && FinalIsFree(airplane, plan))
            {
                plan.onFinal = true;
            }
            return;
        }
        SteerTo(airplane, plan, entry + u * (along + (pace ? kHumanLookAhead : kLookAhead)), false);
    }

    // Straight at the middle of the zone from wherever the airplane is, slow near it; the altitude ruler is
    // never touched.
    void FlyStraightIn(const cAirplane& airplane, Plan& plan) const
    {
        const LandingZone& zone = Zone(plan);
        const cVector2 middle = Entry(zone) + Direction(zone) * (zone.zoneSizeX * 0.5f);
        plan.cleared = true;
        plan.altitude = airplane.targetAltitude;
        plan.speed = (airplane.position - middle).Length() > kBrakingDistance ? kTransitSpeed : kFinalSpeed;
        SteerTo(airplane, plan, middle, false);
    }

    // The next airplane to be cleared holds low enough to go at once; each one further back in its zone's
    // queue holds a step higher, where it burns less fuel, and steps down as the queue moves on. Neighbours
    // in the queue differ by more than the collision band.
    float HoldingAltitude(const cAirplane& airplane, const Plan& plan) const
    {
        const float altitudeMax = game.tuning.landingZoneAltMax[static_cast<size_t>(game.Difficulty())];
        const float lowest = std::max(kLowest, altitudeMax - 60.0f);
        const auto& queue = queues.at(plan.zone);
        const auto ahead = std::count_if(queue.begin(), queue.end(),
                                         [&](const cAirplane* queued) {
                                             return queued != &airplane && !plans.at(queued).cleared &&
                                                    queued->fuel < airplane.fuel;
                                         });
        return std::min(kHoldingCeiling, lowest + kHoldingStep * static_cast<float>(ahead));
    }

    void Hold(const cAirplane& airplane, Plan& plan)
    {
        plan.speed = kHoldingSpeed;
        plan.altitude = HoldingAltitude(airplane, plan);
        SteerTo(airplane, plan, holdingPoints[plan.holdingPoint]);
    }

    Plan& Assign(cAirplane& airplane)
    {
        const auto found = plans.find(&airplane);
        if (found != plans.end())
        {
            return found->second;
        }
        // The zone whose fix is closest, unless its queue is much longer than another's.
        Plan plan;
        plan.heading = airplane.targetHeading;
        plan.speed = airplane.targetSpeed;
        plan.altitude = airplane.targetAltitude;
        float bestCost = 1e9f;
        for (size_t zone = 0; zone < game.level.landingZones.size(); ++zone)
        {
            const float cost = (Fix(game.level.landingZones[zone]) - airplane.position).Length() +
                               400.0f * static_cast<float>(queues[zone].size());
            if (cost < bestCost)
            {
                bestCost = cost;
                plan.zone = zone;
            }
        }
        // The free holding point nearest to the airplane.
        float nearest = 1e9f;
        for (size_t point = 0; point < holdingPoints.size(); ++point)
        {
            const bool taken =
                std::any_of(plans.begin(), plans.end(),
                            [point](const auto& entry) { return entry.second.holdingPoint == point; });
            const float distance = (holdingPoints[point] - airplane.position).Length();
            if (!taken && distance < nearest)
            {
                nearest = distance;
                plan.holdingPoint = point;
            }
        }
        queues[plan.zone].push_back(&airplane);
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
        while (holdingPoints.size() < kHoldingPoints && holdingPoints.size() < candidates.size())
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
    Skill skill;
    std::optional<cHumanPace> pace;
    std::vector<cVector2> holdingPoints;
    std::map<size_t, std::vector<const cAirplane*>> queues;
    std::map<const cAirplane*, Plan> plans;
    int frame = 0;
};
