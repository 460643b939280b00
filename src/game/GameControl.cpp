/*
 * Turns the mouse and the keys into commands for the running level. While the game is stopped,
 * HandleInput sends the pointer to the message box and the screens; while a result screen is up,
 * only that screen gets it. Otherwise Escape pauses, keys set the game speed, the HUD sees the
 * mouse and the hovered runway is found, and then either an airplane is picked or a drag in
 * progress moves the selected airplane's targets. A drag begins in GrabControl when a click that
 * leaves the selection unchanged lands on the altitude marker or the heading arrow, read where the
 * last drawn frame put them. It ends when the button is released or the selection index is out of
 * range.
 */
#include "audio/SoundManager.h"
#include "game/Game.h"
#include "input/Input.h"
#include "math/Geometry.h"
#include "platform/InputDevices.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kLeftButton = 0;
constexpr int kPickHalfSize = 16;
constexpr int kGrabHalfSize = 10;
// The drag formulas mirror the drawing: the heading arrow's centre is 38 units ahead of the airplane, its
// length runs from 85 (speed 300) to 275 (speed 950); the altitude ruler spans 100 units, 20 metres a unit.
constexpr float kArrowAhead = 38.0f;
constexpr float kShortestArrow = 85.0f;
constexpr float kLongestArrow = 275.0f;
constexpr float kArrowRange = kLongestArrow - kShortestArrow;
constexpr float kLowestSpeed = 300.0f;
constexpr float kSpeedRange = 650.0f;
constexpr float kRulerHalf = 50.0f;
constexpr float kMetresPerUnit = 20.0f;
constexpr float kLowestAltitude = 200.0f;
constexpr float kHighestAltitude = 2000.0f;

// Truncates toward zero: 1.5f * 10 gives exactly 15, so the speed steps are matched as integers
// rather than by float equality.
int Tenths(float timeScale)
{
    return static_cast<int>(timeScale * 10.0f);
}

// Whether the point lies on the front half of the arrow sprite, as drawn (rotated and stretched along x).
bool OnArrowFrontHalf(const cSprite& arrow, int mx, int my)
{
    // Whole texels: the quad's half sizes as the sprite builds them.
    const int halfWidth = arrow.width / 2;
    const int halfHeight = arrow.height / 2;
    // Only the width is scaled, because the arrow is stretched along x; a width of 60 with scaleX
    // 2 gives halfW 60.
    const float halfW = static_cast<float>(halfWidth) * arrow.scaleX;
    const float halfH = static_cast<float>(halfHeight);
    const float a = arrow.angle * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // x runs from 0 to halfW, so only the half ahead of the sprite's centre along its turned axis
    // counts; the back half never grabs.
    const cVector2 corners[4] = {{0.0f, -halfH}, {halfW, -halfH}, {halfW, halfH}, {0.0f, halfH}};
    cVector2 turned[4];
    for (int i = 0; i < 4; ++i)
    {
        // Each corner is rotated by the sprite's angle, then moved to the sprite's position.
        turned[i] = {corners[i].x * c - corners[i].y * s + arrow.position.x,
                     corners[i].x * s + corners[i].y * c + arrow.position.y};
    }
    return PointInPolygon({static_cast<float>(mx), static_cast<float>(my)}, turned, 4);
}
} // namespace

void cGame::Faster()
{
    // A step goes 1 to 1.5 to 2 to 3; at 3, or at any value outside the table, the default keeps
    // it.
    switch (Tenths(timeScale))
    {
    case 10:
        timeScale = 1.5f;
        break;
    case 15:
        timeScale = 2.0f;
        break;
    case 20:
        timeScale = 3.0f;
        break;
    default:
        break;
    }
}

void cGame::Slower()
{
    switch (Tenths(timeScale))
    {
    case 15:
        timeScale = 1.0f;
        break;
    case 20:
        timeScale = 1.5f;
        break;
    case 30:
        timeScale = 2.0f;
        break;
    default:
        break;
    }
}

void cGame::HandleInput()
{
    const bool clicked = g_input->IsMouseButtonClicked(kLeftButton);
    int mx = 0;
    int my = 0;
    g_input->GetMousePosition(mx, my);
    if (stopped)
    {
        RouteMouseWhileStopped(mx, my, clicked);
        return;
    }
    // Result screens come before Escape, so the game cannot be paused while one is up.
    if (RouteMouseToResultScreen(mx, my, clicked))
    {
        return;
    }
    if (g_input->IsKeyPressed(plat::DIK_ESCAPE))
    {
        Pause();
        return;
    }
    ChooseGameSpeed();
    hud->HandleMouse(mx, my, clicked);

    // The first runway whose corners contain the pointer wins; -1 means none.
    hoveredZone = -1;
    for (size_t i = 0; i < level.landingZones.size(); ++i)
    {
        if (PointInPolygon({static_cast<float>(mx), static_cast<float>(my)},
                           level.landingZones[i].runwayCorners.data(), 4))
        {
            hoveredZone = static_cast<int>(i);
            break;
        }
    }
    // This is cleared every frame, and only PickAirplane sets it again, so nothing is hovered
    // while a drag runs.
    hoveredPlane = -1;

    if (dragMode == 0)
    {
        PickAirplane(mx, my, clicked);
        return;
    }
    // A drag lasts while the button is held and the airplane stays selected.
    const bool hasSelection = selectedPlane >= 0 && static_cast<size_t>(selectedPlane) < airplanes.size();
    // DragHeading and DragAltitude index airplanes without a check, so the index is checked here
    // first.
    if (!hasSelection || !g_input->IsMouseButtonDown(kLeftButton))
    {
        dragMode = 0;
    }
    else if (dragMode == 1)
    {
        DragHeading(mx, my);
    }
    else
    {
        DragAltitude(my);
    }
}

void cGame::RouteMouseWhileStopped(int mx, int my, bool clicked)
{
    if (IsScreenVisible(kPauseScreen) && g_input->IsKeyPressed(plat::DIK_ESCAPE))
    {
        g_soundManager->PlaySound("menu_select", false);
        Resume();
        return;
    }
    // With no motion and no click there is nothing to route.
    if (g_input->GetMouseDelta(0) == 0 && g_input->GetMouseDelta(1) == 0 && !clicked)
    {
        return;
    }
    // The message box comes first, then the screens in order; the first one that returns non-null
    // takes the mouse.
    if (messageBox->HandleMouse(mx, my, clicked) != nullptr)
    {
        return;
    }
    for (const auto& screen : screens)
    {
        if (screen->HandleMouse(mx, my, clicked) != nullptr)
        {
            return;
        }
    }
}

// While the win or the summary screen is up, only that screen takes the mouse.
bool cGame::RouteMouseToResultScreen(int mx, int my, bool clicked)
{
    for (int screen : {kWinScreen, kSummaryScreen})
    {
        if (IsScreenVisible(screen))
        {
            screens[static_cast<size_t>(screen)]->HandleMouse(mx, my, clicked);
            return true;
        }
    }
    return false;
}

void cGame::ChooseGameSpeed()
{
    // At most one speed key acts per frame, in this order of precedence.
    if (g_input->IsKeyPressed(plat::DIK_SUBTRACT))
    {
        Slower();
    }
    else if (g_input->IsKeyPressed(plat::DIK_ADD))
    {
        Faster();
    }
    else if (g_input->IsKeyPressed(plat::DIK_1))
    {
        timeScale = 1.0f;
    }
    else if (g_input->IsKeyPressed(plat::DIK_2))
    {
        timeScale = 2.0f;
    }
    else if (g_input->IsKeyPressed(plat::DIK_3))
    {
        timeScale = 3.0f;
    }
}

// Without a click the last airplane under the pointer is hovered; a click selects the first one. A click
// that keeps the selection may grab one of the selected airplane's controls.
void cGame::PickAirplane(int mx, int my, bool clicked)
{
    const int previous = selectedPlane;
    for (size_t i = 0; i < airplanes.size(); ++i)
    {
        const cAirplane& airplane = *airplanes[i];
        // Landing airplanes can be neither hovered nor selected.
        if (airplane.state == cAirplane::Landing)
        {
            continue;
        }
        if (std::abs(static_cast<float>(mx) - airplane.position.x) < kPickHalfSize &&
            std::abs(static_cast<float>(my) - airplane.position.y) < kPickHalfSize)
        {
            // Without a click the loop goes on, so the last match stays hovered; a click stops at
            // the first match.
            hoveredPlane = static_cast<int>(i);
            if (clicked)
            {
                selectedPlane = static_cast<int>(i);
                break;
            }
        }
    }
    // This holds when the click hit no airplane, or when the first one it hit was already
    // selected.
    if (clicked && selectedPlane != -1 && selectedPlane == previous)
    {
        GrabControl(mx, my);
    }
}

void cGame::GrabControl(int mx, int my)
{
    const cSprite& marker = view.altitudeMarker;
    // The marker is tested first, so it wins where it overlaps the arrow.
    if (std::abs(static_cast<float>(mx) - marker.position.x) < kGrabHalfSize &&
        std::abs(static_cast<float>(my) - marker.position.y) < kGrabHalfSize)
    {
        dragMode = 2;
    }
    else if (OnArrowFrontHalf(view.headingArrow, mx, my))
    {
        dragMode = 1;
    }
}

void cGame::DragAltitude(int my)
{
    cAirplane& airplane = *airplanes[static_cast<size_t>(selectedPlane)];
    // Screen y grows downward. With the airplane at y 300 and the pointer at y 290, this gives
    // (300 + 50 - 290) * 20 = 1200 m; a pointer at y 350 gives 0, which is clamped to 200.
    airplane.targetAltitude =
        Clamp((airplane.position.y + kRulerHalf - static_cast<float>(my)) * kMetresPerUnit, kLowestAltitude,
              kHighestAltitude);
}

void cGame::DragHeading(int mx, int my)
{
    cAirplane& airplane = *airplanes[static_cast<size_t>(selectedPlane)];
    const cVector2 d{static_cast<float>(mx) - airplane.position.x,
                     static_cast<float>(my) - airplane.position.y};
    // The pointer's distance minus the 38 units ahead is read as the arrow length: a distance of
    // 200 gives 162, and (162 - 85) / 190 * 650 + 300 gives a speed of about 563.
    const float length = Clamp(d.Length() - kArrowAhead, kShortestArrow, kLongestArrow);
    airplane.targetSpeed = (length - kShortestArrow) / kArrowRange * kSpeedRange + kLowestSpeed;
    const cVector2 u = UnitVectorClamped(d);
    const float heading = std::acos(u.x) * kRadToDeg;
    // acos alone gives 0 to 180 degrees, so a pointer above the airplane is mirrored: straight up
    // gives 90, which becomes 270.
    airplane.targetHeading = d.y < 0.0f ? 360.0f - heading : heading;
}
