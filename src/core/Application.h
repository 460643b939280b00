#pragma once

#include <cstdint>
#include <string>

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

// The menu as the game sees it: the screens a level returns to.
class IMenuMode : public IApplication
{
public:
    virtual void ShowMainMenu() = 0;
    virtual void ShowMap() = 0;
    // Opens the end-of-demo screen once every level that can be opened has been completed.
    virtual void CheckDemoEnd() = 0;
    virtual void ShowFinalWin() = 0;
    // Queues a notice for the player: a message and, below it, the name or words it is about. The menu shows
    // the waiting notices one after the other in a box over its screens.
    virtual void AddNotice(const std::u16string& text, const std::u16string& highlight) = 0;
};

// The game as the menu sees it: where a chosen level starts.
class IGameMode : public IApplication
{
public:
    // The game becomes the active mode. False when the level cannot be flown: the menu has been given a
    // notice naming the level file, and the game is not the active mode.
    virtual bool StartLevel(uint8_t level) = 0;
};

// The mode that receives input, update and render calls. Assigned only by the game when a level starts and
// by the in-game screens that return to the menu.
extern IApplication* g_activeMode;
// The two modes through the narrow views the game and the menu have of each other.
extern IMenuMode* g_menuMode;
extern IGameMode* g_gameMode;

// Every owner of device resources in its fixed order (the modes, textures, sprites, fonts): released before a
// device reset or a display switch, restored after it.
void ReleaseDeviceResources();
void RestoreDeviceResources();
