#include "Effects.h"

#include "Dsp.h"
#include "Instruments.h"
#include "Reverb.h"

#include <algorithm>
#include <cmath>

namespace soundgen
{
namespace
{
constexpr float kDt = 1.0f / kSampleRate;

// A dry bus and a reverb send of one effect.
struct sEffectMix
{
    explicit sEffectMix(double seconds) : dry(FrameAt(seconds)), send(FrameAt(seconds)) {}
    cVoiceOut Voice(float gain, float pan, float sendLevel)
    {
        return cVoiceOut(dry, gain, pan, &send, sendLevel);
    }
    cAudioBuffer Finish(const sReverbSettings& room, float peak)
    {
        dry.Mix(Reverberate(send, room), 1.0f);
        dry.BlockDc();
        dry.FadeOut(FrameAt(0.03));
        dry.Master(peak);
        return dry;
    }
    cAudioBuffer dry;
    cAudioBuffer send;
};

// Short noise burst through a band-pass whose centre glides from `fromHz` to `toHz`.
void NoiseSweep(const cVoiceOut& out, double start, float length, float fromHz, float toHz, float q,
                float attack, float decay, uint32_t seed)
{
    const size_t first = FrameAt(start);
    const size_t n = FrameAt(length);
    cNoise noise(seed);
    cSvf filter(fromHz, q);
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        if (i % 32 == 0)
            filter.Set(fromHz * std::pow(toHz / fromHz, t / length), q);
        filter.Process(noise.Next());
        const float rise = t < attack ? t / attack : 1.0f;
        const float end = std::min(1.0f, (length - t) / 0.02f);
        out.Write(first + i, rise * end * std::exp(-std::max(0.0f, t - attack) / decay) * filter.band);
    }
}

// Metallic ping with inharmonic partials.
void Ping(const cVoiceOut& out, double start, float hz, float decay)
{
    const size_t first = FrameAt(start);
    const size_t n = FrameAt(5.0 * decay);
    const float ratios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    const float amps[] = {1.0f, 0.6f, 0.35f, 0.2f};
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        float s = 0.0f;
        for (int p = 0; p < 4; ++p)
            s += amps[p] * std::exp(-t * (1.0f + p) / decay) * Sine(double(hz * ratios[p]) * t);
        out.Write(first + i, std::min({1.0f, t / 0.001f, (5.0f * decay - t) / decay}) * s);
    }
}
} // namespace

cAudioBuffer MenuMove()
{
    sEffectMix mix(0.09);
    const cVoiceOut out = mix.Voice(1.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < mix.dry.Frames(); ++i)
    {
        const float t = float(i) * kDt;
        const float attack = std::min(1.0f, t / 0.0015f);
        const float s =
            std::exp(-t / 0.012f) * Sine(2350.0 * t) + 0.6f * std::exp(-t / 0.02f) * Sine(1175.0 * t);
        out.Write(i, attack * s);
    }
    return mix.Finish({}, 0.2f);
}

cAudioBuffer MenuSelect()
{
    sEffectMix mix(0.45);
    ElectricPiano(mix.Voice(0.8f, 0.0f, 0.15f), 0.0, NoteHz(88), 0.05f, 0.9f);  // E6
    ElectricPiano(mix.Voice(1.0f, 0.0f, 0.15f), 0.055, NoteHz(93), 0.1f, 1.0f); // A6
    NoiseSweep(mix.Voice(0.35f, 0.0f, 0.0f), 0.0, 0.02f, 4000.0f, 2500.0f, 1.5f, 0.0005f, 0.004f, 11);
    return mix.Finish({0.3f, 0.5f, 0.01f}, 0.45f);
}

cAudioBuffer MessageBox()
{
    sEffectMix mix(1.9);
    Bell(mix.Voice(0.8f, -0.15f, 0.35f), 0.0, NoteHz(79), 0.6f, 0.8f); // G5
    Bell(mix.Voice(1.0f, 0.15f, 0.35f), 0.14, NoteHz(84), 0.8f, 1.0f); // C6
    return mix.Finish({0.55f, 0.5f, 0.02f}, 0.5f);
}

cAudioBuffer NewPlane()
{
    sEffectMix mix(2.8);
    // Classic two-tone announcement chime, a major third down, with a soft octave below for body.
    const float notes[] = {81.0f, 77.0f}; // A5, F5
    for (int k = 0; k < 2; ++k)
    {
        const double start = 0.42 * k;
        Mallet(mix.Voice(1.0f, k == 0 ? -0.1f : 0.1f, 0.4f), start, NoteHz(notes[k]), 1.2f, 1.0f, 0.6f);
        Mallet(mix.Voice(0.35f, 0.0f, 0.4f), start, NoteHz(notes[k] - 12.0f), 1.2f, 1.0f, 0.6f);
    }
    return mix.Finish({0.7f, 0.5f, 0.03f}, 0.55f);
}

cAudioBuffer PlaneLanded()
{
    sEffectMix mix(2.0);
    // Tyres touching down: a quick falling chirp over a low rumble.
    NoiseSweep(mix.Voice(0.8f, -0.2f, 0.2f), 0.0, 0.35f, 2600.0f, 900.0f, 2.5f, 0.01f, 0.09f, 21);
    NoiseSweep(mix.Voice(0.9f, 0.1f, 0.1f), 0.02, 0.6f, 300.0f, 120.0f, 0.7f, 0.03f, 0.15f, 22);
    // Then the reward: a rising major arpeggio.
    const float notes[] = {84.0f, 88.0f, 91.0f, 96.0f}; // C6 E6 G6 C7
    for (int k = 0; k < 4; ++k)
        Bell(mix.Voice(0.5f + 0.1f * k, -0.3f + 0.2f * k, 0.35f), 0.12 + 0.07 * k, NoteHz(notes[k]), 0.4f,
             0.7f + 0.1f * k);
    return mix.Finish({0.6f, 0.5f, 0.02f}, 0.55f);
}

cAudioBuffer PlaneCrash()
{
    sEffectMix mix(3.6);
    const cVoiceOut centre = mix.Voice(1.0f, 0.0f, 0.3f);
    cNoise noise(31);
    cOnePole rumbleA(1800.0f);
    cOnePole rumbleB(1800.0f);
    double phase = 0.0;
    for (size_t i = 0; i < FrameAt(2.8); ++i)
    {
        const float t = float(i) * kDt;
        // The boom: a falling sine thump and a noise burst that darkens as it fades.
        phase += (28.0 + 45.0 * std::exp(-t / 0.25f)) * kDt;
        const float thump = std::exp(-t / 0.7f) * Sine(phase);
        if (i % 64 == 0)
        {
            const float cutoff = 180.0f + 1600.0f * std::exp(-t / 0.35f);
            rumbleA.SetCutoff(cutoff);
            rumbleB.SetCutoff(cutoff);
        }
        const float burst = rumbleB.Low(rumbleA.Low(noise.Next())) * std::exp(-t / 0.55f) * 2.2f;
        const float attack = std::min(1.0f, t / 0.004f);
        const float end = std::min(1.0f, (2.8f - t) / 0.3f);
        centre.Write(i, attack * end * (0.9f * thump + burst));
    }
    // Debris: scattered small impacts, dense at first, thinning out.
    cNoise scatter(32);
    for (uint32_t k = 0; k < 46; ++k)
    {
        const float u = scatter.Unit();
        const double when = 0.06 + 2.0 * u * u;
        const float pan = scatter.Next() * 0.8f;
        const float level = 0.35f * std::exp(-float(when) / 0.9f) * (0.4f + 0.6f * scatter.Unit());
        const float centreHz = 700.0f + 2800.0f * scatter.Unit();
        NoiseSweep(mix.Voice(level, pan, 0.4f), when, 0.12f, centreHz, centreHz * 0.8f, 3.0f, 0.001f,
                   0.012f + 0.025f * scatter.Unit(), 100 + k);
        if (k % 9 == 0)
            Ping(mix.Voice(0.25f * level, pan, 0.5f), when, 500.0f + 900.0f * scatter.Unit(), 0.09f);
    }
    cAudioBuffer result = mix.Finish({0.75f, 0.7f, 0.02f}, 0.85f);
    // Muffle the whole thing: a crash heard from the tower, not a speaker-tearing blast.
    cOnePole muffleLeft(4500.0f), muffleRight(4500.0f);
    for (size_t i = 0; i < result.Frames(); ++i)
    {
        result.left[i] = muffleLeft.Low(result.left[i]);
        result.right[i] = muffleRight.Low(result.right[i]);
    }
    result.Master(0.85f);
    return result;
}

cAudioBuffer FuelOut()
{
    const float length = 2.6f;
    sEffectMix mix(length + 0.8);
    cNoise dice(41);
    // The cylinders fire ever more slowly and miss ever more often, until the engine stops.
    double t = 0.0;
    uint32_t pop = 0;
    while (t < length)
    {
        const float progress = float(t / length);
        const float rate = 26.0f - 19.0f * progress;
        const float missChance = 0.05f + 0.75f * progress * progress;
        if (dice.Unit() >= missChance)
        {
            const float level = (1.0f - 0.55f * progress) * (0.7f + 0.3f * dice.Unit());
            const cVoiceOut out = mix.Voice(level, 0.25f * dice.Next(), 0.15f);
            const float hz = 85.0f + 25.0f * dice.Unit();
            const size_t first = FrameAt(t);
            cNoise grit(1000 + pop);
            cSvf body(700.0f, 0.8f);
            for (size_t i = 0; i < FrameAt(0.15); ++i)
            {
                const float s = float(i) * kDt;
                const float shape = std::min({1.0f, s / 0.002f, (0.15f - s) / 0.03f}) * std::exp(-s / 0.028f);
                body.Process(grit.Next());
                out.Write(first + i, shape * (Sine(double(hz) * s) + 1.6f * body.low));
            }
            ++pop;
        }
        t += (1.0 + 0.15 * dice.Next()) / rate;
    }
    // The propeller winding down underneath.
    const cVoiceOut whir = mix.Voice(0.18f, 0.0f, 0.1f);
    double phase = 0.0;
    const size_t n = FrameAt(length + 0.5);
    for (size_t i = 0; i < n; ++i)
    {
        const float s = float(i) * kDt;
        phase += (70.0 * std::exp(-s / 1.3f)) * kDt;
        const float fade = std::max(0.0f, 1.0f - s / (length + 0.5f));
        whir.Write(i, fade * (Sine(phase) + 0.4f * Sine(2.0 * phase)));
    }
    return mix.Finish({0.4f, 0.6f, 0.01f}, 0.7f);
}

cAudioBuffer Summary()
{
    sEffectMix mix(0.95);
    const float notes[] = {79.0f, 84.0f, 88.0f, 91.0f}; // G5 C6 E6 G6
    for (int k = 0; k < 4; ++k)
        Bell(mix.Voice(0.45f + 0.1f * k, -0.2f + 0.13f * k, 0.3f), 0.035 * k, NoteHz(notes[k]), 0.15f, 0.9f);
    // The "ching": a bright metallic shimmer on top.
    Ping(mix.Voice(0.22f, 0.2f, 0.4f), 0.12, 2900.0f, 0.12f);
    NoiseSweep(mix.Voice(0.25f, 0.25f, 0.3f), 0.12, 0.2f, 9000.0f, 7000.0f, 1.2f, 0.002f, 0.04f, 51);
    return mix.Finish({0.45f, 0.4f, 0.01f}, 0.5f);
}

cAudioBuffer Action()
{
    // Hi-lo two-tone in a perfect fourth. Each tone lasts a quarter second and both frequencies are multiples
    // of 4 Hz, so every tone holds whole cycles: the phase, and the loop, close exactly.
    const double toneLength = 0.25;
    const float tones[] = {880.0f, 660.0f};
    static const cWavetable horn({1.0f, 0.18f, 0.3f, 0.05f, 0.12f, 0.0f, 0.05f});
    cAudioBuffer audio(FrameAt(4 * toneLength));
    const cVoiceOut out(audio, 1.0f, 0.0f);
    double phase = 0.0;
    for (size_t i = 0; i < audio.Frames(); ++i)
    {
        const double t = double(i) / kSampleRate;
        const int tone = int(t / toneLength) % 2;
        // A soft dip at each change articulates the two tones without a hard edge.
        const double sinceChange = std::fmod(t, toneLength);
        const double fromEdge = std::min(sinceChange, toneLength - sinceChange);
        const float dip = fromEdge < 0.02 ? float(0.55 + 0.45 * std::sin(0.5 * kPi * fromEdge / 0.02)) : 1.0f;
        out.Write(i, dip * horn.At(phase));
        phase += double(tones[tone]) / kSampleRate;
    }
    // The alarm takes over from the music at the music volume: a little louder than the music, not a blast.
    audio.Master(0.3f);
    return audio;
}
} // namespace soundgen
