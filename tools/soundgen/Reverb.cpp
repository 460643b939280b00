#include "Reverb.h"

#include "Dsp.h"

#include <array>
#include <vector>

namespace soundgen
{
namespace
{
// A feedback delay line with a one-pole lowpass in its loop. Process returns the sample written
// `line.size()` calls earlier and stores the input plus the filtered, scaled output.
class cComb
{
public:
    explicit cComb(size_t length) : line(length, 0.0f) {}
    float Process(float x, float feedback, float damp)
    {
        const float out = line[pos];
        // With damp 0 the stored value is just the delayed sample. Larger damp keeps more of the
        // previous value, so repeats lose their highs faster.
        store = out * (1.0f - damp) + store * damp;
        line[pos] = x + store * feedback;
        pos = pos + 1 == line.size() ? 0 : pos + 1;
        return out;
    }

private:
    std::vector<float> line;
    size_t pos = 0;
    float store = 0.0f;
};

// The gain is fixed at 0.5. Four of these in series smear the summed comb output into a denser
// tail.
class cAllPass
{
public:
    explicit cAllPass(size_t length) : line(length, 0.0f) {}
    float Process(float x)
    {
        const float delayed = line[pos];
        const float out = delayed - x;
        line[pos] = x + delayed * 0.5f;
        pos = pos + 1 == line.size() ? 0 : pos + 1;
        return out;
    }

private:
    std::vector<float> line;
    size_t pos = 0;
};

// Delay lengths in frames. The shortest, 1116, is about 25 ms at 44,100 Hz.
constexpr std::array<size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllPassLengths = {556, 441, 341, 225};
// Added to every comb and all-pass length on the right side only, so the two sides decorrelate.
constexpr size_t kStereoSpread = 23;

void ReverberateSide(const std::vector<float>& in, std::vector<float>& out, size_t spread,
                     const sReverbSettings& settings, size_t preDelay)
{
    std::vector<cComb> combs;
    std::vector<cAllPass> allPasses;
    combs.reserve(std::size(kCombLengths));
    allPasses.reserve(std::size(kAllPassLengths));
    for (size_t length : kCombLengths)
        combs.emplace_back(length + spread);
    for (size_t length : kAllPassLengths)
        allPasses.emplace_back(length + spread);
    // roomSize 0.85 gives comb feedback 0.938, and damping 0.5 gives a damp of 0.2.
    const float feedback = 0.7f + 0.28f * settings.roomSize;
    const float damp = 0.4f * settings.damping;
    // Output is written `preDelay` frames later than the input it comes from, so the loop stops
    // `preDelay` frames before the end to stay inside the buffer.
    for (size_t i = 0; i + preDelay < out.size(); ++i)
    {
        // Scales the input down before it enters eight combs whose outputs are summed.
        const float x = in[i] * 0.03f;
        float sum = 0.0f;
        for (cComb& comb : combs)
            sum += comb.Process(x, feedback, damp);
        for (cAllPass& allPass : allPasses)
            sum = allPass.Process(sum);
        out[i + preDelay] = sum;
    }
}
} // namespace

cAudioBuffer Reverberate(const cAudioBuffer& input, const sReverbSettings& settings)
{
    // The mono mix is kept in the left channel only; the right channel of `mono` is not read.
    cAudioBuffer mono(input.Frames());
    for (size_t i = 0; i < input.Frames(); ++i)
        mono.left[i] = 0.5f * (input.left[i] + input.right[i]);
    cAudioBuffer wet(input.Frames());
    const size_t preDelay = FrameAt(settings.preDelay);
    // Both sides read the same mono signal, so any stereo width comes from the right side's spread
    // delay lengths.
    ReverberateSide(mono.left, wet.left, 0, settings, preDelay);
    ReverberateSide(mono.left, wet.right, kStereoSpread, settings, preDelay);
    return wet;
}

cAudioBuffer Echo(const cAudioBuffer& input, double delay, float feedback)
{
    cAudioBuffer wet(input.Frames());
    const size_t d = FrameAt(delay);
    // A delay of zero frames returns the silent buffer.
    if (d == 0)
        return wet;
    // Each side keeps its own filter state, since the two lines are filtered independently.
    cOnePole toneLeft(3500.0f);
    cOnePole toneRight(3500.0f);
    // The first repeat comes on the left, each later one on the other side.
    for (size_t i = d; i < input.Frames(); ++i)
    {
        const float in = 0.5f * (input.left[i - d] + input.right[i - d]);
        wet.left[i] = toneLeft.Low(in + feedback * wet.right[i - d]);
        wet.right[i] = toneRight.Low(feedback * wet.left[i - d]);
    }
    return wet;
}
} // namespace soundgen
