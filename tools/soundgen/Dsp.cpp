/*
 * Implements the out-of-line parts of the synthesiser's building blocks: note-to-frequency
 * conversion, wavetable construction and the shared sine table, the envelope curve, the
 * state-variable filter's coefficients and update, equal-power pan gains, and seconds-to-frame
 * conversion.
 */
#include "Dsp.h"

#include <algorithm>

namespace soundgen
{
float NoteHz(float note)
{
    // Twelve notes per octave around A4; e.g. 81 → 880 Hz, 57 → 220 Hz.
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// kSize + 1 samples: the extra one at phase 1.0 lets At interpolate on the last segment without
// wrapping. The sum is not normalised, so amplitudes adding up past 1 can exceed ±1.
cWavetable::cWavetable(const std::vector<float>& harmonics) : samples(kSize + 1, 0.0f)
{
    for (size_t i = 0; i <= kSize; ++i)
    {
        const double phase = double(i) / kSize;
        double sum = 0.0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            sum += harmonics[h] * std::sin(2.0 * 3.14159265358979 * double(h + 1) * phase);
        samples[i] = float(sum);
    }
}

float Sine(double phase)
{
    // Built once, on the first call.
    static const cWavetable table({1.0f});
    return table.At(phase);
}

float sEnvelope::Held(float t) const
{
    if (t < attack)
    {
        // Squared sine rises from 0 to 1 with zero slope at both ends.
        const float s = std::sin(0.5f * kPi * t / attack);
        return s * s;
    }
    if (sustain >= 1.0f)
        return 1.0f;
    // With sustain 0 and decay 0.3, the level 0.3 s after the attack is e^-1 ≈ 0.37.
    return sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
}

float sEnvelope::At(float t) const
{
    if (t < 0.0f || t >= End())
        return 0.0f;
    if (t < gate)
        return Held(t);
    // Release starts from the level held at the gate, even mid-attack, and falls quadratically to
    // zero at End().
    const float r = 1.0f - (t - gate) / release;
    return Held(gate) * r * r;
}

void cSvf::Set(float cutoffHz, float q)
{
    // Cutoff capped at 0.45 × 44100 = 19845 Hz, keeping the tangent finite; k is the damping, e.g.
    // q 0.5 gives k 2.
    g = std::tan(kPi * std::min(cutoffHz, 0.45f * kSampleRate) / kSampleRate);
    k = 1.0f / q;
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

void cSvf::Process(float x)
{
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    low = v2;
    band = v1;
    high = x - k * v1 - v2;
}

cVoiceOut::cVoiceOut(cAudioBuffer& dry_, float gain_, float pan_, cAudioBuffer* send_, float sendLevel_,
                     cAudioBuffer* echo_, float echoLevel_)
    : dry(dry_), send(send_), echo(echo_), gain(gain_), pan(pan_), sendLevel(sendLevel_),
      echoLevel(echoLevel_)
{
    // Pan -1 gives angle 0 (left only), 0 gives π/4, 1 gives π/2; the √2 factor makes both centre
    // gains exactly 1.
    const float angle = 0.25f * kPi * (std::clamp(pan, -1.0f, 1.0f) + 1.0f);
    const float l = std::cos(angle) * 1.41421356f;
    const float r = std::sin(angle) * 1.41421356f;
    gainLeft = gain * l;
    gainRight = gain * r;
    sendLeft = gain * sendLevel * l;
    sendRight = gain * sendLevel * r;
    echoLeft = gain * echoLevel * l;
    echoRight = gain * echoLevel * r;
}

cVoiceOut cVoiceOut::Spread(float offset) const
{
    // Runs the constructor again, so a pan pushed past ±1 is clamped to the edge.
    return cVoiceOut(dry, gain, pan + offset, send, sendLevel, echo, echoLevel);
}

size_t FrameAt(double seconds)
{
    // Zero or negative times give frame 0; e.g. 0.09 s → 3969 frames.
    return seconds <= 0.0 ? 0 : size_t(std::llround(seconds * kSampleRate));
}
} // namespace soundgen
