#pragma once

#include <cstdint>

// The sound level, in hundredths of a decibel, for a linear volume factor: 0 from 1 up, -10000 at 0 and
// below, otherwise log10(volume) x 2000 truncated toward zero, never below -10000.
int32_t VolumeToLevel(float volume);
