#pragma once

// One of the two application modes (the menu and the game); the main loop drives the active one.
class IApplication
{
public:
    virtual ~IApplication() = default;
    // Advances the mode by the frame's time step (read from the timer).
    virtual void Update() = 0;
    // Draws the mode's frame in virtual coordinates.
    virtual void Render() = 0;
    // Reads the input and reacts; called first of the three each frame.
    virtual void HandleInput() = 0;
    // A typed character (the low 8 bits of its code).
    virtual void OnChar(char c) = 0;
    // Release and re-create device resources the mode owns itself, around a device reset.
    virtual void OnDeviceLost() = 0;
    virtual void OnDeviceReset() = 0;
};

class cMenu;
class cGame;

// The mode that receives input, update and render calls. Assigned only by the game when a level starts and
// by the in-game screens that return to the menu.
extern IApplication* g_activeMode;
extern cMenu* g_menu;
extern cGame* g_game;
