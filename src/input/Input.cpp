/*
 * Keeps one frame's keyboard and mouse state. Poll reads the devices and the cursor into an
 * sPolledInput, and Update copies that into the current state. The queries then test the held bit
 * of each key or button byte. Pressed and clicked use armed flags: a flag is cleared when it
 * reports a press, and Update sets it again only after a frame whose stored state showed the key
 * up. The cursor is turned from window client pixels into virtual units through the renderer's
 * viewport offset and scale.
 */
#include "input/Input.h"

#include "gfx/Renderer.h"
#include "math/Geometry.h"
#include "platform/Window.h"

#include <cstring>

cInput* g_input = nullptr;

namespace
{
// Only the top bit of a key or button byte marks it as held; the other bits are ignored.
constexpr uint8_t kHeld = 0x80;
} // namespace

cInput::cInput()
{
    // Every key and button starts armed, so the first press after construction is reported.
    std::memset(keyArmed, 1, sizeof keyArmed);
    std::memset(buttonArmed, 1, sizeof buttonArmed);
}

void cInput::ClearState()
{
    std::memset(keys, 0, sizeof keys);
    mouseState = {};
}

sPolledInput cInput::Poll()
{
    sPolledInput polled;
    SystemCursorPosition(polled.cursorX, polled.cursorY);
    polled.keyboardAcquired = plat::PollKeyboard(polled.keys);
    // An unacquired keyboard ends the reading before the mouse is asked.
    polled.mouseAcquired = polled.keyboardAcquired && plat::PollMouse(polled.mouse);
    return polled;
}

void cInput::Update(const sPolledInput& polled)
{
    // Re-arm from the previous poll, before the new one, so a press and release within one frame is not seen.
    for (int key = 0; key < plat::kKeyCount; ++key)
    {
        if (keyArmed[key] == 0 && keys[key] == 0)
        {
            keyArmed[key] = 1;
        }
    }
    for (int button = 0; button < plat::kMouseButtonCount; ++button)
    {
        if (buttonArmed[button] == 0 && mouseState.buttons[button] == 0)
        {
            buttonArmed[button] = 1;
        }
    }

    polledCursorX = polled.cursorX;
    polledCursorY = polled.cursorY;
    cursorReplayed = polled.replayed;
    // State is cleared before the acquisition check, so a frame with either device unacquired
    // shows everything up instead of keeping the last frame's state.
    ClearState();
    if (!polled.keyboardAcquired || !polled.mouseAcquired)
    {
        return;
    }
    std::memcpy(keys, polled.keys, sizeof keys);
    mouseState = polled.mouse;
}

bool cInput::IsKeyDown(uint8_t key) const
{
    return (keys[key] & kHeld) != 0;
}

bool cInput::IsKeyPressed(uint8_t key)
{
    // Disarming here means later calls in the same frame, and in frames while the key stays down,
    // return false.
    if (IsKeyDown(key) && keyArmed[key] == 1)
    {
        keyArmed[key] = 0;
        return true;
    }
    return false;
}

bool cInput::IsMouseButtonDown(int button) const
{
    return button >= 0 && button < plat::kMouseButtonCount && (mouseState.buttons[button] & kHeld) != 0;
}

bool cInput::IsMouseButtonClicked(int button)
{
    if (IsMouseButtonDown(button) && buttonArmed[button] == 1)
    {
        buttonArmed[button] = 0;
        return true;
    }
    return false;
}

int cInput::GetMouseDelta(int axis) const
{
    switch (axis)
    {
    case 0:
        return mouseState.dx;
    case 1:
        return mouseState.dy;
    case 2:
        return mouseState.wheel;
    default:
        return 0;
    }
}

void cInput::GetMousePosition(int& x, int& y) const
{
    // A replayed poll gives back its recorded cursor; otherwise the system cursor is read at the
    // time of the call, not the time of the poll.
    if (cursorReplayed)
    {
        x = polledCursorX;
        y = polledCursorY;
        return;
    }
    SystemCursorPosition(x, y);
}

void cInput::SystemCursorPosition(int& x, int& y)
{
    int clientX = 0;
    int clientY = 0;
    plat::GetCursorClientPosition(clientX, clientY);
    const cRenderer* renderer = cRenderer::GetInstance();
    const double scale = renderer->GetScale();
    // For example, client x 500, viewport x 100 and scale 2 give x = 200.
    x = RoundNearest((clientX - renderer->GetViewportX()) / scale);
    y = RoundNearest((clientY - renderer->GetViewportY()) / scale);
}

void cInput::SetMouseExclusive(bool capture, bool wantExclusive)
{
    // Cursor visibility changes only when capture changes: hidden while captured.
    if (capture != captured)
    {
        cRenderer::GetInstance()->SetCursorVisible(!capture);
        captured = capture;
    }
    // Exclusive mode is requested only while captured, so releasing capture also drops
    // exclusivity.
    const bool wanted = capture && wantExclusive;
    if (wanted == exclusive)
    {
        return;
    }
    plat::SetMouseExclusive(wanted);
    exclusive = wanted;
}
