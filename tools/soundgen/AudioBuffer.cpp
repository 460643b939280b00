/*
 * Implements the stereo float buffer's operations: mixing one buffer into another, folding a tail
 * onto a loop start, DC blocking, peak and RMS measurement, gain, soft limiting, mastering and
 * fade-out. Every operation reads or writes left and right at the same index, so both vectors are
 * expected to have the same length, which the constructor sets up and FoldIntoLoop keeps by
 * resizing both. Master chains Peak, Scale and SoftLimit.
 */
#include "AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen
{
cAudioBuffer::cAudioBuffer(size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

void cAudioBuffer::Mix(const cAudioBuffer& other, float gain, size_t offset)
{
    // Stops at whichever buffer ends first; e.g. other has 100 frames, offset 950, this has 1000:
    // only 50 frames are added.
    for (size_t i = 0; i < other.Frames() && offset + i < Frames(); ++i)
    {
        left[offset + i] += other.left[i] * gain;
        right[offset + i] += other.right[i] * gain;
    }
}

void cAudioBuffer::FoldIntoLoop(size_t loopFrames)
{
    if (loopFrames == 0)
        return;
    // With loopFrames 100 and 250 frames, frame 150 lands on 50 and frame 249 on 49; frames past
    // twice the loop wrap more than once. A buffer shorter than the loop skips this and is padded
    // with zeros by the resize.
    for (size_t i = loopFrames; i < Frames(); ++i)
    {
        left[i % loopFrames] += left[i];
        right[i % loopFrames] += right[i];
    }
    left.resize(loopFrames);
    right.resize(loopFrames);
}

void cAudioBuffer::BlockDc()
{
    // Pole of y = x - x[n-1] + r·y[n-1]; at 44100 Hz r is about 0.99715, so a constant input
    // decays to zero.
    const float r = 1.0f - 2.0f * 3.14159265f * 20.0f / kSampleRate;
    for (std::vector<float>* channel : {&left, &right})
    {
        // State starts at zero for each channel so the left history never feeds the right.
        float lastIn = 0.0f;
        float lastOut = 0.0f;
        for (float& x : *channel)
        {
            const float y = x - lastIn + r * lastOut;
            lastIn = x;
            lastOut = y;
            x = y;
        }
    }
}

float cAudioBuffer::Peak() const
{
    float peak = 0.0f;
    for (size_t i = 0; i < Frames(); ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    return peak;
}

float cAudioBuffer::Rms() const
{
    double sum = 0.0;
    for (size_t i = 0; i < Frames(); ++i)
        sum += double(left[i]) * left[i] + double(right[i]) * right[i];
    // Mean square over both channels; an empty buffer gives 0 instead of dividing by zero.
    return Frames() ? float(std::sqrt(sum / (2.0 * Frames()))) : 0.0f;
}

void cAudioBuffer::Scale(float gain)
{
    for (size_t i = 0; i < Frames(); ++i)
    {
        left[i] *= gain;
        right[i] *= gain;
    }
}

void cAudioBuffer::SoftLimit(float knee)
{
    // tanh saturates, so outputs approach but never pass knee + room = 1.0; e.g. knee 0.8 and
    // input 1.0 give 0.8 + 0.2·tanh(1) ≈ 0.952.
    const float room = 1.0f - knee;
    auto limit = [&](float x)
    {
        const float a = std::fabs(x);
        if (a <= knee)
            return x;
        const float over = knee + room * std::tanh((a - knee) / room);
        return x < 0.0f ? -over : over;
    };
    std::transform(left.begin(), left.end(), left.begin(), limit);
    std::transform(right.begin(), right.end(), right.begin(), limit);
}

void cAudioBuffer::Master(float peak, float knee)
{
    const float current = Peak();
    // A silent buffer is left as it is, avoiding a division by zero.
    if (current <= 0.0f)
        return;
    // Bring the loudest peak to full scale first so the limiter's knee sits at a fixed fraction of it.
    Scale(1.0f / current);
    SoftLimit(knee);
    // Limiting left the loudest sample below 1 (about 0.952 with the default knee), so the peak is
    // measured again and scaled exactly to the target.
    Scale(peak / Peak());
}

void cAudioBuffer::FadeOut(size_t frames)
{
    frames = std::min(frames, Frames());
    const size_t start = Frames() - frames;
    for (size_t i = 0; i < frames; ++i)
    {
        // The last frame gets exactly zero; with 4 frames the gains are 0.75, 0.5, 0.25, 0.
        const float g = 1.0f - float(i + 1) / float(frames);
        left[start + i] *= g;
        right[start + i] *= g;
    }
}
} // namespace soundgen
