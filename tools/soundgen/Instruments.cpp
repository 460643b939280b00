/*
 * Implements the synthesiser voices. Each voice turns its start time into a frame with FrameAt,
 * limits the frame count with Span so nothing goes past the buffer, and hands each sample,
 * computed from t = i · kDt, to out.Write. Tonal voices use FM sines, wavetables, detuned
 * oscillators or a Karplus–Strong loop, while percussion shapes seeded noise through filters. Bell
 * and Mallet share Partials, and HiHat, Snap and Shaker share FilteredNoise. Oscillators, filters
 * and noise generators are created for each note, so no state carries from one note to the next.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen
{
namespace
{
// Seconds per frame.
constexpr float kDt = 1.0f / kSampleRate;

// Number of frames of a note from `first` that still fit in the buffer.
size_t Span(const cVoiceOut& out, size_t first, float seconds)
{
    // A note starting past the end yields 0 frames, which also keeps Frames() - first from
    // wrapping around as unsigned.
    if (first >= out.Frames())
        return 0;
    return std::min(out.Frames() - first, FrameAt(seconds));
}

// Decaying sum of partials: ratio to the fundamental, amplitude, decay time constant as a share of `decay`.
struct sPartial
{
    float ratio, amplitude, decayShare;
};

// The tail is the held length, capped at five decay constants, plus a 0.3 s release. For example,
// a Bell with length 0.4 and decay 1.1 gives min(0.4, 5.5) + 0.3 = 0.7 s.
void Partials(const cVoiceOut& out, double start, float hz, float length, float velocity, float decay,
              const std::vector<sPartial>& partials, float tremolo)
{
    const size_t first = FrameAt(start);
    const float release = 0.3f;
    const float tail = std::min(length, 5.0f * decay) + release;
    const size_t n = Span(out, first, tail);
    for (const sPartial& p : partials)
    {
        const float f = hz * p.ratio;
        // Partials above 0.45 of the sample rate are skipped, since they would fold back below
        // Nyquist.
        if (f > 0.45f * kSampleRate)
            continue;
        sEnvelope env{0.002f, decay * p.decayShare, 0.0f, tail - release, release};
        for (size_t i = 0; i < n; ++i)
        {
            const float t = float(i) * kDt;
            float s = p.amplitude * velocity * env.At(t) * Sine(double(f) * t);
            // The 5.5 Hz tremolo dips the level by up to 30% of `tremolo`.
            if (tremolo > 0.0f)
                s *= 1.0f - 0.3f * tremolo * (0.5f + 0.5f * Sine(5.5 * t));
            out.Write(first + i, s);
        }
    }
}
} // namespace

void ElectricPiano(const cVoiceOut& out, double start, float hz, float length, float velocity)
{
    const size_t first = FrameAt(start);
    // Low notes ring longer, as on the real instrument.
    const float decay = 1.6f * std::pow(261.6f / hz, 0.35f);
    const sEnvelope env{0.002f, decay, 0.0f, length, 0.25f};
    const size_t n = Span(out, first, env.End());
    // The tine sits high above the note; on high notes it moves down an octave so it never folds back.
    const double tineRatio = hz * 14.0f < 16000.0f ? 14.0 : (hz * 7.0f < 16000.0f ? 7.0 : 0.0);
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        // The FM index falls from 1.4 to 0.3 (times velocity) with a 0.45 s time constant.
        // 0.159155 is 1/2π, turning a radian index into the cycle units that Sine takes.
        const float index = velocity * (1.1f * std::exp(-t / 0.45f) + 0.3f);
        const double phase = double(hz) * t;
        const float body = Sine(phase + index * 0.159155f * Sine(phase));
        const float tine = 0.12f * velocity * std::exp(-t / 0.04f) * Sine(phase * tineRatio);
        out.Write(first + i, velocity * env.At(t) * (body + tine));
    }
}

void Pad(const cVoiceOut& out, double start, float hz, float length, float velocity, float attack)
{
    // Twelve harmonics at 1/k with an extra exp(-k/8) roll-off; the table is built once, on first
    // use.
    static const cWavetable softSaw = []
    {
        std::vector<float> h;
        for (int k = 1; k <= 12; ++k)
            h.push_back(std::exp(-float(k) / 8.0f) / float(k));
        return cWavetable(h);
    }();
    const size_t first = FrameAt(start);
    const sEnvelope env{attack, 1.0f, 1.0f, length, 1.4f};
    const size_t n = Span(out, first, env.End());
    const cVoiceOut leftOut = out.Spread(-0.7f);
    const cVoiceOut rightOut = out.Spread(0.7f);
    cOnePole leftTone(std::min(hz * 8.0f, 4500.0f));
    cOnePole rightTone(std::min(hz * 8.0f, 4500.0f));
    // Each side beats its own pair of detuned oscillators, which makes the pad wide and slowly moving.
    const double step[4] = {hz * (1.0 - 0.0042) / kSampleRate, hz * (1.0 + 0.0017) / kSampleRate,
                            hz * (1.0 + 0.0042) / kSampleRate, hz * (1.0 - 0.0017) / kSampleRate};
    double phase[4] = {0.0, 0.17, 0.31, 0.17};
    for (size_t i = 0; i < n; ++i)
    {
        const float level = 0.25f * velocity * env.At(float(i) * kDt);
        leftOut.Write(first + i, level * leftTone.Low(softSaw.At(phase[0]) + softSaw.At(phase[1])));
        rightOut.Write(first + i, level * rightTone.Low(softSaw.At(phase[2]) + softSaw.At(phase[3])));
        for (int k = 0; k < 4; ++k)
        {
            phase[k] += step[k];
            // Every step is far below 1, so one subtraction keeps each phase in [0, 1).
            phase[k] -= phase[k] >= 1.0 ? 1.0 : 0.0;
        }
    }
}

void Pluck(const cVoiceOut& out, double start, float hz, float length, float velocity, float brightness)
{
    const size_t first = FrameAt(start);
    const float release = 0.08f;
    const size_t n = Span(out, first, length + release);
    if (n == 0)
        return;
    // The two-point average adds half a sample of delay; the interpolated tap supplies the rest of the
    // period.
    const float period = float(kSampleRate) / hz - 0.5f;
    const size_t whole = size_t(period);
    const float frac = period - float(whole);
    std::vector<float> y(n, 0.0f);
    // Seeding from the pitch gives equal notes the same excitation.
    cNoise noise(uint32_t(hz * 1000.0f));
    cOnePole excite(200.0f + brightness * 4000.0f);
    cOnePole tone(600.0f + brightness * 2500.0f);
    const float feedback = 0.996f;
    float lastTap = 0.0f;
    for (size_t i = 0; i < n; ++i)
    {
        // The excitation is one period of low-passed noise, and `brightness` raises its cutoff.
        const float input = i < whole ? excite.Low(noise.Next()) : 0.0f;
        float tap = 0.0f;
        // The interpolated tap reads y[i − whole − 1], so it starts only once that index exists.
        if (i >= whole + 1)
            tap = (1.0f - frac) * y[i - whole] + frac * y[i - whole - 1];
        // Averaging the tap with the previous one is the loop's low-pass, and 0.996 sets how fast
        // the string dies.
        y[i] = input + feedback * 0.5f * (tap + lastTap);
        lastTap = tap;
    }
    // Sustain 1 makes the decay stage inert, so the envelope only shapes the 3 ms onset and the
    // release; the string's own decay comes from the loop.
    const sEnvelope env{0.003f, 100.0f, 1.0f, length, release};
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        const float sub = 0.6f * std::exp(-t / 0.5f) * Sine(double(hz) * t);
        out.Write(first + i, velocity * env.At(t) * tone.Low(1.6f * y[i] + sub));
    }
}

void Bell(const cVoiceOut& out, double start, float hz, float length, float velocity)
{
    Partials(out, start, hz, length, velocity, 1.1f,
             {{1.0f, 1.0f, 1.0f},
              {2.0f, 0.3f, 0.6f},
              {3.01f, 0.1f, 0.4f},
              {4.2f, 0.14f, 0.22f},
              {5.43f, 0.06f, 0.12f}},
             0.0f);
}

void Mallet(const cVoiceOut& out, double start, float hz, float length, float velocity, float tremolo)
{
    // The longer 1.2 decay applies only when tremolo is on.
    Partials(out, start, hz, length, velocity, tremolo > 0.0f ? 1.2f : 0.5f,
             {{1.0f, 1.0f, 1.0f}, {4.0f, 0.22f, 0.25f}, {10.0f, 0.05f, 0.06f}}, tremolo);
}

void Flute(const cVoiceOut& out, double start, float hz, float length, float velocity, uint32_t seed)
{
    static const cWavetable flute({1.0f, 0.22f, 0.08f, 0.03f});
    const size_t first = FrameAt(start);
    const sEnvelope env{0.07f, 0.5f, 0.8f, length, 0.3f};
    const size_t n = Span(out, first, env.End());
    cNoise noise(seed);
    cSvf breath(hz * 2.0f, 2.0f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        // Vibrato depth ramps from 0 at 0.25 s to 0.3% at 0.65 s. Phase is accumulated rather than
        // computed as hz · t because the frequency varies.
        const float vibratoDepth = 0.003f * std::clamp((t - 0.25f) / 0.4f, 0.0f, 1.0f);
        phase += double(hz) * (1.0 + vibratoDepth * Sine(5.0 * t)) * kDt;
        breath.Process(noise.Next());
        const float e = env.At(t);
        out.Write(first + i, velocity * e * (flute.At(phase) + 0.12f * breath.band));
    }
}

void Brass(const cVoiceOut& out, double start, float hz, float length, float velocity)
{
    const size_t first = FrameAt(start);
    const sEnvelope env{0.03f, 0.3f, 0.7f, length, 0.25f};
    const size_t n = Span(out, first, env.End());
    // Two copies, detuned by ±0.17% and panned ±0.3, each with its own filter.
    for (int voice = 0; voice < 2; ++voice)
    {
        const cVoiceOut voiceOut = out.Spread(voice == 0 ? -0.3f : 0.3f);
        const double f = hz * (voice == 0 ? 0.9983f : 1.0017f);
        cOnePole tone(3500.0f);
        for (size_t i = 0; i < n; ++i)
        {
            const float t = float(i) * kDt;
            // The index rises with a 50 ms time constant, and its peak sinks towards 60% over
            // about 0.3 s.
            const float index =
                2.4f * velocity * (1.0f - std::exp(-t / 0.05f)) * (0.6f + 0.4f * std::exp(-t / 0.3f));
            const double phase = f * t;
            const float s = Sine(phase + index * 0.159155f * Sine(phase));
            voiceOut.Write(first + i, 0.5f * velocity * env.At(t) * tone.Low(s));
        }
    }
}

void Kick(const cVoiceOut& out, double start, float velocity)
{
    const size_t first = FrameAt(start);
    const size_t n = Span(out, first, 0.45f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        // Pitch sweeps from 125 Hz down to 45 Hz with a 30 ms time constant, so the phase must be
        // accumulated.
        phase += (45.0 + 80.0 * std::exp(-t / 0.03f)) * kDt;
        const float attack = std::min(1.0f, t / 0.001f);
        // Ramps to zero over the last 50 ms of the fixed 0.45 s, so the cut makes no click.
        const float fade = std::min(1.0f, (0.45f - t) / 0.05f);
        out.Write(first + i, velocity * attack * fade * std::exp(-t / 0.16f) * Sine(phase));
    }
}

void Timpani(const cVoiceOut& out, double start, float hz, float velocity, uint32_t seed)
{
    const size_t first = FrameAt(start);
    const size_t n = Span(out, first, 2.0f);
    cNoise noise(seed);
    cOnePole thud(400.0f);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        // Starts 6% sharp and settles within a few tens of milliseconds.
        phase += hz * (1.0 + 0.06 * std::exp(-t / 0.05f)) * kDt;
        const float fade = std::min(1.0f, (2.0f - t) / 0.2f);
        const float body = std::exp(-t / 0.6f) * (Sine(phase) + 0.3f * Sine(phase * 1.5));
        const float hit = std::exp(-t / 0.02f) * thud.Low(noise.Next());
        out.Write(first + i, velocity * fade * std::min(1.0f, t / 0.002f) * (body + 0.8f * hit));
    }
}

namespace
{
void FilteredNoise(const cVoiceOut& out, double start, float velocity, uint32_t seed, float hz, float q,
                   bool highPass, float attack, float decay)
{
    const size_t first = FrameAt(start);
    // The sound lasts attack plus five decay constants; for example, a closed hat is 0.0005 + 5 ×
    // 0.022 = 0.1105 s.
    const float length = attack + 5.0f * decay;
    const size_t n = Span(out, first, length);
    cNoise noise(seed);
    cSvf filter(hz, q);
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        filter.Process(noise.Next());
        // A quarter-sine rise over `attack`, then an exponential fall, while `end` reaches 0
        // exactly at `length` over the last half decay.
        const float rise = t < attack ? std::sin(0.5f * kPi * t / attack) : 1.0f;
        const float fall = t < attack ? 1.0f : std::exp(-(t - attack) / decay);
        const float end = std::min(1.0f, (length - t) / (0.5f * decay));
        out.Write(first + i, velocity * rise * fall * end * (highPass ? filter.high : filter.band));
    }
}
} // namespace

void HiHat(const cVoiceOut& out, double start, float velocity, bool open, uint32_t seed)
{
    FilteredNoise(out, start, velocity, seed, 7500.0f, 0.8f, true, 0.0005f, open ? 0.11f : 0.022f);
}

void Snap(const cVoiceOut& out, double start, float velocity, uint32_t seed)
{
    FilteredNoise(out, start, velocity, seed, 1900.0f, 1.1f, false, 0.001f, 0.05f);
    // On top of the band-passed noise, Snap adds a 185 Hz sine body that decays in about 25 ms.
    const size_t first = FrameAt(start);
    const size_t n = Span(out, first, 0.15f);
    for (size_t i = 0; i < n; ++i)
    {
        const float t = float(i) * kDt;
        out.Write(first + i, 0.35f * velocity * std::exp(-t / 0.025f) * Sine(185.0 * t));
    }
}

void Shaker(const cVoiceOut& out, double start, float velocity, uint32_t seed)
{
    FilteredNoise(out, start, velocity, seed, 6000.0f, 1.0f, false, 0.012f, 0.035f);
}
} // namespace soundgen
