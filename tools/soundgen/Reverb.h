#pragma once

#include "AudioBuffer.h"

namespace soundgen
{
// Schroeder–Moorer room (eight damped combs and four all-passes per side, the right side's delays spread a
// little for width). Cheap enough to run over minutes of music in a sanitizer build.
struct sReverbSettings
{
    float roomSize = 0.8f;  // 0 … 1, longer tail
    float damping = 0.4f;   // 0 … 1, darker tail
    float preDelay = 0.02f; // seconds before the first reflection
};

// The wet signal of `input`, as long as `input`.
cAudioBuffer Reverberate(const cAudioBuffer& input, const sReverbSettings& settings);

// Ping-pong echo: the wet signal of `input` bouncing between the sides every `delay` seconds, each repeat
// `feedback` times quieter and duller.
cAudioBuffer Echo(const cAudioBuffer& input, double delay, float feedback);
} // namespace soundgen
