#pragma once

#include <functional>

// The game's turns with the browser it runs in: the page gets its turn between frames, and work that would
// run on threads elsewhere runs then.
namespace plat
{
// Hands control back to the browser until it next draws the page (input, audio and drawing happen meanwhile),
// then runs the background passes.
void WaitForBrowserFrame();

// Work that would run on a thread elsewhere runs between frames here: `pass` is called once after every frame
// until RemoveBetweenFrames with the same id.
int AddBetweenFrames(std::function<void()> pass);
void RemoveBetweenFrames(int id);
} // namespace plat
