#include "Instruments.h"
#include "Song.h"
#include "Tracks.h"

namespace soundgen
{
cAudioBuffer WinMusic()
{
    // C major at 120 bpm: two bars of fanfare, then four bars of shimmering pad that thin out, so the
    // repeat of the fanfare follows a quiet tail.
    cSong song(120.0, 4, 6, 6.0);
    auto brass = [&](double beat, int note, double beats, float velocity, float pan)
    {
        Brass(song.Voice(0.3f, pan, 0.35f), song.Seconds(beat), NoteHz(float(note)),
              float(song.Seconds(beats)), velocity);
    };

    // Pickup triplet and the leap to the fifth.
    brass(0.0, 67, 0.3, 0.75f, -0.1f);
    brass(1.0 / 3.0, 72, 0.3, 0.8f, 0.0f);
    brass(2.0 / 3.0, 76, 0.3, 0.85f, 0.1f);
    brass(1.0, 79, 0.9, 0.95f, 0.0f);
    // Tonic, subdominant, dominant, tonic.
    const struct
    {
        double beat, beats;
        std::vector<int> notes;
        int bass;
    } kChords[] = {{2, 1.8, {64, 67, 72, 76}, 36},
                   {4, 0.9, {65, 69, 72, 77}, 41},
                   {5, 0.9, {67, 71, 74, 79}, 43},
                   {6, 2.6, {64, 67, 72, 79}, 36}};
    for (const auto& chord : kChords)
    {
        // Lower voices a little left, upper ones a little right, like a brass section on a stage.
        for (size_t k = 0; k < chord.notes.size(); ++k)
            brass(chord.beat, chord.notes[k], chord.beats, 0.8f, -0.3f + 0.2f * float(k));
        Pluck(song.Voice(0.5f, 0.0f, 0.2f), song.Seconds(chord.beat), NoteHz(float(chord.bass)),
              float(song.Seconds(chord.beats)), 1.0f, 0.35f);
    }
    Timpani(song.Voice(0.45f, 0.0f, 0.4f), song.Seconds(2), NoteHz(36), 1.0f, 7);
    Timpani(song.Voice(0.4f, 0.0f, 0.4f), song.Seconds(6), NoteHz(36), 0.9f, 8);
    // Sparkle over the last chord.
    const int sparkle[] = {84, 88, 91, 96, 100};
    for (int k = 0; k < 5; ++k)
        Bell(song.Voice(0.16f, -0.5f + 0.25f * float(k), 0.6f, 0.3f), song.Seconds(6.0 + 0.25 * k),
             NoteHz(float(sparkle[k])), 0.4f, 0.9f);
    // The glow: a Cmaj9 pad and a lazy descending electric piano that fade away.
    for (int note : {48, 55, 64, 71, 74})
        Pad(song.Voice(0.16f, 0.0f, 0.6f), song.Seconds(6), NoteHz(float(note)), float(song.Seconds(11)),
            1.0f, 1.5f);
    const int glow[] = {88, 86, 83, 79, 76, 74, 72};
    for (int k = 0; k < 7; ++k)
        ElectricPiano(song.Voice(0.22f, k % 2 ? 0.4f : -0.4f, 0.5f, 0.3f), song.Seconds(9.0 + 1.5 * k),
                      NoteHz(float(glow[k])), float(song.Seconds(1.4)), 0.6f - 0.06f * float(k));
    return song.Finish({0.8f, 0.5f, 0.025f}, 1.0f, 0.75, 0.3f, 0.7f);
}

cAudioBuffer LoseMusic()
{
    // A minor at 70 bpm: three falling phrases, then the last step down to the tonic and a long soft tail.
    cSong song(70.0, 4, 4, 7.0);
    const struct
    {
        std::vector<int> pad;
        int bass;
    } kBars[] = {{{52, 57, 60}, 45}, {{53, 57, 60}, 41}, {{53, 57, 62}, 38}, {{52, 56, 59}, 40}};
    for (int bar = 0; bar < 4; ++bar)
    {
        const double start = song.Seconds(4.0 * bar);
        for (int note : kBars[bar].pad)
            Pad(song.Voice(0.14f, 0.0f, 0.6f), start, NoteHz(float(note)),
                float(song.Seconds(bar == 3 ? 2.0 : 4.2)), 0.8f, 0.6f);
        Pluck(song.Voice(0.35f, 0.0f, 0.3f), start, NoteHz(float(kBars[bar].bass)),
              float(song.Seconds(bar == 3 ? 2.0 : 3.8)), 0.8f, 0.1f);
    }
    // The cadence resolves on A minor halfway through the last bar and lets it fade.
    for (int note : {45, 52, 57, 60})
        Pad(song.Voice(0.14f, 0.0f, 0.6f), song.Seconds(14), NoteHz(float(note)), float(song.Seconds(0.5)),
            0.8f, 0.6f);
    const sNote kLine[] = {{0, 76, 1}, {1, 74, 1}, {2, 72, 2},  {4, 69, 1},  {5, 67, 1},  {6, 65, 2},
                           {8, 65, 1}, {9, 64, 1}, {10, 62, 2}, {12, 60, 1}, {13, 59, 1}, {14, 57, 2}};
    for (const sNote& n : kLine)
        ElectricPiano(song.Voice(0.4f, -0.15f, 0.45f, 0.15f), song.Seconds(n.beat), NoteHz(float(n.note)),
                      float(song.Seconds(n.beats)), n.beat >= 12 ? 0.5f : 0.65f);
    Bell(song.Voice(0.08f, 0.3f, 0.7f), song.Seconds(14), NoteHz(81), 1.0f, 0.7f);
    return song.Finish({0.85f, 0.6f, 0.03f}, 1.0f, 1.0, 0.3f, 0.6f);
}
} // namespace soundgen
