// Where the tutorial's bubbles land on the shipped tutorial airports: the game places each bubble by its step
// table, and every bubble must leave visible what it explains. A bubble fixed on the screen leaves the
// airport's runways, landing zones and entry bars visible, and the part of the HUD it points at; a bubble
// beside the selected airplane leaves that airplane's heading arrow or altitude ruler visible.

#include "GameFixture.h"
#include "GameInput.h"
#include "gfx/TextureTable.h"
#include "math/Geometry.h"
#include "math/VirtualScreen.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <array>
#include <string>
#include <vector>

namespace
{
using namespace gameinput;

struct Rect
{
    float left;
    float top;
    float right;
    float bottom;

    bool Holds(const cVector2& p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool Meets(const Rect& other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
};

Rect Around(const cVector2& centre, float width, float height)
{
    return {centre.x - width / 2.0f, centre.y - height / 2.0f, centre.x + width / 2.0f,
            centre.y + height / 2.0f};
}

Rect BubbleRect()
{
    const cSprite& bubble = *game().tutorialBubble;
    return Around(bubble.position, static_cast<float>(bubble.width), static_cast<float>(bubble.height));
}

Rect ButtonRect(cWindowButton& button)
{
    return {button.x, button.y, button.x + static_cast<float>(button.GetWidth()),
            button.y + static_cast<float>(button.GetHeight())};
}

// A part of the HUD, placed by its rectangle in the HUD's picture.
Rect HudRect(const atlas::cTexRect& place)
{
    const float x = game().hud->x + static_cast<float>(place.x);
    const float y = game().hud->y + static_cast<float>(place.y);
    return {x, y, x + static_cast<float>(place.w), y + static_cast<float>(place.h)};
}

// A four-cornered area of the map (a runway, a landing zone) meets the rectangle when any point of a fine
// grid over it lies inside.
bool Covers(const Rect& rect, const std::array<cVector2, 4>& corners)
{
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i)
    {
        for (int j = 0; j <= kSteps; ++j)
        {
            const float s = static_cast<float>(i) / kSteps;
            const float t = static_cast<float>(j) / kSteps;
            const cVector2 approachSide = corners[0] + (corners[3] - corners[0]) * t;
            const cVector2 farSide = corners[1] + (corners[2] - corners[1]) * t;
            if (rect.Holds(approachSide + (farSide - approachSide) * s))
            {
                return true;
            }
        }
    }
    return false;
}

bool CoversLine(const Rect& rect, const cVector2& from, const cVector2& to)
{
    for (int i = 0; i <= 100; ++i)
    {
        if (rect.Holds(from + (to - from) * (static_cast<float>(i) / 100.0f)))
        {
            return true;
        }
    }
    return false;
}

// An entry bar as the player sees it: the glow along its stretch of the edge and the countdown drawn on it,
// together this deep into the map.
constexpr float kBarDepth = 50.0f;

Rect BarRect(const EnterZone& zone)
{
    const auto start = static_cast<float>(zone.start);
    const auto end = static_cast<float>(zone.end);
    switch (zone.side)
    {
    case 0:
        return {start, 0.0f, end, kBarDepth};
    case 1:
        return {0.0f, start, kBarDepth, end};
    case 2:
        return {start, kScreenHeight - kBarDepth, end, kScreenHeight};
    default:
        return {kScreenWidth - kBarDepth, start, kScreenWidth, end};
    }
}

class TutorialBubbles : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Focus();
        Release();
    }

    void TearDown() override { g_profileStore.CurrentProfile()->tutorialsSeen = ~0u; }

    // A new player starts the level and clicks its welcome away; the first bubble shows in the next frame.
    static void StartAsNewPlayer(uint8_t level)
    {
        g_profileStore.CurrentProfile()->tutorialsSeen = 0;
        std::srand(1);
        game().StartLevel(level);
        ClickAt(game().messageBox->okButton->x + 10.0f, game().messageBox->okButton->y + 10.0f);
    }

    static bool BubbleShown() { return game().IsScreenVisible(cGame::kTutorialScreen); }

    // A bubble that follows at once is up again by the end of the click.
    static void Dismiss() { ClickAt(game().tutorialOkButton->x + 10.0f, game().tutorialOkButton->y + 10.0f); }

    // Runs the level without drawing until the next bubble shows, at most the given frames, then draws it.
    static void RunUntilBubble(int frames)
    {
        for (int frame = 0; frame < frames && !BubbleShown(); ++frame)
        {
            game().UpdateFrame(1.0f / 60.0f);
        }
        ASSERT_TRUE(BubbleShown());
        Frame();
    }

    // The bubble in view lies on the screen with its OK button, and leaves every runway, landing zone and
    // entry bar of the airport visible.
    static void ExpectAirportVisible(const std::string& bubble)
    {
        SCOPED_TRACE(bubble);
        const Rect rect = BubbleRect();
        const Rect screen{0.0f, 0.0f, kScreenWidth, kScreenHeight};
        EXPECT_TRUE(rect.left >= screen.left && rect.top >= screen.top && rect.right <= screen.right &&
                    rect.bottom <= screen.bottom);
        const Rect button = ButtonRect(*game().tutorialOkButton);
        EXPECT_TRUE(rect.Meets(button) && button.left >= 0.0f && button.bottom <= kScreenHeight);
        const auto& zones = game().level.landingZones;
        for (size_t i = 0; i < zones.size(); ++i)
        {
            EXPECT_FALSE(Covers(rect, zones[i].runwayCorners)) << "runway of landing zone " << i;
            EXPECT_FALSE(Covers(rect, zones[i].zoneCorners)) << "landing zone " << i;
        }
        const auto& entries = game().level.enterZones;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_FALSE(rect.Meets(BarRect(entries[i]))) << "entry bar " << i;
        }
    }
};

TEST_F(TutorialBubbles, BergamoShowsWhatEachBubbleExplains)
{
    StartAsNewPlayer(5);
    ASSERT_TRUE(BubbleShown());
    ExpectAirportVisible("welcome");
    Dismiss();
    Frame();
    ASSERT_TRUE(BubbleShown());
    ExpectAirportVisible("arrivals and their entry bars");
    Dismiss();

    // A player who does not click is shown the first airplane once it is past the middle of the map; the
    // bubble about heading and speed leaves its arrow visible from the airplane to the tip.
    game().timeScale = 3.0f;
    RunUntilBubble(60 * 60);
    ASSERT_EQ(game().selectedPlane, 0);
    const cAirplane& airplane = *game().airplanes.front();
    const cSprite& arrow = game().view.headingArrow;
    const cVector2 tip = arrow.position + HeadingToVector(arrow.angle) *
                                              (static_cast<float>(arrow.width) * arrow.scaleX / 2.0f);
    EXPECT_FALSE(CoversLine(BubbleRect(), airplane.position, tip)) << "heading arrow";
    const Rect screen{0.0f, 0.0f, kScreenWidth, kScreenHeight};
    const Rect headingBubble = BubbleRect();
    EXPECT_TRUE(headingBubble.right <= screen.right && headingBubble.bottom <= screen.bottom);
    Dismiss();

    // The altitude bubble, in the next frame, leaves the ruler and both markers visible.
    Frame();
    ASSERT_TRUE(BubbleShown());
    const Rect altitudeBubble = BubbleRect();
    const cSprite& ruler = game().view.altitudeRuler;
    EXPECT_FALSE(altitudeBubble.Meets(
        Around(ruler.position, static_cast<float>(ruler.width), static_cast<float>(ruler.height))));
    EXPECT_FALSE(altitudeBubble.Holds(game().view.altitudeMarker.position));
    EXPECT_FALSE(altitudeBubble.Holds(game().view.targetAltitudeMarker.position));
    Dismiss();

    // The landing bubble, five seconds later, leaves the runway and its landing zone visible.
    RunUntilBubble(6 * 60);
    ExpectAirportVisible("landing");
    Dismiss();
}

TEST_F(TutorialBubbles, HamburgShowsTheSpeedButtonsAndTheErrorCounter)
{
    StartAsNewPlayer(8);
    ASSERT_TRUE(BubbleShown());
    ExpectAirportVisible("game speed and fuel");
    for (const auto& button : game().hud->Buttons())
    {
        EXPECT_FALSE(BubbleRect().Meets(ButtonRect(*button))) << "speed button";
    }
    EXPECT_FALSE(BubbleRect().Meets(HudRect(atlas::hud::timeScaleCounter)));
    Dismiss();

    // The first error points of a new player explain the error counter.
    game().AddErrorPoints(1.0f, false, 0, 0);
    Frame();
    ASSERT_TRUE(BubbleShown());
    ExpectAirportVisible("error points");
    EXPECT_FALSE(BubbleRect().Meets(HudRect(atlas::hud::errorCounter)));
    Dismiss();
}

TEST_F(TutorialBubbles, MoscowShowsTheWindDial)
{
    StartAsNewPlayer(14);
    ASSERT_TRUE(BubbleShown());
    ExpectAirportVisible("wind");
    EXPECT_FALSE(BubbleRect().Meets(HudRect(atlas::hud::windDial)));
    Dismiss();
}

// Beside an airplane in the bottom right-hand corner the bubble about heading and speed would reach off the
// screen with its OK button, and nothing else ends a tutorial bubble.
TEST_F(TutorialBubbles, ABubbleBesideAnAirplaneInTheCornerStaysOnTheScreen)
{
    StartAsNewPlayer(5);
    Dismiss();
    Frame();
    Dismiss();
    AddAirplane({1300.0f, 720.0f}, 180.0f);
    Frame();
    ClickAt(1300, 720);
    // The bubbles about heading and altitude, one after the other.
    for (int bubble = 0; bubble < 2; ++bubble)
    {
        ASSERT_TRUE(BubbleShown());
        const Rect rect = BubbleRect();
        EXPECT_GE(rect.left, 0.0f);
        EXPECT_GE(rect.top, 0.0f);
        EXPECT_LE(rect.right, kScreenWidth);
        EXPECT_LE(rect.bottom, kScreenHeight);
        Dismiss();
    }
    EXPECT_FALSE(game().stopped);
}
} // namespace
