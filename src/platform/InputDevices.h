#pragma once

#include <cstdint>

// Keyboard and mouse as polled devices. Polls fail while the main window lacks input focus, so the game reads
// idle input in the background.
namespace plat
{
// Key codes: the keyboard's set-1 scan codes, as the game indexes its 256-byte key state.
enum : uint8_t
{
    DIK_ESCAPE = 0x01,
    DIK_1 = 0x02,
    DIK_2 = 0x03,
    DIK_3 = 0x04,
    DIK_RETURN = 0x1C,
    DIK_SPACE = 0x39,
    DIK_SUBTRACT = 0x4A,
    DIK_ADD = 0x4E,
    DIK_F12 = 0x58,
    DIK_NUMPADENTER = 0x9C,
};

constexpr int kKeyCount = 256;
constexpr int kMouseButtonCount = 8;

struct sMouseState
{
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t wheel = 0;
    uint8_t buttons[kMouseButtonCount] = {};
};

// Fills the 256-byte key state (bit 7 set = held); false when the keyboard is not acquired.
bool PollKeyboard(uint8_t keys[kKeyCount]);

// Fills the buttons (bit 7 set = held) and the motion and wheel accumulated since the last poll; false when
// the mouse is not acquired (motion made meanwhile is never counted).
bool PollMouse(sMouseState& state);

// Exclusive mode hides the system cursor and reports unbounded relative motion.
void SetMouseExclusive(bool exclusive);
} // namespace plat
