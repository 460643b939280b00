/*
 * Drives the running game through the shared input helpers and checks the player's controls. It
 * covers drags on an airplane's arrow and altitude marker, hover and selection among overlapping
 * airplanes, game speed set by call, key and HUD button, Escape, and the welcome box. MoveTo,
 * Press and Release each end with a frame, so each assertion sees the game after it has handled
 * that input.
 */
#include "GameFixture.h"
#include "GameInput.h"
#include "input/Input.h"
#include "ui/WindowButton.h"
#include "ui/WindowMessageBox.h"

#include <cmath>

namespace
{
using namespace gameinput;

// Player control through the mouse and keys, frame by frame, on a level without traffic of its own.
class GameControlTest : public GameTest
{
protected:
    // Release after Focus puts the left button up before any test presses it, and clearing
    // dragMode keeps a drag from reaching the next test.
    void SetUp() override
    {
        GameTest::SetUp();
        Focus();
        Release();
        game().dragMode = 0;
    }

    // A still airplane: it keeps its place while frames run.
    static cAirplane& StillAirplane(cVector2 position, float heading, float speed)
    {
        cAirplane& airplane = AddAirplane(position, heading, speed);
        // So large a kmPerPixel makes each frame's movement negligible, which keeps the airplane
        // under the same click points.
        airplane.kmPerPixel = 1e9f;
        return airplane;
    }
};

TEST_F(GameControlTest, DragsSetHeadingSpeedAndAltitude)
{
    cAirplane& airplane = StillAirplane({400.0f, 400.0f}, 0.0f, 300.0f);
    ClickAt(400, 400);
    ASSERT_EQ(game().selectedPlane, 0);
    EXPECT_EQ(game().dragMode, 0) << "clicking an unselected airplane only selects it";

    struct Case
    {
        int dx, dy;
        float speed, heading;
    };
    // The arrow's front half starts 38 units ahead: at speed 300 it reaches 38 + 42.5.
    for (const Case& c : {Case{20, 0, 300.0f, 0.0f}, Case{0, -400, 950.0f, 270.0f},
                          Case{-218, 0, 625.0f, 180.0f}, Case{0, 100, 300.0f, 90.0f}})
    {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // Each case restores heading 0 and speed 300 and runs a frame, so the arrow is back at its
        // speed-300 length. Only then is (460, 400) pressed, 60 units ahead and inside the arrow's
        // front half.
        airplane.heading = airplane.targetHeading = 0.0f;
        airplane.speed = airplane.targetSpeed = 300.0f;
        Frame();
        MoveTo(460, 400);
        Press();
        ASSERT_EQ(game().dragMode, 1);
        MoveTo(400 + c.dx, 400 + c.dy);
        // Headings follow the pointer with y pointing down, so straight up is 270 and straight
        // down is 90; a pointer 20 units ahead changes neither heading nor speed.
        EXPECT_NEAR(airplane.targetSpeed, c.speed, 0.01f);
        EXPECT_NEAR(airplane.targetHeading, c.heading, 0.01f);
        Release();
        EXPECT_EQ(game().dragMode, 0);
    }

    // The altitude marker sits at (x + 100, y + 50 - altitude / 20); the ruler spans 100 units.
    struct Altitude
    {
        int dy;
        float altitude;
    };
    for (const Altitude& c : {Altitude{-60, 2000.0f}, Altitude{45, 200.0f}, Altitude{0, 1000.0f}})
    {
        SCOPED_TRACE(c.dy);
        // At altitude 1000 the marker lies at (500, 400), the point pressed. The ruler's top, 50
        // up, is 2000, so a drag 60 up stays at 2000.
        airplane.altitude = airplane.targetAltitude = 1000.0f;
        Frame();
        MoveTo(500, 400);
        Press();
        ASSERT_EQ(game().dragMode, 2);
        MoveTo(500, 400 + c.dy);
        EXPECT_FLOAT_EQ(airplane.targetAltitude, c.altitude);
        Release();
    }
}

TEST_F(GameControlTest, OverlappingAirplanesHoverTheLaterAndSelectTheFirst)
{
    StillAirplane({300.0f, 300.0f}, 0.0f, 300.0f).altitude = 2000.0f; // far enough apart not to collide
    StillAirplane({310.0f, 300.0f}, 0.0f, 300.0f).altitude = 200.0f;
    // The pointer is 5 units from both airplanes: hover takes the later one, while the press
    // selects the first.
    MoveTo(305, 300);
    EXPECT_EQ(game().hoveredPlane, 1);
    Press();
    EXPECT_EQ(game().selectedPlane, 0);
    Release();
    // A click on the selected airplane's body, or on empty map, grabs nothing and keeps the selection.
    for (const auto& [x, y] : {std::pair{300, 300}, std::pair{900, 600}})
    {
        ClickAt(x, y);
        EXPECT_EQ(game().selectedPlane, 0);
        EXPECT_EQ(game().dragMode, 0);
    }
}

TEST_F(GameControlTest, GameSpeedStepsAndKeys)
{
    struct Case
    {
        float from;
        float faster;
        float slower;
    };
    // Faster steps through 1, 1.5, 2 and 3 and stops at 3; Slower goes back down and stops at 1.
    for (const Case& c :
         {Case{1.0f, 1.5f, 1.0f}, Case{1.5f, 2.0f, 1.0f}, Case{2.0f, 3.0f, 1.5f}, Case{3.0f, 3.0f, 2.0f}})
    {
        game().timeScale = c.from;
        game().Faster();
        EXPECT_EQ(game().timeScale, c.faster) << c.from;
        game().timeScale = c.from;
        game().Slower();
        EXPECT_EQ(game().timeScale, c.slower) << c.from;
    }
    Key(SDL_SCANCODE_3);
    EXPECT_EQ(game().timeScale, 3.0f);
    Key(SDL_SCANCODE_KP_MINUS);
    EXPECT_EQ(game().timeScale, 2.0f);
    // The HUD's faster button, at (666, 11) on the screen.
    ClickAt(672, 18);
    EXPECT_EQ(game().timeScale, 3.0f);
}

TEST_F(GameControlTest, EscapePausesAndResumesButNotOverTheResultScreens)
{
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(game().stopped);
    EXPECT_TRUE(game().IsScreenVisible(cGame::kPauseScreen));
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(game().stopped);
    EXPECT_FALSE(game().IsScreenVisible(cGame::kPauseScreen));

    // Over the win screen and the score summary, Escape must neither stop the game nor open the
    // pause screen.
    game().WinLevel();
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(game().stopped);
    EXPECT_FALSE(game().IsScreenVisible(cGame::kPauseScreen));
    game().ShowScoreSummary();
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(game().IsScreenVisible(cGame::kPauseScreen));
}

TEST_F(GameControlTest, TheWelcomeBoxTakesHoverWithoutAClick)
{
    game().StartLevel(0);
    cWindowButton* ok = game().messageBox->okButton.get();
    // The pointer only moves onto OK, and the button already reports Hover; the click then closes
    // the box and lets the game run.
    MoveTo(static_cast<int>(ok->x) + 30, static_cast<int>(ok->y) + 17);
    EXPECT_EQ(ok->GetState(), cWindowButton::Hover);
    Press();
    Release();
    EXPECT_FALSE(game().IsWelcomeBoxVisible());
    EXPECT_FALSE(game().stopped);
}
} // namespace
