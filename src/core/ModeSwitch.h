#pragma once

#include "core/Application.h"

#include <functional>

// The one way the active mode changes. Only ActivateMode assigns the active-mode pointer after start-up.

// Makes the mode the active one and starts its music at once; no music leaves the music as it is.
void ActivateMode(IApplication* mode, const char* music = nullptr);

// A change of mode as the player sees it: the picture fades to black over a second while the music fades out,
// the work runs (it prepares the new mode's screen and activates a mode), then picture and music fade back
// in.
void SwitchModeThroughBlack(const std::function<void()>& work);
