#pragma once

#include <optional>
#include <string>

// The save folder path, "<base>\Aerovinta"; the profile store builds its file name from it.
extern std::string g_saveFolder;

// Start-up in its fixed order. False when the window or the device cannot be created (exit code 1).
// fullScreen, when given, overrides the player's saved display setting for this run without changing it.
bool StartUp(std::optional<bool> fullScreen = std::nullopt);

// One pass of the main loop: one waiting message, or one frame when none waits. False once the quit message
// has been retrieved; exitCode then holds its code.
bool RunMainLoopPass(int& exitCode);

// One frame: timer, input, the active mode's input, update and render, the cursor, the device states. F12
// saves the frame as drawn by the mode, without the cursor, into screenshots/ in the save folder.
void RunFrame();

// The two halves of a frame. Advancing alone plays the game exactly as the full frame does, without the cost
// of drawing: long scripted flights use it.
void AdvanceFrame();
void DrawFrame();

// Deletes the singletons in their order.
void ShutDown();

class IReplay;

// The whole program: start-up, the main loop, shut-down. Returns the exit code. A replay, when given, records
// the run or plays it back; the caller finishes it afterwards.
int RunGame(std::optional<bool> fullScreen = std::nullopt, IReplay* replay = nullptr);
