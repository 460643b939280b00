#pragma once

#include "AudioBuffer.h"

// The four music loops (44,100 Hz stereo, seamless when repeated).
namespace soundgen
{
cAudioBuffer MenuMusic(); // calm and airy: pads, an electric-piano arpeggio and a flute, 72 s
cAudioBuffer GameMusic(); // focused light groove: plucked bass, soft drums, comping and mallets, 96 s
cAudioBuffer WinMusic();  // bright brass fanfare settling into a shimmering pad, 12 s
cAudioBuffer LoseMusic(); // soft descending electric piano over a minor cadence, about 14 s
} // namespace soundgen
