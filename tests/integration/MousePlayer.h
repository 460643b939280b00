#pragma once

#include "game/ControlGeometry.h"
#include "game/Game.h"
#include "game/model/Airplane.h"
#include "gfx/Renderer.h"
#include "math/Geometry.h"
#include "math/VirtualScreen.h"
#include "support/Events.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <utility>

// Plays with the mouse as a person does: every action is a few frames of pointer moves and left-button
// presses pushed as platform events, so they reach the game through the event pump, the input state and
// HandleInput like a player's. Positions are virtual units, turned into window pixels here. Each step is one
// frame; a press and its release are never in the same frame, or the game would not see the click.
class cMousePlayer
{
public:
    // One frame's part of an action. False drops the rest of the action (the button is let go).
    using Step = std::function<bool()>;

    explicit cMousePlayer(cGame& game_) : game(game_) {}

    bool Busy() const { return !steps.empty(); }

    // The next step aims at something as drawn (the heading arrow, the altitude marker), so the frame before
    // it must be drawn; flights that skip drawing draw that one.
    bool NextStepLooksAtView() const { return !steps.empty() && steps.front().looksAtView; }

    // Pushes this frame's events; called once before every frame.
    void BeforeFrame()
    {
        if (steps.empty())
        {
            return;
        }
        const Step step = std::move(steps.front().step);
        steps.pop_front();
        if (!step())
        {
            steps.clear();
            Release();
        }
    }

    void ClickAt(int atX, int atY)
    {
        steps.emplace_back(
            [this, atX, atY]
            {
                Press(atX, atY);
                return true;
            });
        LetGo();
    }

    // A key pressed in one frame and let go in the next.
    void Type(SDL_Scancode key)
    {
        steps.emplace_back(
            [key]
            {
                testevents::Key(key, true);
                return true;
            });
        steps.emplace_back(
            [key]
            {
                testevents::Key(key, false);
                return true;
            });
    }

    // The strict inside test leaves the edges out, so the centre is the safe place.
    void Click(cWindowButton& button)
    {
        ClickAt(static_cast<int>(button.x) + button.GetWidth() / 2,
                static_cast<int>(button.y) + button.GetHeight() / 2);
    }

    // Selects the airplane if needed, then drags its heading arrow to the point that gives the heading and
    // the speed.
    void SteerHeading(const cAirplane& airplane, float heading, float speed)
    {
        Select(airplane);
        steps.emplace_back([this, &airplane] { return GrabArrow(airplane); }, true);
        steps.emplace_back(
            [this, &airplane, heading, speed]
            {
                if (game.dragMode != control::kHeadingDrag || !Selected(airplane))
                {
                    return false;
                }
                // The drag measures from the airplane: the arrow's length stands for the speed.
                const cVector2 to = InsideWindow(airplane.position, HeadingToVector(heading),
                                                 control::kArrowAhead + control::ArrowLength(speed));
                Move(RoundNearest(to.x), RoundNearest(to.y));
                return true;
            });
        LetGo();
    }

    // Selects the airplane if needed, then drags its altitude marker along the ruler.
    void SteerAltitude(const cAirplane& airplane, float altitude)
    {
        Select(airplane);
        steps.emplace_back([this, &airplane] { return GrabAltitudeMarker(airplane); }, true);
        steps.emplace_back(
            [this, &airplane, altitude]
            {
                if (game.dragMode != control::kAltitudeDrag || !Selected(airplane))
                {
                    return false;
                }
                Move(x,
                     RoundNearest(airplane.position.y + control::kRulerHalf - control::MarkerRise(altitude)));
                return true;
            });
        LetGo();
    }

    // Where the pointer is, in virtual units.
    int x = 0;
    int y = 0;

private:
    // A step that lets the button go.
    void LetGo()
    {
        steps.emplace_back(
            [this]
            {
                Release();
                return true;
            });
    }

    int IndexOf(const cAirplane& airplane) const
    {
        for (size_t i = 0; i < game.airplanes.size(); ++i)
        {
            if (game.airplanes[i].get() == &airplane)
            {
                return airplane.state == cAirplane::Landing ? -1 : static_cast<int>(i);
            }
        }
        return -1;
    }

    bool Selected(const cAirplane& airplane) const
    {
        const int index = IndexOf(airplane);
        return index >= 0 && game.selectedPlane == index;
    }

    // The first airplane (in the game's order) whose pick box holds the point, or -1.
    int PickedAt(const cVector2& point) const
    {
        for (size_t i = 0; i < game.airplanes.size(); ++i)
        {
            const cAirplane& other = *game.airplanes[i];
            if (other.state != cAirplane::Landing &&
                std::fabs(point.x - other.position.x) < control::kPickHalfSize &&
                std::fabs(point.y - other.position.y) < control::kPickHalfSize)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // A click on an airplane selects the first one under the pointer, so aim at a part of it that no
    // airplane before it covers.
    void Select(const cAirplane& airplane)
    {
        if (Selected(airplane))
        {
            return;
        }
        steps.emplace_back(
            [this, &airplane]
            {
                const int index = IndexOf(airplane);
                if (index < 0)
                {
                    return false;
                }
                for (const float dx : {0.0f, -10.0f, 10.0f})
                {
                    for (const float dy : {0.0f, -10.0f, 10.0f})
                    {
                        const cVector2 point =
                            Reachable({airplane.position.x + dx, airplane.position.y + dy});
                        if (PickedAt(point) == index && OnScreen(point))
                        {
                            Press(static_cast<int>(point.x), static_cast<int>(point.y));
                            return true;
                        }
                    }
                }
                return false;
            });
        steps.emplace_back(
            [this, &airplane]
            {
                Release();
                return Selected(airplane);
            });
    }

    // Presses on the front half of the arrow as drawn last frame, away from the altitude marker (which is
    // grabbed first) and from other airplanes (a click there would select them).
    bool GrabArrow(const cAirplane& airplane)
    {
        if (!Selected(airplane))
        {
            return false;
        }
        const cSprite& arrow = game.view.headingArrow;
        const cVector2 along = HeadingToVector(arrow.angle);
        // Whole texels: the quad's half sizes as the sprite builds them.
        const int halfWidth = arrow.width / 2;
        const int halfHeight = arrow.height / 2;
        const float half = static_cast<float>(halfWidth) * arrow.scaleX;
        for (const float part : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f})
        {
            const cVector2 at = Reachable(arrow.position + along * (half * part));
            // Still on the arrow's front half once brought to a pixel.
            const cVector2 local = at - arrow.position;
            const float forward = local.Dot(along);
            const float aside = std::fabs(local.x * along.y - local.y * along.x);
            const bool onFrontHalf =
                forward > 1.0f && forward < half - 1.0f && aside < static_cast<float>(halfHeight) - 1.0f;
            const int picked = PickedAt(at);
            if (onFrontHalf && (picked == -1 || picked == game.selectedPlane) && !NearMarker(at) &&
                OnScreen(at))
            {
                Press(static_cast<int>(at.x), static_cast<int>(at.y));
                return true;
            }
        }
        return false;
    }

    bool GrabAltitudeMarker(const cAirplane& airplane)
    {
        if (!Selected(airplane))
        {
            return false;
        }
        const cVector2& marker = game.view.altitudeMarker.position;
        const cVector2 at = Reachable(marker);
        const int picked = PickedAt(at);
        if ((picked != -1 && picked != game.selectedPlane) || !OnScreen(at) ||
            std::fabs(at.x - marker.x) >= control::kGrabHalfSize ||
            std::fabs(at.y - marker.y) >= control::kGrabHalfSize)
        {
            return false;
        }
        Press(static_cast<int>(at.x), static_cast<int>(at.y));
        return true;
    }

    bool NearMarker(const cVector2& point) const
    {
        const cVector2& marker = game.view.altitudeMarker.position;
        return std::fabs(point.x - marker.x) < control::kGrabHalfSize + 1.0f &&
               std::fabs(point.y - marker.y) < control::kGrabHalfSize + 1.0f;
    }

    // Inside the window and off the HUD's speed buttons, which a press there would work.
    bool OnScreen(const cVector2& point) const
    {
        const bool overButton = std::any_of(game.hud->Buttons().begin(), game.hud->Buttons().end(),
                                            [&point](const auto& button)
                                            {
                                                return point.x >= button->x - 1.0f &&
                                                       point.y >= button->y - 1.0f &&
                                                       point.x <= button->x + button->GetWidth() + 1.0f &&
                                                       point.y <= button->y + button->GetHeight() + 1.0f;
                                            });
        return !overButton && point.x >= 0.0f && point.y >= 0.0f && point.x < kVirtualWidth &&
               point.y < kVirtualHeight;
    }

    // The point at the distance in the direction, brought in along the same direction when it would leave the
    // window (a pointer cannot): the heading holds and the speed drops, down to the shortest arrow.
    static cVector2 InsideWindow(const cVector2& from, const cVector2& direction, float distance)
    {
        float fits = distance;
        const float edges[2][2] = {{0.0f, kVirtualWidth - 1.0f}, {0.0f, kVirtualHeight - 1.0f}};
        const float start[2] = {from.x, from.y};
        const float step[2] = {direction.x, direction.y};
        for (int axis = 0; axis < 2; ++axis)
        {
            if (step[axis] < -1e-4f)
            {
                fits = std::min(fits, (edges[axis][0] - start[axis]) / step[axis]);
            }
            else if (step[axis] > 1e-4f)
            {
                fits = std::min(fits, (edges[axis][1] - start[axis]) / step[axis]);
            }
        }
        return from + direction * std::max(fits, 0.0f);
    }

    // The point the game will read for the pixel nearest to the virtual point: on a scaled window not every
    // virtual point can be pointed at.
    static cVector2 Reachable(const cVector2& point)
    {
        const cRenderer* renderer = cRenderer::GetInstance();
        const double scale = renderer->GetScale();
        int wx = 0;
        int wy = 0;
        ToWindow(RoundNearest(point.x), RoundNearest(point.y), wx, wy);
        return {static_cast<float>(RoundNearest((wx - renderer->GetViewportX()) / scale)),
                static_cast<float>(RoundNearest((wy - renderer->GetViewportY()) / scale))};
    }

    // Window pixels of a virtual point, through the renderer's scale and letterbox.
    static void ToWindow(int vx, int vy, int& wx, int& wy)
    {
        const cRenderer* renderer = cRenderer::GetInstance();
        wx = RoundNearest(vx * static_cast<double>(renderer->GetScale()) + renderer->GetViewportX());
        wy = RoundNearest(vy * static_cast<double>(renderer->GetScale()) + renderer->GetViewportY());
    }

    void Move(int toX, int toY)
    {
        int fromX = 0;
        int fromY = 0;
        int wx = 0;
        int wy = 0;
        ToWindow(x, y, fromX, fromY);
        ToWindow(toX, toY, wx, wy);
        testevents::MouseMove(wx, wy, wx - fromX, wy - fromY);
        x = toX;
        y = toY;
    }

    void Press(int atX, int atY)
    {
        Move(atX, atY);
        testevents::MouseButton(SDL_BUTTON_LEFT, true);
        down = true;
    }

    void Release()
    {
        if (down)
        {
            testevents::MouseButton(SDL_BUTTON_LEFT, false);
            down = false;
        }
    }

    cGame& game;
    struct Queued
    {
        Queued(Step step_, bool looksAtView_ = false) : step(std::move(step_)), looksAtView(looksAtView_) {}
        Step step;
        bool looksAtView;
    };

    std::deque<Queued> steps;
    bool down = false;
};
