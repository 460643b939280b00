#pragma once

#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Small building blocks of the synthesiser: oscillators, noise, envelopes and filters.
namespace soundgen
{
constexpr float kPi = 3.14159265358979f;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float note);

// One cycle of a waveform built from harmonic amplitudes, read with linear interpolation.
// Table lookups keep the inner loops cheap: every build renders minutes of music.
class cWavetable
{
public:
    explicit cWavetable(const std::vector<float>& harmonics);
    // `phase` in cycles; any value, only its fractional part counts.
    float At(double phase) const
    {
        const double wrapped = phase - std::floor(phase);
        const double position = wrapped * kSize;
        // A tiny negative phase wraps to exactly 1.0 in double; keep it on the last segment.
        const size_t index = std::min(size_t(position), kSize - 1);
        const float frac = float(position - double(index));
        return samples[index] + (samples[index + 1] - samples[index]) * frac;
    }

private:
    static constexpr size_t kSize = 4096;
    std::vector<float> samples;
};

// sin(2π · phase), phase in cycles.
float Sine(double phase);

// Deterministic white noise in [-1, 1) (xorshift32).
class cNoise
{
public:
    explicit cNoise(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) * (2.0f / 4294967296.0f) - 1.0f;
    }
    // Uniform in [0, 1).
    float Unit() { return 0.5f * (Next() + 1.0f); }

private:
    uint32_t state;
};

// Attack (smooth rise), decay (exponential towards sustain, time constant `decay`), sustain until the gate
// closes, release (smooth fall to exactly zero). Times in seconds.
struct sEnvelope
{
    float attack = 0.005f;
    float decay = 0.3f;
    float sustain = 0.0f;
    float gate = 1.0f;
    float release = 0.2f;

    float End() const { return gate + release; }
    float At(float t) const;

private:
    float Held(float t) const;
};

// One-pole low-pass.
class cOnePole
{
public:
    explicit cOnePole(float cutoffHz = 1000.0f) { SetCutoff(cutoffHz); }
    void SetCutoff(float hz) { a = 1.0f - std::exp(-2.0f * kPi * hz / kSampleRate); }
    float Low(float x) { return y += a * (x - y); }

private:
    float a = 0.0f;
    float y = 0.0f;
};

// Trapezoidal state-variable filter: stable under fast cutoff sweeps.
class cSvf
{
public:
    cSvf(float cutoffHz, float q) { Set(cutoffHz, q); }
    void Set(float cutoffHz, float q);
    void Process(float x);
    float low = 0.0f;
    float band = 0.0f;
    float high = 0.0f;

private:
    float g = 0.0f;
    float k = 1.0f;
    float a1 = 0.0f;
    float a2 = 0.0f;
    float a3 = 0.0f;
    float ic1 = 0.0f;
    float ic2 = 0.0f;
};

// Where a mono voice lands: the dry mix and the effect sends, with an equal-power pan (-1 left … 1 right).
class cVoiceOut
{
public:
    cVoiceOut(cAudioBuffer& dry, float gain, float pan, cAudioBuffer* send = nullptr, float sendLevel = 0.0f,
              cAudioBuffer* echo = nullptr, float echoLevel = 0.0f);
    void Write(size_t frame, float sample) const
    {
        dry.Add(frame, sample * gainLeft, sample * gainRight);
        if (send)
            send->Add(frame, sample * sendLeft, sample * sendRight);
        if (echo)
            echo->Add(frame, sample * echoLeft, sample * echoRight);
    }
    size_t Frames() const { return dry.Frames(); }
    // The same destination with the pan moved by `offset`: wide voices spread their layers around it.
    cVoiceOut Spread(float offset) const;

private:
    cAudioBuffer& dry;
    cAudioBuffer* send;
    cAudioBuffer* echo;
    float gain, pan, sendLevel, echoLevel;
    float gainLeft, gainRight, sendLeft, sendRight, echoLeft, echoRight;
};

// Frame index of a time in seconds.
size_t FrameAt(double seconds);
} // namespace soundgen
