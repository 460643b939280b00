#pragma once

#include "platform/InputDevices.h"

#include <cstdint>

// Keyboard and mouse, polled once per frame. "Pressed" and "clicked" answer true once per press: to the first
// question asked while the key is held, and again only after a frame in which the key was seen up.
class cInput
{
public:
    cInput();

    void Update();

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

    uint8_t keys[plat::kKeyCount] = {};
    plat::sMouseState mouseState;
    uint8_t keyArmed[plat::kKeyCount];
    uint8_t buttonArmed[plat::kMouseButtonCount];
    bool captured = false;
    bool exclusive = false;
};

extern cInput* g_input;
