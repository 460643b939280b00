#pragma once

#include "AudioBuffer.h"
#include "Dsp.h"
#include "Reverb.h"

#include <vector>

namespace soundgen
{
// A note of a written part: start and length in beats, pitch as a MIDI note number.
struct sNote
{
    double beat;
    int note;
    double beats;
};

// A chord: the bass note and the voicing played above it (MIDI note numbers).
struct sChord
{
    int bass;
    std::vector<int> voicing;
};

// A piece of music on a beat grid, mixed into a dry bus, a reverb send and an echo send. It is rendered
// longer than its loop so that tails ring out, then folded: the tails land on the start and the loop is
// seamless.
class cSong
{
public:
    // `bpm` must give a whole number of frames per beat so that the loop length is exact.
    cSong(double bpm, int beatsPerBar, int bars, double tailSeconds);

    double Seconds(double beat) const { return beat * secondsPerBeat; }
    double BeatSeconds() const { return secondsPerBeat; }
    int BeatsPerBar() const { return beatsPerBar; }
    cVoiceOut Voice(float gain, float pan, float reverbSend, float echoSend = 0.0f);
    // Adds the effects, folds the tails into the loop and masters to `peak` (limiting above `knee`).
    cAudioBuffer Finish(const sReverbSettings& room, float reverbLevel, double echoBeats, float echoFeedback,
                        float peak, float knee = 0.8f);

private:
    double secondsPerBeat;
    int beatsPerBar;
    size_t loopFrames;
    cAudioBuffer dry, send, echo;
};
} // namespace soundgen
