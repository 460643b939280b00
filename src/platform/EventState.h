#pragma once

#include "platform/InputDevices.h"
#include "platform/Messages.h"

#include <deque>

// State the event pump shares with the window and input services. Internal to the platform layer.
namespace plat
{
struct sEventState
{
    std::deque<sMessage> posted;
    bool focused = false;
    bool minimised = false;
    uint8_t keys[kKeyCount] = {};
    sMouseState mouse;
    // Keys and buttons that went down since the last poll: a tap released before the next frame still reads
    // as down once, so it is never lost between two polls.
    uint8_t keysPressed[kKeyCount] = {};
    uint8_t buttonsPressed[kMouseButtonCount] = {};
    int cursorX = 0;
    int cursorY = 0;
    bool displayRequired = false;
    // The renderer's targets or device were reset under us; textures must be uploaded again.
    bool renderReset = false;
    // The window went to another display, whose refresh rate may differ.
    bool displayChanged = false;
    void* mainWindow = nullptr;
};

sEventState& EventState();

// Turns the screen saver off or on as focus and the display requirement say.
void ApplyScreenSaver();

// Brings the video system up once; false (with a diagnostic) when no window system is available.
bool InitVideo();
} // namespace plat
