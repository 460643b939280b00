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
    float gain = 1.0f;
    std::vector<SoundNotification> notifications;
};

// Linear gain of a level in hundredths of a decibel.
float LevelToGain(int32_t level);

// Adds `frames` stereo frames of the voice, at its gain, to `mix` (interleaved left, right) and moves its
// cursor, signalling the notifications it passes.
void MixVoice(SoundVoice& voice, float* mix, size_t frames);
} // namespace plat
