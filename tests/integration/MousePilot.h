#pragma once

#include "Autopilot.h"
#include "game/Game.h"
#include "gfx/Sprite.h"
#include "math/Geometry.h"
#include "support/Events.h"
#include "support/Player.h"

#include <cmath>
#include <map>
#include <vector>

// The autopilot's decisions carried out the way a player must: with the mouse. Each frame the autopilot
// plans on the airplanes' targets (which are then put back), and the pilot works one step of a drag: click
// the airplane that most needs a new command, grab its heading arrow or its altitude marker, drag to the
// point that means the wanted heading and speed or altitude, let go.
class cMousePilot
{
public:
    explicit cMousePilot(cGame& game_) : game(game_), planner(game_) {}

    // Plans, pushes the mouse events of one step, and runs the frame.
    void Frame()
    {
        Plan();
        switch (phase)
        {
        case Phase::Idle:
            Choose();
            break;
        case Phase::Selecting:
            Release(Phase::Selected);
            break;
        case Phase::Selected:
            Grab();
            break;
        case Phase::Grabbed:
            DragTo(Phase::Dragged);
            break;
        case Phase::Dragged:
            DragTo(Phase::Releasing);
            break;
        case Phase::Releasing:
            Release(Phase::Idle);
            break;
        }
        testplayer::Frame();
    }

private:
    enum class Phase
    {
        Idle,
        Selecting,
        Selected,
        Grabbed,
        Dragged,
        Releasing,
    };
    struct Wish
    {
        float heading = 0.0f;
        float speed = 0.0f;
        float altitude = 0.0f;
    };
    // How the game reads a drag (its drawing of the arrow and the ruler).
    static constexpr float kArrowAhead = 38.0f;
    static constexpr float kShortestArrow = 85.0f;
    static constexpr float kArrowRange = 190.0f;
    static constexpr float kLowestSpeed = 300.0f;
    static constexpr float kSpeedRange = 650.0f;
    static constexpr float kRulerHalf = 50.0f;
    static constexpr float kMetresPerUnit = 20.0f;
    // Differences worth a new command.
    static constexpr float kHeadingSlack = 3.0f;
    static constexpr float kSpeedSlack = 15.0f;
    static constexpr float kAltitudeSlack = 50.0f;

    // The autopilot's wishes for every airplane; the airplanes keep the targets the mouse gave them.
    void Plan()
    {
        std::vector<Wish> given;
        for (const auto& airplane : game.airplanes)
        {
            given.push_back({airplane->targetHeading, airplane->targetSpeed, airplane->targetAltitude});
        }
        planner.Steer();
        wishes.clear();
        for (size_t i = 0; i < game.airplanes.size(); ++i)
        {
            cAirplane& airplane = *game.airplanes[i];
            wishes[&airplane] = {airplane.targetHeading, airplane.targetSpeed, airplane.targetAltitude};
            airplane.targetHeading = given[i].heading;
            airplane.targetSpeed = given[i].speed;
            airplane.targetAltitude = given[i].altitude;
        }
    }

    static float HeadingGap(float a, float b)
    {
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return d > 180.0f ? 360.0f - d : d;
    }

    bool NeedsCourse(const cAirplane& airplane) const
    {
        const Wish& wish = wishes.at(&airplane);
        return HeadingGap(wish.heading, airplane.targetHeading) > kHeadingSlack ||
               std::fabs(wish.speed - airplane.targetSpeed) > kSpeedSlack;
    }

    bool NeedsAltitude(const cAirplane& airplane) const
    {
        return std::fabs(wishes.at(&airplane).altitude - airplane.targetAltitude) > kAltitudeSlack;
    }

    // The airplane with the largest unmet wish (weighted so a degree, 5 km/h and 15 m count alike).
    void Choose()
    {
        float worst = 0.0f;
        chosen = nullptr;
        for (const auto& entry : game.airplanes)
        {
            const cAirplane& airplane = *entry;
            if (airplane.state == cAirplane::Landing || (!NeedsCourse(airplane) && !NeedsAltitude(airplane)))
            {
                continue;
            }
            const Wish& wish = wishes.at(&airplane);
            const float need = HeadingGap(wish.heading, airplane.targetHeading) +
                               std::fabs(wish.speed - airplane.targetSpeed) / 5.0f +
                               std::fabs(wish.altitude - airplane.targetAltitude) / 15.0f;
            if (need > worst)
            {
                worst = need;
                chosen = entry.get();
            }
        }
        if (chosen == nullptr)
        {
            return;
        }
        if (Selected() == chosen)
        {
            Grab();
            return;
        }
        Press(chosen->position);
        phase = Phase::Selecting;
    }

    const cAirplane* Selected() const
    {
        const int index = game.selectedPlane;
        return index >= 0 && static_cast<size_t>(index) < game.airplanes.size()
                   ? game.airplanes[static_cast<size_t>(index)].get()
                   : nullptr;
    }

    // The chosen airplane must still be the selected one, else the step is given up.
    bool StillChosen() const
    {
        return chosen != nullptr && Selected() == chosen && wishes.count(chosen) != 0;
    }

    void Grab()
    {
        if (!StillChosen())
        {
            phase = Phase::Idle;
            return;
        }
        draggingAltitude = !NeedsCourse(*chosen);
        if (draggingAltitude)
        {
            Press(game.view.altitudeMarker.position);
        }
        else
        {
            const cSprite& arrow = game.view.headingArrow;
            const float frontQuarter = static_cast<float>(arrow.width / 2) * arrow.scaleX / 2.0f;
            Press(arrow.position + HeadingToVector(arrow.angle) * frontQuarter);
        }
        phase = Phase::Grabbed;
    }

    void DragTo(Phase next)
    {
        if (!StillChosen() || game.dragMode == 0)
        {
            Release(Phase::Idle);
            return;
        }
        const Wish& wish = wishes.at(chosen);
        if (draggingAltitude)
        {
            Move({chosen->position.x, chosen->position.y + kRulerHalf - wish.altitude / kMetresPerUnit});
        }
        else
        {
            const float length =
                kArrowAhead + kShortestArrow + (wish.speed - kLowestSpeed) / kSpeedRange * kArrowRange;
            Move(chosen->position + HeadingToVector(wish.heading) * length);
        }
        phase = next;
    }

    void Move(const cVector2& at)
    {
        const int x = static_cast<int>(std::lround(at.x));
        const int y = static_cast<int>(std::lround(at.y));
        testevents::MouseMove(x, y, x == lastX ? 1 : x - lastX, y == lastY ? 1 : y - lastY);
        lastX = x;
        lastY = y;
    }

    void Press(const cVector2& at)
    {
        Move(at);
        testevents::MouseButton(SDL_BUTTON_LEFT, true);
    }

    void Release(Phase next)
    {
        testevents::MouseButton(SDL_BUTTON_LEFT, false);
        phase = next;
    }

    cGame& game;
    cAutopilot planner;
    std::map<const cAirplane*, Wish> wishes;
    const cAirplane* chosen = nullptr;
    Phase phase = Phase::Idle;
    bool draggingAltitude = false;
    int lastX = 0;
    int lastY = 0;
};
