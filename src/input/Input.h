#pragma once

#include "platform/InputDevices.h"

#include <cstdint>

// One frame's reading of the keyboard, the mouse and the cursor, as the devices gave it or a replay gives it
// back.
struct sPolledInput
{
    bool keyboardAcquired = false;
    uint8_t keys[plat::kKeyCount] = {};
    bool mouseAcquired = false;
    plat::sMouseState mouse;
    // The cursor in virtual units when the devices were read.
    int cursorX = 0;
    int cursorY = 0;
    // Given back by a replay: the cursor above stands for the system cursor, which belongs to whoever
    // watches.
    bool replayed = false;
};

// Keyboard and mouse, polled once per frame. "Pressed" and "clicked" answer true once per press: to the first
// question asked while the key is held, and again only after a frame in which the key was seen up.
class cInput
{
public:
    cInput();

    // Reads the devices and the cursor now.
    static sPolledInput Poll();

    void Update() { Update(Poll()); }
    void Update(const sPolledInput& polled);

    bool IsKeyDown(uint8_t key) const;
    bool IsKeyPressed(uint8_t key);
    bool IsMouseButtonDown(int button) const;
    bool IsMouseButtonClicked(int button);
    // Axis 0 x, 1 y, 2 wheel; any other axis gives 0.
    int GetMouseDelta(int axis) const;
    // Cursor position in virtual units, rounded, not clamped.
    void GetMousePosition(int& x, int& y) const;
    void SetMouseExclusive(bool captured, bool exclusive);

private:
    void ClearState();
    static void SystemCursorPosition(int& x, int& y);

    uint8_t keys[plat::kKeyCount] = {};
    plat::sMouseState mouseState;
    uint8_t keyArmed[plat::kKeyCount];
    uint8_t buttonArmed[plat::kMouseButtonCount];
    int polledCursorX = 0;
    int polledCursorY = 0;
    bool cursorReplayed = false;
    bool captured = false;
    bool exclusive = false;
};

extern cInput* g_input;
