#pragma once

#include <cstddef>
#include <vector>

namespace soundgen
{
constexpr int kSampleRate = 44100;

// Frames of floating-point stereo audio; every sound and track is mixed in one before it is written.
class cAudioBuffer
{
public:
    explicit cAudioBuffer(size_t frames = 0);

    size_t Frames() const { return left.size(); }
    void Add(size_t frame, float l, float r)
    {
        if (frame < left.size())
        {
            left[frame] += l;
            right[frame] += r;
        }
    }
    // Adds `other` × gain starting at `offset`; what lies past the end is dropped.
    void Mix(const cAudioBuffer& other, float gain, size_t offset = 0);
    // Adds everything past `loopFrames` onto the start (wrapping), then cuts the buffer to `loopFrames`:
    // the result is what an endless repetition sounds like, so the end flows into the start.
    void FoldIntoLoop(size_t loopFrames);
    // Removes DC and sub-audio rumble (one-pole high-pass at about 20 Hz).
    void BlockDc();
    float Peak() const;
    float Rms() const;
    void Scale(float gain);
    // Smooth saturation above `knee` (a fraction of full scale) so that rare peaks do not dictate the level.
    void SoftLimit(float knee);
    // Soft limiting above `knee` of the loudest peak, then scaling so that the peak is exactly `peak`.
    void Master(float peak, float knee = 0.8f);
    // Linear fade to zero over the last `frames` frames.
    void FadeOut(size_t frames);

    std::vector<float> left;
    std::vector<float> right;
};
} // namespace soundgen
