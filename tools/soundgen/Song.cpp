#include "Song.h"

#include <cmath>
#include <stdexcept>

namespace soundgen
{
cSong::cSong(double bpm, int beatsPerBar_, int bars, double tailSeconds)
    : secondsPerBeat(60.0 / bpm), beatsPerBar(beatsPerBar_)
{
    const double framesPerBeat = kSampleRate * secondsPerBeat;
    if (std::fabs(framesPerBeat - std::round(framesPerBeat)) > 1e-9)
        throw std::invalid_argument("tempo without a whole number of frames per beat");
    loopFrames = size_t(std::llround(framesPerBeat)) * size_t(beatsPerBar) * size_t(bars);
    const size_t total = loopFrames + FrameAt(tailSeconds);
    dry = cAudioBuffer(total);
    send = cAudioBuffer(total);
    echo = cAudioBuffer(total);
}

cVoiceOut cSong::Voice(float gain, float pan, float reverbSend, float echoSend)
{
    return cVoiceOut(dry, gain, pan, &send, reverbSend, &echo, echoSend);
}

cAudioBuffer cSong::Finish(const sReverbSettings& room, float reverbLevel, double echoBeats,
                           float echoFeedback, float peak, float knee)
{
    const cAudioBuffer echoes = Echo(echo, Seconds(echoBeats), echoFeedback);
    dry.Mix(echoes, 1.0f);
    send.Mix(echoes, 0.5f);
    dry.Mix(Reverberate(send, room), reverbLevel);
    dry.BlockDc();
    // The last second of the tail fades out so that the fold leaves no step where the render was cut off.
    dry.FadeOut(FrameAt(1.0));
    // Everything up to here is linear and time-invariant, so folding gives exactly the endless repetition;
    // the mastering after it works sample by sample and keeps the seam intact.
    dry.FoldIntoLoop(loopFrames);
    dry.Master(peak, knee);
    return dry;
}
} // namespace soundgen
