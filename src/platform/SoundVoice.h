#pragma once

#include "platform/SoundBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Mixer state of one sound buffer; guarded by its device's lock.
namespace plat
{
// Sample memory, shared by a buffer and its duplicates.
struct SoundSamples
{
    std::vector<uint8_t> bytes;
    // Held from Lock to Unlock, so that two writers (or a writer and a reader) never overlap.
    std::mutex access;
};

struct SoundVoice
{
    SoundFormat format;
    std::shared_ptr<SoundSamples> samples;
    uint32_t frameCount = 0;
    // Play cursor and step per output frame, in source frames with 32 fraction bits.
    uint64_t position = 0;
    uint64_t step = 0;
    bool playing = false;
    bool looping = false;
    int32_t level = kSoundLevelMax;
    // The gain heard now moves to the gain of the level in steps of one output frame, so that a volume set
    // once per game frame comes out as a ramp, not as a stair with a click at each step.
    float gain = 1.0f;
    float targetGain = 1.0f;
    float gainStep = 0.0f;
    uint32_t rampFrames = 0;
    std::vector<SoundNotification> notifications;
};

// Linear gain of a level in hundredths of a decibel.
float LevelToGain(int32_t level);

// A playing voice ramps to the new gain; a silent one takes it at once.
void SetVoiceGain(SoundVoice& voice, float gain);
// Ends a ramp where it was heading (the voice stopped).
void SettleVoiceGain(SoundVoice& voice);

// Adds `frames` stereo frames of the voice, at its gain, to `mix` (interleaved left, right) and moves its
// cursor, signalling the notifications it passes.
void MixVoice(SoundVoice& voice, float* mix, size_t frames);
} // namespace plat
