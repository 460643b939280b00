/*
 * Draws one frame of a level: the map layers, the selected and hovered airplanes' instruments,
 * floating scores, the HUD counters, the overlay screens and the summary lines. Most pictures are
 * single sprites built once by BuildViewSprites and drawn many times per frame. Each draw moves,
 * recolours or rescales such a sprite and then calls DrawAt, so it must first set every property
 * it relies on. Each airplane instead gets its own body and lights sprites. SpritesOf creates
 * these on first use in a map keyed by the airplane's address; OnAirplanePlaced updates them and
 * OnAirplaneRemoved erases them. Render sets the layering by call order and turns the depth test
 * off for the HUD and screens.
 */
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "game/ControlGeometry.h"
#include "game/Game.h"
#include "gfx/FixedPitchText.h"
#include "gfx/FontManager.h"
#include "gfx/Renderer.h"
#include "gfx/TextureManager.h"
#include "gfx/TextureTable.h"
#include "math/Geometry.h"
#include "platform/TextFormat.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kSummaryColour = 0xFFF0FF00u;
constexpr uint32_t kTotalColour = 0xFFFF7500u;
constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER;
constexpr uint8_t kMapFont = 0;
constexpr uint8_t kScoreFont = 1;
// One knot is 1.852 km/h; the readouts truncate to int, so 250 km/h shows as 134 knots.
constexpr float kKnotsPerKmh = 1.0f / 1.852f;
// Metres to feet: after truncation, an altitude of 200 m shows as 656 ft.
constexpr float kFeetPerMetre = 3.281f;
// Warning and touchdown captions are drawn only while their timer is below 1.2 seconds; the ring
// around them goes on.
constexpr float kCaptionSeconds = 1.2f;
// The enter-zone bar is scaled along its edge by the zone's length over 206, so a zone from 100 to
// 512 gets a scale of 2. Across the edge it keeps a fixed scale of 0.3.
constexpr float kIndicatorLength = 206.0f;
constexpr float kIndicatorDepth = 0.3f;
// Call-sign panel and label sit 27 units above the airplane's rounded position.
constexpr int kCallSignAbove = 27;
// The lights' animation: a 4 x 4 grid of 64-texel frames at 12 frames a second.
constexpr int kLightFrameSize = 64;
constexpr uint8_t kLightGrid = 4;
constexpr float kLightFps = 12.0f;

void SetUp(cSprite& sprite, const char* texture, const atlas::cTexRect& source)
{
    sprite.texture = g_textureManager->GetTexture(texture, false);
    sprite.width = static_cast<int>(source.w);
    sprite.height = static_cast<int>(source.h);
    sprite.SetTextureOffset(source.x, source.y);
    sprite.CreateResources();
}

void DrawAt(cSprite& sprite, float x, float y)
{
    // Moves the shared sprite and draws it at once, so one sprite can appear many times in a
    // frame.
    sprite.position = {x, y};
    cRenderer::GetInstance()->DrawSprite(&sprite);
}

// A white-to-red pulse: white at phase 0 and 2, pure red at 1.
uint32_t PulseColour(float phase)
{
    // Green and blue follow |1 - phase| scaled to 255, so phase 0.5 gives 127, a pink. The mask
    // keeps only the low byte.
    const auto gb = static_cast<uint32_t>(std::abs(1.0f - phase) * 255.0f) & 0xFFu;
    return 0xFFFF0000u | gb << 8 | gb;
}

uint32_t WithAlpha(uint32_t rgb, float alpha)
{
    // Alpha 0..1 becomes the top byte, so 0.5 gives 0x7F; the colour's own alpha byte is replaced.
    return (static_cast<uint32_t>(alpha * 255.0f) & 0xFFu) << 24 | (rgb & 0xFFFFFFu);
}

void DrawLabel(const char* text, uint8_t font, uint32_t format, uint32_t colour, int x, int y)
{
    DrawTextA(text, font, format, colour, x, y, 0, 0, false);
}

// Appends printf-formatted ASCII to a wide text.
template <typename... Args> void AppendFormatted(std::u16string& out, const char* format, Args... args)
{
    // Output longer than 31 characters is cut by snprintf. Each byte is widened on its own, so
    // only ASCII comes out right.
    char ascii[32];
    std::snprintf(ascii, sizeof ascii, format, args...);
    for (const char* c = ascii; *c != '\0'; ++c)
    {
        out.push_back(static_cast<char16_t>(*c));
    }
}

// "<number>\n<unit>" into a reused wide buffer.
const char16_t* NumberAndUnit(std::u16string& out, int number, const char16_t* unit)
{
    // The returned pointer points into the reused buffer and stays valid only until the buffer
    // changes again. Each result must therefore be drawn before the next call.
    out.clear();
    AppendFormatted(out, "%d\n", number);
    out.append(unit);
    return out.c_str();
}
} // namespace

void cGame::BuildViewSprites()
{
    // Each cloud slot takes the atlas rectangle with the same index.
    for (size_t i = 0; i < view.clouds.size(); ++i)
    {
        SetUp(view.clouds[i], "clouds.tga", atlas::clouds::rects[i]);
    }
    SetUp(view.numberPanelA, "numberBck.tga", atlas::numberBck::readoutPanel);
    SetUp(view.numberPanelB, "numberBck.tga", atlas::numberBck::callSignPanel);
    SetUp(view.landingArrow, "landingArrow.tga", atlas::landingArrow::arrow);
    SetUp(view.landingBubble, "landingBubble.tga", atlas::landingBubble::bubble);
    SetUp(view.entryIndicator, "zone.tga", atlas::zone::indicator);
    SetUp(view.marker, "over.tga", atlas::over::marker);
    SetUp(view.headingArrow, "arrow.tga", atlas::arrow::heading);
    SetUp(view.targetArrow, "arrow2.tga", atlas::arrow2::target);
    SetUp(view.altitudeRuler, "altRuler.tga", atlas::altRuler::ruler);
    SetUp(view.landingAltitudeMark, "altRuler.tga", atlas::altRuler::landingAltMark);
    SetUp(view.altitudeMarker, "altArrow.tga", atlas::altArrow::marker);
    SetUp(view.targetAltitudeMarker, "altArrow2.tga", atlas::altArrow2::marker);
    SetUp(view.circle, "circle.tga", atlas::circle::ring);
    SetUp(view.fuelIcon, "fuel.tga", atlas::fuel::icon);
    SetUp(view.warningCaption, "texts", atlas::texts::warningCaption);
    SetUp(view.touchdownCaption, "texts", atlas::texts::touchdownCaption);
}

void cGame::Render()
{
    cRenderer* renderer = cRenderer::GetInstance();
    // A level without a background picture still draws its zones and airplanes.
    if (background)
    {
        renderer->DrawSprite(background.get());
    }
    // World layers follow call order: zones and arrows under the airplanes, clouds over the bodies
    // but under the lights, then markers, instruments, warnings and floating scores.
    DrawEnterZones();
    DrawLandingArrows();
    DrawAirplaneBodies();
    DrawClouds();
    DrawLights();
    DrawHoveredZone();
    DrawSelectedAirplane();
    DrawHoveredMarker();
    DrawWarningsAndTouchdowns();
    DrawScoreTexts();
    // With the depth test off, the HUD, its counters, the wind arrow, every screen and the summary
    // lines are drawn over the map. The test is turned back on before the message box, which is
    // drawn last.
    renderer->SetDepthTest(false);
    hud->Render();
    DrawHudCounters();
    renderer->DrawSprite(windArrow.get());
    for (const auto& screen : screens)
    {
        screen->Render();
    }
    // Summary lines come after the screens, so they are drawn over the summary panel's background.
    DrawSummaryLines();
    renderer->SetDepthTest(true);
    messageBox->Render();
}

// Each enter zone's bar along its edge and, while it has airplanes to send, the time to the next one.
void cGame::DrawEnterZones()
{
    cSprite& indicator = view.entryIndicator;
    for (const EnterZone& zone : level.enterZones)
    {
        // An exhausted zone keeps drawing while its alpha fades and is skipped once that alpha
        // reaches 0.
        const bool exhausted = zone.countdown == NoMorePlanes;
        if (exhausted && zone.alpha <= 0.0f)
        {
            continue;
        }
        // On sides 0 and 2, horizontal edges, the midpoint is an x; on sides 1 and 3 it is a y.
        const int mid = (zone.start + zone.end) / 2;
        const float along = static_cast<float>(zone.end - zone.start) / kIndicatorLength;
        const bool horizontal = zone.side == 0 || zone.side == 2;
        indicator.scaleX = horizontal ? along : kIndicatorDepth;
        indicator.scaleY = horizontal ? kIndicatorDepth : along;
        indicator.SetColor(1.0f, 1.0f, 1.0f, zone.alpha);
        // The fixed coordinate for each side that puts the bar on its edge; the other coordinate
        // is the zone's midpoint.
        static constexpr float kOutside[4][2] = {{0, -10}, {-10, 0}, {0, 778}, {1376, 0}};
        // The side is clamped only for table lookups: a side outside 0 to 3 uses the nearest row,
        // while horizontal still tests the raw value.
        const size_t side = static_cast<size_t>(std::clamp(zone.side, 0, 3));
        DrawAt(indicator, horizontal ? static_cast<float>(mid) : kOutside[side][0],
               horizontal ? kOutside[side][1] : static_cast<float>(mid));
        // Before its first scheduling (the level not yet running) a zone has no time to show.
        const bool scheduled = zone.countdown > 0.0f;
        if (zone.blocked || exhausted || !scheduled)
        {
            continue;
        }
        // Whole seconds split into minutes and seconds: a countdown of 125.7 gives 125, shown as
        // 02:05.
        const auto seconds = static_cast<long long>(zone.countdown);
        char text[32];
        std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
        // The time sits on a dark plate, readable in white and in red over the bright bar and the map.
        static constexpr int kPlateAt[4][2] = {{0, 13}, {21, 0}, {0, 755}, {1345, 0}};
        DrawAt(view.numberPanelB, static_cast<float>(horizontal ? mid : kPlateAt[side][0]),
               static_cast<float>(horizontal ? kPlateAt[side][1] : mid));
        // Alignment per side at its fixed coordinate: side 0 centred, side 1 vertically centred,
        // side 2 bottom-aligned, side 3 right-aligned.
        static constexpr int kTextAt[4][2] = {{0, 5}, {2, 0}, {0, 763}, {1364, 0}};
        static constexpr uint32_t kTextFormat[4] = {DT_CENTER, DT_VCENTER, DT_CENTER | DT_BOTTOM,
                                                    DT_RIGHT | DT_VCENTER};
        // The colour pulses between white and red with the zone's soonBlink phase.
        DrawLabel(text, kMapFont, kTextFormat[side], PulseColour(zone.soonBlink),
                  horizontal ? mid : kTextAt[side][0], horizontal ? kTextAt[side][1] : mid);
    }
}

// A wave of light runs along each landing zone toward its runway.
void cGame::DrawLandingArrows()
{
    cSprite& arrow = view.landingArrow;
    for (const LandingZone& zone : level.landingZones)
    {
        // The arrows start at the midpoint of corners 0 and 3 and run along the zone's direction,
        // 10 units out and then 28 apart. Each one faces the opposite way, direction + 180.
        const cVector2 base = (zone.zoneCorners[0] + zone.zoneCorners[3]) * 0.5f;
        const cVector2 u = HeadingToVector(zone.direction);
        // Each arrow reads the timer one landingArrowFrequency behind the previous one, wrapped
        // once by the flashing interval, so their fades follow each other as a wave. With t = 0.25
        // and a frequency of 0.1, arrows 0, 1 and 2 see 0.25, 0.15 and 0.05.
        float t = zone.arrowTimer;
        arrow.angle = zone.direction + 180.0f;
        for (int n = 0; n < zone.arrowCount; ++n)
        {
            const cVector2 at = base + u * (28.0f * static_cast<float>(n) + 10.0f);
            // Alpha falls from 1 at t = 0 to 0 at landingArrowFadeOutTime.
            arrow.SetColor(1.0f, 1.0f, 1.0f, Clamp(1.0f - t / tuning.landingArrowFadeOutTime, 0.0f, 1.0f));
            DrawAt(arrow, at.x, at.y);
            t -= tuning.landingArrowFrequency;
            if (t < 0.0f)
            {
                t += tuning.landingArrowFlashingInterval;
            }
        }
    }
}

AirplaneSprites& cGame::SpritesOf(const cAirplane& airplane)
{
    // operator[] adds an empty entry for an airplane seen the first time, filled just below.
    // Entries are keyed by address, so OnAirplaneRemoved must erase them before another airplane
    // can reuse the same address.
    std::unique_ptr<AirplaneSprites>& sprites = airplaneSprites[&airplane];
    if (sprites == nullptr)
    {
        sprites = std::make_unique<AirplaneSprites>();
        sprites->body.texture = g_textureManager->GetTexture("plane.tga", false);
        sprites->body.CreateResources();
        cSprite& lights = sprites->lights;
        lights.texture = g_textureManager->GetTexture("planeLight.tga", false);
        lights.width = kLightFrameSize;
        lights.height = kLightFrameSize;
        lights.columns = kLightGrid;
        lights.rows = kLightGrid;
        lights.fps = kLightFps;
        lights.CreateResources();
        // The light frames loop; OnAirplanePlaced advances them each update.
        lights.PlayAnimation(true);
    }
    return *sprites;
}

// The airplane turns, grows or shrinks and fades with its model; its lights blink on with game time. Where
// it is drawn is read from the model when drawing, since a bounce moves it without placing it.
void cGame::OnAirplanePlaced(const cAirplane& airplane, float dt)
{
    AirplaneSprites& sprites = SpritesOf(airplane);
    for (cSprite* sprite : {&sprites.body, &sprites.lights})
    {
        sprite->angle = airplane.heading + 180.0f;
        sprite->scaleX = airplane.scale;
        sprite->scaleY = airplane.scale;
        sprite->SetColor(1.0f, 1.0f, 1.0f, airplane.alpha);
    }
    sprites.lights.UpdateAnimation(dt);
}

void cGame::OnAirplaneRemoved(const cAirplane& airplane)
{
    airplaneSprites.erase(&airplane);
}

void cGame::DrawAirplaneBodies()
{
    for (size_t i = 0; i < airplanes.size(); ++i)
    {
        const cAirplane& airplane = *airplanes[i];
        cSprite& body = SpritesOf(airplane).body;
        // The body is drawn at the model's drawnPosition, while call signs use position.
        body.position = airplane.drawnPosition;
        cRenderer::GetInstance()->DrawSprite(&body);
        // The selected airplane's call sign is drawn later by DrawSelectedAirplane, and a landing
        // airplane gets none.
        if (static_cast<int>(i) != selectedPlane && airplane.state != cAirplane::Landing)
        {
            DrawCallSign(airplane);
        }
    }
}

void cGame::DrawCallSign(const cAirplane& airplane)
{
    const int rx = RoundNearest(airplane.position.x);
    const int ry = RoundNearest(airplane.position.y);
    DrawAt(view.numberPanelB, static_cast<float>(rx), static_cast<float>(ry - kCallSignAbove));
    DrawLabel(airplane.label.data(), kMapFont, kCentred, kWhite, rx, ry - kCallSignAbove);
    // A fuel icon appears 35 units right of the call sign while fuel is under the low-fuel limit.
    if (airplane.fuel < tuning.lowFuelWraningLimit)
    {
        DrawAt(view.fuelIcon, static_cast<float>(rx + 35), static_cast<float>(ry - kCallSignAbove));
    }
}

void cGame::DrawClouds()
{
    for (const Cloud& cloud : level.clouds)
    {
        // A cloud type beyond the loaded sprites uses the last cloud picture.
        DrawAt(view.clouds[std::min<size_t>(cloud.type, view.clouds.size() - 1)], cloud.x, cloud.y);
    }
}

// Lights above the clouds.
void cGame::DrawLights()
{
    for (const auto& airplane : airplanes)
    {
        cSprite& lights = SpritesOf(*airplane).lights;
        lights.position = airplane->drawnPosition;
        cRenderer::GetInstance()->DrawSprite(&lights);
    }
}

// The hovered zone's limits in the player's units.
void cGame::DrawHoveredZone()
{
    if (hoveredZone < 0 || static_cast<size_t>(hoveredZone) >= level.landingZones.size())
    {
        return;
    }
    const LandingZone& zone = level.landingZones[static_cast<size_t>(hoveredZone)];
    const cVector2 entry = (zone.zoneCorners[0] + zone.zoneCorners[3]) * 0.5f;
    cSprite& bubble = view.landingBubble;
    // The bubble's left edge lands 6 units left of the zone's entry midpoint, and its bottom edge
    // lies on it.
    const float centreX = entry.x + static_cast<float>(bubble.width) * 0.5f - 6.0f;
    const float centreY = entry.y - static_cast<float>(bubble.height) * 0.5f;
    DrawAt(bubble, centreX, centreY);

    // The limits come from the tuning for the current difficulty; speedUnits 0 means km/h and
    // metres, any other value knots and feet.
    const auto d = static_cast<size_t>(Difficulty());
    const bool metric = g_profileStore.speedUnits == 0;
    const float speed = tuning.landingZoneSpeedMax[d] * (metric ? 1.0f : kKnotsPerKmh);
    const float altitude = tuning.landingZoneAltMax[d] * (metric ? 1.0f : kFeetPerMetre);
    wideText.clear();
    AppendFormatted(wideText, "< %d ", static_cast<int>(speed));
    wideText.append(g_localization->GetText(metric ? "km/h" : "knots"));
    AppendFormatted(wideText, "\n< %d ", static_cast<int>(altitude));
    wideText.append(g_localization->GetText("ALT"));
    // The text's 78-by-24 rectangle starts 4 and 5 units inside the bubble's top-left corner.
    const int left = RoundNearest(centreX - static_cast<float>(bubble.width) * 0.5f) + 4;
    const int top = RoundNearest(centreY - static_cast<float>(bubble.height) * 0.5f) + 5;
    DrawTextW(wideText.c_str(), kMapFont, kCentred, kWhite, left, top, 78, 24, false);
}

// The selected airplane's marker, commanded and current heading arrows, altitude ruler and readouts.
void cGame::DrawSelectedAirplane()
{
    if (selectedPlane < 0 || static_cast<size_t>(selectedPlane) >= airplanes.size())
    {
        return;
    }
    const cAirplane& airplane = *airplanes[static_cast<size_t>(selectedPlane)];
    const int rx = RoundNearest(airplane.position.x);
    const int ry = RoundNearest(airplane.position.y);
    // DrawHoveredMarker shares this marker sprite, so the texture is set on every draw.
    view.marker.texture = selectionTexture;
    DrawAt(view.marker, airplane.position.x, airplane.position.y);

    const cVector2 body = airplane.drawnPosition;
    // Each arrow starts kArrowAhead along its heading from the drawn body and is stretched in x by
    // its speed's arrow length over the unit length.
    const auto placeArrow = [&body](cSprite& arrow, float heading, float speed)
    {
        const cVector2 at = body + HeadingToVector(heading) * control::kArrowAhead;
        arrow.angle = heading;
        arrow.scaleX = control::ArrowLength(speed) / control::kArrowUnitLength;
        DrawAt(arrow, at.x, at.y);
    };
    // The commanded arrow is drawn before the arrow for the current heading.
    placeArrow(view.targetArrow, airplane.targetHeading, airplane.targetSpeed);
    placeArrow(view.headingArrow, airplane.heading, airplane.speed);

    const float rulerX = static_cast<float>(rx + control::kRulerOffsetX);
    const float markerX = static_cast<float>(rx + control::kMarkerOffsetX);
    // zero is the ruler's base line, kRulerHalf below the airplane's rounded y. Each marker, and
    // the landing-limit mark for the difficulty, rises from it by MarkerRise of its altitude.
    const float zero = static_cast<float>(ry) + control::kRulerHalf;
    DrawAt(view.altitudeRuler, rulerX, static_cast<float>(ry - 1));
    DrawAt(view.landingAltitudeMark, rulerX,
           zero - control::MarkerRise(tuning.landingZoneAltMax[static_cast<size_t>(Difficulty())]));
    DrawAt(view.targetAltitudeMarker, markerX, zero - control::MarkerRise(airplane.targetAltitude));
    DrawAt(view.altitudeMarker, markerX, zero - control::MarkerRise(airplane.altitude));
    DrawSelectedReadouts(airplane, rx, ry);
    // The call sign goes above the clouds and above the airplane's own arrows, which would cross it.
    if (airplane.state != cAirplane::Landing)
    {
        DrawCallSign(airplane);
    }
}

void cGame::DrawSelectedReadouts(const cAirplane& airplane, int rx, int ry)
{
    // Three panels: speed above the airplane, altitude to its right, fuel below it. Each text
    // shares its panel's x and sits 14 units closer to the airplane than the panel's centre.
    DrawAt(view.numberPanelA, static_cast<float>(rx), static_cast<float>(ry - 92));
    DrawAt(view.numberPanelA, static_cast<float>(rx + 85), static_cast<float>(ry + 60));
    const bool metric = g_profileStore.speedUnits == 0;
    const int speed = static_cast<int>(metric ? airplane.speed : airplane.speed * kKnotsPerKmh);
    // Each NumberAndUnit call rewrites wideText, so each text is drawn before the next readout is
    // formatted.
    DrawTextW(NumberAndUnit(wideText, speed, g_localization->GetText(metric ? "km/h" : "knots")), kMapFont,
              DT_CENTER | DT_BOTTOM, kWhite, rx, ry - 78, 0, 0, false);
    const int altitude = static_cast<int>(metric ? airplane.altitude : airplane.altitude * kFeetPerMetre);
    DrawTextW(NumberAndUnit(wideText, altitude, g_localization->GetText("ALT")), kMapFont, DT_CENTER, kWhite,
              rx + 85, ry + 46, 0, 0, false);
    DrawAt(view.numberPanelA, static_cast<float>(rx), static_cast<float>(ry + 92));
    // Fuel turns red under the same limit that shows the fuel icon beside the call sign.
    const uint32_t fuelColour = airplane.fuel < tuning.lowFuelWraningLimit ? kRed : kWhite;
    DrawTextW(NumberAndUnit(wideText, static_cast<int>(airplane.fuel), g_localization->GetText("Fuel")),
              kMapFont, DT_CENTER, fuelColour, rx, ry + 78, 0, 0, false);
}

void cGame::DrawHoveredMarker()
{
    // The selected airplane already has the selection marker, so hovering it draws nothing here.
    if (hoveredPlane < 0 || hoveredPlane == selectedPlane ||
        static_cast<size_t>(hoveredPlane) >= airplanes.size())
    {
        return;
    }
    view.marker.texture = overTexture;
    // The hover marker follows drawnPosition, whereas the selection marker uses position.
    const cVector2 at = airplanes[static_cast<size_t>(hoveredPlane)]->drawnPosition;
    DrawAt(view.marker, at.x, at.y);
}

// A warning's caption grows and fades while its red ring pulses; a touchdown shows its caption and a green
// ring.
void cGame::DrawWarningsAndTouchdowns()
{
    const auto drawSign =
        [this](cSprite& caption, const cVector2& at, float t, float r, float g, float ringAlpha)
    {
        // The caption grows with t up to 1.2 times its size. It stays fully opaque until t = 0.4,
        // fades to 0.2 by 1.2 seconds, and then stops being drawn.
        if (t < kCaptionSeconds)
        {
            caption.scaleX = caption.scaleY = t;
            caption.SetColor(1.0f, 1.0f, 1.0f, Clamp(1.4f - t, 0.0f, 1.0f));
            DrawAt(caption, at.x, at.y);
        }
        view.circle.SetColor(r, g, 0.0f, Clamp(ringAlpha, 0.0f, 1.0f));
        DrawAt(view.circle, at.x, at.y);
    };
    for (const auto& airplane : airplanes)
    {
        const float w = airplane->warningTimer;
        if (w > 0.0f)
        {
            // The warning ring's alpha rises as 2w, clamped to 1 from w = 0.5, then follows |w -
            // 3|: 1 at w = 2, 0 at w = 3 and 1 again at w = 4.
            drawSign(view.warningCaption, airplane->position, w, 1.0f, 0.0f,
                     w < 1.0f ? 2.0f * w : std::abs(w - 3.0f));
        }
        const float l = airplane->landedTimer;
        if (l > 0.0f)
        {
            // The touchdown ring rises the same way, then fades as 2 - l and reaches 0 at l = 2.
            drawSign(view.touchdownCaption, airplane->position, l, 0.0f, 1.0f,
                     l < 1.0f ? 2.0f * l : 1.0f - (l - 1.0f));
        }
    }
}

void cGame::DrawScoreTexts()
{
    for (const ScoreText& text : scoreTexts)
    {
        // Opaque until the last second of scoreTextVisibleTime, then fading: with 3 seconds
        // visible, an age of 2.5 gives 0.5.
        const float alpha = Clamp(tuning.scoreTextVisibleTime - text.age, 0.0f, 1.0f);
        char digits[16];
        std::snprintf(digits, sizeof digits, "%u", static_cast<unsigned>(text.value));
        DrawLabel(digits, kScoreFont, kCentred, WithAlpha(text.colour, alpha), text.x, text.y);
    }
}

void cGame::DrawHudCounters()
{
    const int hx = static_cast<int>(hud->x);
    const int hy = static_cast<int>(hud->y);
    char text[32];
    // Each counter is centred in its atlas rectangle, taken relative to the HUD's corner.
    const auto counter = [hx, hy](const char* value, const atlas::cTexRect& place, uint32_t colour)
    {
        DrawTextA(value, kMapFont, kCentred, colour, hx + static_cast<int>(place.x),
                  hy + static_cast<int>(place.y), static_cast<int>(place.w), static_cast<int>(place.h),
                  false);
    };
    // A time scale of 1.5 shows as 1.5x.
    std::snprintf(text, sizeof text, "%.1fx", static_cast<double>(timeScale));
    counter(text, atlas::hud::timeScaleCounter, kWhite);
    // Landed over required airplanes, such as 3/10.
    std::snprintf(text, sizeof text, "%u/%u", static_cast<unsigned>(landedCount),
                  static_cast<unsigned>(level.numAirplanesToLand));
    counter(text, atlas::hud::landedCounter, kWhite);
    std::snprintf(text, sizeof text, "%d", static_cast<int>(errorPoints));
    // The error count pulses between white and red with errorBlinkTimer.
    counter(text, atlas::hud::errorCounter, PulseColour(errorBlinkTimer));
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(landingScore));
    counter(text, atlas::hud::scoreCounter, kWhite);
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(level.windStrength));
    counter(text, atlas::hud::windCounter, kWhite);
}

// One result line a second; the no-error marker shows with the penalty line when there was no penalty.
void cGame::DrawSummaryLines()
{
    if (!IsScreenVisible(kSummaryScreen))
    {
        return;
    }
    const cWindowContainer& summary = *screens[kSummaryScreen];
    // Lines start at (92, 108) inside the summary panel and are 50 units apart.
    const int sx = static_cast<int>(summary.x) + 92;
    const int sy = static_cast<int>(summary.y) + 108;
    char line[32];
    for (int k = 0; k < 6 && summaryTimer >= static_cast<float>(k + 1); ++k)
    {
        switch (k)
        {
        case 0:
            // %8 right-aligns each number in eight characters, so in the fixed-pitch font the
            // digits line up in a column.
            std::snprintf(line, sizeof line, "%8u", static_cast<unsigned>(landingScore));
            break;
        case 1:
            // The penalty is printed negated, so 40 shows as -40.
            std::snprintf(line, sizeof line, "%8d", -errorPenalty);
            if (errorPenalty == 0)
            {
                // Unhidden on every frame that this line shows with a zero penalty;
                // ShowScoreSummary hides it again for the next summary.
                noErrorMarker->flags &= static_cast<uint8_t>(~cSprite::kFlagHidden);
            }
            break;
        case 2:
            std::snprintf(line, sizeof line, "%8u", static_cast<unsigned>(fuelBonus));
            break;
        case 3:
            std::snprintf(
                line, sizeof line, "%8u",
                static_cast<unsigned>(tuning.scoreForLevelCompletition[static_cast<size_t>(Difficulty())]));
            break;
        case 4:
            std::snprintf(line, sizeof line, "%8u", static_cast<unsigned>(zoneBonus));
            break;
        default:
            std::snprintf(line, sizeof line, "%8u", totalScore);
            break;
        }
        DrawFixedPitchText(line, sx, sy + 50 * k, k == 5 ? kTotalColour : kSummaryColour);
    }
}
