#pragma once

#include <cstdint>

// A digest of what the game has made of its input so far: the mode in play, the menu's screens and choices,
// the level with its weather, airplanes and scores, and everything the save file would hold. Runs fed the
// same seed, data and input have the same digest after every frame; replays hold the game to it.
uint64_t GameStateDigest();
