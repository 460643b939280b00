#pragma once

#include "math/Color.h"

// Blocking transition: draws the active mode under a colour that moves from `from` to `to` over `seconds`,
// while the music fades out (musicDirection < 0), in (> 0) or stays (0). No messages, input or updates run
// meanwhile.
void FadeScreen(const cColor& from, const cColor& to, float seconds, float musicDirection);
