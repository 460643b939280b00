/*
 * Builds the menu loop as three passes over the eight-bar chord table. Every bar gets pads, bass
 * plucks and an electric-piano arpeggio, and the third pass adds bell sparkles. A flute plays the
 * theme over the second pass and the answer over the third. Every part writes into the one cSong
 * through Voice outputs placed by beat. Finish then adds echo and reverb, folds the 7 s tail back
 * into the loop and masters it. At 80 beats per minute and four beats a bar, the 24 bars last 72
 * s.
 */
#include "Instruments.h"
#include "Song.h"
#include "Tracks.h"

#include <cstdint>

namespace soundgen
{
namespace
{
// D major, eight bars, ending on a suspended dominant that leans back into the first bar.
const std::vector<sChord> kProgression = {
    {38, {54, 57, 61, 64}}, // Dmaj9
    {35, {54, 57, 61, 62}}, // Bm9
    {43, {54, 57, 59, 62}}, // Gmaj9
    {45, {55, 59, 62, 64}}, // A9sus4
    {38, {54, 57, 61, 64}}, // Dmaj9
    {42, {52, 57, 61, 66}}, // F#m7
    {40, {55, 59, 62, 66}}, // Em9
    {45, {55, 59, 62, 64}}, // A9sus4
};

// Entries are start beat, MIDI note and length in beats. The last note starts at 28 and lasts 4,
// so the part ends exactly at beat 32, the end of its eight bars.
const std::vector<sNote> kTheme = {
    {0, 78, 2},  {2, 76, 1},  {3, 74, 1},  {4, 73, 1.5},  {5.5, 74, 0.5},  {6, 71, 2},
    {8, 74, 1},  {9, 76, 1},  {10, 78, 1}, {11, 81, 1},   {12, 79, 3},     {15, 76, 1},
    {16, 78, 2}, {18, 81, 1}, {19, 78, 1}, {20, 76, 1.5}, {21.5, 73, 0.5}, {22, 73, 2},
    {24, 71, 1}, {25, 74, 1}, {26, 76, 1}, {27, 79, 1},   {28, 76, 4},
};

// Same layout as the theme; its last note, 30 plus 2, also ends on beat 32.
const std::vector<sNote> kAnswer = {
    {0, 81, 1.5},  {1.5, 78, 0.5},  {2, 76, 2},  {4, 74, 1},  {5, 73, 1},  {6, 74, 1},
    {7, 76, 1},    {8, 71, 2},      {10, 74, 2}, {12, 76, 2}, {14, 74, 1}, {15, 76, 1},
    {16, 78, 1.5}, {17.5, 76, 0.5}, {18, 78, 1}, {19, 81, 1}, {20, 85, 2}, {22, 81, 2},
    {24, 83, 1.5}, {25.5, 81, 0.5}, {26, 79, 2}, {28, 76, 2}, {30, 74, 2},
};

// Three passes of eight bars give the 24 bars handed to cSong as the loop length.
constexpr int kCycles = 3;
constexpr int kBarsPerCycle = 8;

// Only the chord tables decide the pitches; the bar number only places the notes in time.
void Harmony(cSong& song, int bar, const sChord& chord)
{
    // Start of the bar in beats: bar 9 at four beats a bar starts on beat 36.
    const double barStart = bar * song.BeatsPerBar();
    // Pads overlap into the next bar so the chords melt into each other.
    for (int note : chord.voicing)
        Pad(song.Voice(0.2f, 0.0f, 0.55f), song.Seconds(barStart), NoteHz(float(note)),
            float(song.Seconds(song.BeatsPerBar() + 0.3)), 1.0f, 1.2f);
    // Air: two chord tones two octaves up, very soft, drowned in the room.
    for (size_t k : {size_t(1), size_t(3)})
        Pad(song.Voice(0.06f, 0.0f, 0.9f), song.Seconds(barStart), NoteHz(float(chord.voicing[k] + 24)),
            float(song.Seconds(song.BeatsPerBar())), 1.0f, 1.5f);
    // The low bass pluck rings for 2.6 beats, so it still sounds when the octave-up pluck enters
    // on beat 2.5.
    Pluck(song.Voice(0.42f, 0.0f, 0.2f), song.Seconds(barStart), NoteHz(float(chord.bass)),
          float(song.Seconds(2.6)), 0.9f, 0.15f);
    Pluck(song.Voice(0.22f, 0.1f, 0.3f), song.Seconds(barStart + 2.5), NoteHz(float(chord.bass + 12)),
          float(song.Seconds(1.3)), 0.7f, 0.2f);
}

// Plays eight eighth notes (0.5 beat apart) that fill the four-beat bar. `seed` is taken by
// reference and bumped, so each bar's humanising noise starts from a new seed and the caller's
// seed keeps advancing over all 24 bars.
void Arpeggio(cSong& song, int bar, const sChord& chord, uint32_t& seed)
{
    // Indices into the four-note voicing, rising and falling: 0 1 2 3 2 1 2 3.
    static const int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 3};
    static const float kAccent[] = {0.6f, 0.4f, 0.48f, 0.42f, 0.52f, 0.38f, 0.46f, 0.4f};
    cNoise humanise(seed++);
    for (int step = 0; step < 8; ++step)
    {
        const double beat = bar * song.BeatsPerBar() + 0.5 * step;
        // One octave (12 semitones) above the pad voicing.
        const int note = chord.voicing[size_t(kOrder[step])] + 12;
        // The fixed accent pattern, scaled by 0.9 plus a tenth of the noise value, so the steps
        // differ a little from bar to bar.
        const float velocity = kAccent[step] * (0.9f + 0.1f * humanise.Next());
        // Steps alternate between pan +0.35 and −0.35, and each sends 0.18 to the echo.
        ElectricPiano(song.Voice(0.36f, step % 2 ? 0.35f : -0.35f, 0.4f, 0.18f), song.Seconds(beat),
                      NoteHz(float(note)), float(song.Seconds(0.9)), velocity);
    }
}

// `seed` is a copy and is bumped per note, so each flute note gets its own seed without touching
// the caller's value.
void Melody(cSong& song, int firstBar, const std::vector<sNote>& notes, uint32_t seed)
{
    // The part's beats are relative to its first bar: bar 8 puts its beat 0 at song beat 32.
    const double offset = firstBar * song.BeatsPerBar();
    for (const sNote& n : notes)
        Flute(song.Voice(0.3f, 0.1f, 0.4f, 0.12f), song.Seconds(offset + n.beat), NoteHz(float(n.note)),
              float(song.Seconds(n.beats) - 0.04), 0.9f, seed++);
}

// Even bars ring on the downbeat, panned left. Odd bars ring at beat 1.5, panned right. The pitch
// is two octaves above the top voicing note.
void Sparkle(cSong& song, int bar, const sChord& chord)
{
    const double beat = bar * song.BeatsPerBar() + (bar % 2 ? 1.5 : 0.0);
    Bell(song.Voice(0.16f, bar % 2 ? 0.5f : -0.5f, 0.7f, 0.2f), song.Seconds(beat),
         NoteHz(float(chord.voicing.back() + 24)), 0.5f, 0.8f);
}
} // namespace

cAudioBuffer MenuMusic()
{
    // At 80 bpm a beat is 0.75 s, which is 33,075 frames at 44,100 Hz. That is a whole number, so
    // cSong's frame check passes.
    cSong song(80.0, 4, kCycles * kBarsPerCycle, 7.0);
    // Shared by every Arpeggio call, so the humanising differs in all 24 bars.
    uint32_t seed = 100;
    for (int cycle = 0; cycle < kCycles; ++cycle)
        for (int i = 0; i < kBarsPerCycle; ++i)
        {
            const int bar = cycle * kBarsPerCycle + i;
            // The chord comes from the bar's position in its pass, so each pass repeats the same
            // progression.
            const sChord& chord = kProgression[size_t(i)];
            Harmony(song, bar, chord);
            Arpeggio(song, bar, chord, seed);
            // Cycle index 2 is the third and last pass.
            if (cycle == 2)
                Sparkle(song, bar, chord);
        }
    // The theme starts in bar 8, the second pass, and the answer in bar 16, the third.
    Melody(song, kBarsPerCycle, kTheme, 200);
    Melody(song, 2 * kBarsPerCycle, kAnswer, 300);
    // Room size 0.85, damping 0.5 and 30 ms pre-delay, reverb level 1. Echoes come every 1.5 beats
    // with feedback 0.4, and the master peak is 0.7 with the default knee.
    return song.Finish({0.85f, 0.5f, 0.03f}, 1.0f, 1.5, 0.4f, 0.7f);
}
} // namespace soundgen
