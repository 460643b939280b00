#pragma once

#include <cstdint>

namespace plat
{
// The game's key code for a platform scan code; 0 for keys the game has no code for.
uint8_t TranslateScancode(int scancode);
} // namespace plat
