/*
 * Renders the looping background track as five eight-bar sections, each pairing a verse or bridge
 * progression with its own set of parts, all written into one cSong. GameMusic walks kForm and,
 * for every bar, calls Drums, Comping and Bass, plus Arpeggio when the section asks for it; the
 * section's tune is then laid over all eight bars in one pass. A single seed counter is passed by
 * reference through Drums and Tune so that every noise hit and flute note gets its own seed. The
 * render is therefore reproducible only while that call order stays the same.
 */
#include "Instruments.h"
#include "Song.h"
#include "Tracks.h"

#include <cstdint>
#include <span>

namespace soundgen
{
namespace
{
// A minor. Verse and bridge progressions, eight bars each; both end on E so every section leads home to Am.
const std::vector<sChord> kVerse = {
    {45, {55, 59, 60, 64}}, // Am9
    {41, {55, 57, 60, 64}}, // Fmaj9
    {48, {55, 57, 62, 64}}, // C6/9
    {43, {55, 59, 62, 64}}, // G6
    {45, {55, 59, 60, 64}}, // Am9
    {41, {55, 57, 60, 64}}, // Fmaj9
    {38, {53, 57, 60, 64}}, // Dm9
    {40, {52, 57, 59, 62}}, // Esus4 (E for its second half)
};
// Like kVerse, this must hold exactly kBarsPerSection chords, because bars index it directly by
// their position in the section.
const std::vector<sChord> kBridge = {
    {41, {53, 57, 60, 64}}, // Fmaj7
    {43, {55, 59, 62, 64}}, // G6
    {40, {52, 55, 59, 62}}, // Em7
    {45, {55, 59, 60, 64}}, // Am9
    {38, {53, 57, 60, 64}}, // Dm9
    {43, {55, 59, 62, 64}}, // G6
    {48, {55, 59, 60, 64}}, // Cmaj7
    {40, {52, 57, 59, 62}}, // Esus4 (E for its second half)
};
// VoicingAt swaps this in for the last bar's own voicing. Arpeggio indexes voicings 0 to 3, so
// this and every chord voicing need at least four notes.
const std::vector<int> kDominant = {52, 56, 59, 62}; // E7, the second half of each section's last bar

// Beats count from the section's first bar, so a tune spans beats 0 to 32 (eight bars of four);
// the last note, at 31 for one beat, ends exactly on the section boundary.
const std::vector<sNote> kVerseTune = {
    {0, 76, 1},      {1.5, 79, 0.5}, {2, 81, 1},      {3, 79, 0.5},    {3.5, 76, 0.5},  {4, 77, 1},
    {5, 76, 0.5},    {5.5, 72, 1.5}, {7, 74, 1},      {8, 76, 1},      {9.5, 79, 0.5},  {10, 74, 1},
    {11, 72, 1},     {12, 71, 1.5},  {13.5, 74, 0.5}, {14, 79, 2},     {16, 76, 1},     {17.5, 79, 0.5},
    {18, 81, 1},     {19, 83, 0.5},  {19.5, 84, 0.5}, {20, 84, 1.5},   {21.5, 81, 0.5}, {22, 79, 1},
    {23, 77, 1},     {24, 76, 1},    {25, 77, 0.5},   {25.5, 76, 0.5}, {26, 74, 2},     {28, 71, 1.5},
    {29.5, 74, 0.5}, {30, 76, 1},    {31, 80, 1},
};
const std::vector<sNote> kBridgeTune = {
    {0, 81, 2},  {2, 79, 1},  {3, 77, 1},    {4, 76, 3},      {7, 74, 1},  {8, 71, 1},  {9, 74, 1},
    {10, 79, 2}, {12, 76, 3}, {15, 72, 1},   {16, 77, 2},     {18, 76, 1}, {19, 74, 1}, {20, 74, 1},
    {21, 71, 1}, {22, 76, 2}, {24, 79, 1.5}, {25.5, 76, 0.5}, {26, 71, 2}, {28, 74, 2}, {30, 71, 2},
};

// Which parts play in each eight-bar section.
struct sSection
{
    // Must never be null; GameMusic and VoicingAt dereference it for every bar.
    const std::vector<sChord>* chords;
    // Null means the section has no melody, and GameMusic then skips Tune.
    const std::vector<sNote>* tune;
    // kick also softens the hi-hats when off, and bellDouble doubles the tune an octave up.
    bool kick, arpeggio, pad, shaker, bellDouble;
};
// Five sections of eight bars each give the 40 bars that GameMusic sizes the song for.
const std::vector<sSection> kForm = {
    {&kVerse, nullptr, true, true, false, false, false},
    {&kVerse, &kVerseTune, true, false, false, false, false},
    {&kBridge, &kBridgeTune, true, false, true, false, false},
    {&kVerse, &kVerseTune, true, false, false, true, true},
    {&kBridge, nullptr, false, true, true, false, false},
};
constexpr int kBarsPerSection = 8;

// `i` is the bar within the section. For example, i = 7 with secondHalf false gives the Esus4
// voicing, and i = 7 with secondHalf true gives kDominant; every other bar ignores secondHalf.
const std::vector<int>& VoicingAt(const sSection& section, int i, bool secondHalf)
{
    return i == kBarsPerSection - 1 && secondHalf ? kDominant : (*section.chords)[size_t(i)].voicing;
}

// `bar` is the absolute bar, used for the alternations across sections, and `i` is the position
// within the section, used for the fill. Each noise hit takes the next seed.
void Drums(cSong& song, int bar, int i, const sSection& section, uint32_t& seed)
{
    const double b = bar * song.BeatsPerBar();
    if (section.kick)
    {
        Kick(song.Voice(0.6f, 0.0f, 0.05f), song.Seconds(b), 0.9f);
        Kick(song.Voice(0.6f, 0.0f, 0.05f), song.Seconds(b + 2), 0.75f);
        // The ghost kick on beat 3.5 comes only in odd bars.
        if (bar % 2)
            Kick(song.Voice(0.6f, 0.0f, 0.05f), song.Seconds(b + 3.5), 0.4f);
        Snap(song.Voice(0.3f, -0.1f, 0.3f), song.Seconds(b + 1), 0.9f, seed++);
        Snap(song.Voice(0.3f, -0.1f, 0.3f), song.Seconds(b + 3), 0.9f, seed++);
        // A small fill announces the next section.
        if (i == kBarsPerSection - 1)
        {
            Snap(song.Voice(0.3f, 0.1f, 0.3f), song.Seconds(b + 3.5), 0.5f, seed++);
            Snap(song.Voice(0.3f, 0.2f, 0.3f), song.Seconds(b + 3.75), 0.7f, seed++);
        }
    }
    // Eight eighth-note hats per bar, with off-beats louder (0.16 against 0.1). The last eighth of
    // every fourth bar (bar % 4 == 3) is open, and sections without kick play the hats at 70%.
    for (int step = 0; step < 8; ++step)
    {
        const bool open = step == 7 && bar % 4 == 3;
        const float velocity = (step % 2 ? 0.16f : 0.1f) * (section.kick ? 1.0f : 0.7f);
        HiHat(song.Voice(1.0f, 0.3f, 0.1f), song.Seconds(b + 0.5 * step), velocity, open, seed++);
    }
    // Sixteenths, with the third sixteenth of each beat accented by a louder voice level.
    if (section.shaker)
        for (int step = 0; step < 16; ++step)
            Shaker(song.Voice(step % 4 == 2 ? 0.14f : 0.08f, -0.4f, 0.15f), song.Seconds(b + 0.25 * step),
                   1.0f, seed++);
}

void Comping(cSong& song, int bar, const sSection& section, int i)
{
    const double b = bar * song.BeatsPerBar();
    struct sStab
    {
        double beat, beats;
        float velocity;
    };
    static const sStab kStabs[] = {{0, 0.9, 0.5f}, {1.5, 0.4, 0.34f}, {2.5, 0.9, 0.44f}};
    // Every fourth bar answers with a busier rhythm so the comping does not drone.
    static const sStab kAnswer[] = {{0, 0.4, 0.45f}, {0.75, 0.6, 0.36f}, {2, 0.4, 0.42f}, {3, 0.9, 0.4f}};
    // Bars 3 and 7 of a section use kAnswer. Any stab starting on beat 2 or later takes the
    // second-half voicing, so on bar 7 the stabs at 2 and 3 play E7.
    for (const sStab& stab : i % 4 == 3 ? std::span<const sStab>(kAnswer) : std::span<const sStab>(kStabs))
        for (int note : VoicingAt(section, i, stab.beat >= 2))
            ElectricPiano(song.Voice(0.14f, -0.2f, 0.25f, 0.15f), song.Seconds(b + stab.beat),
                          NoteHz(float(note)), float(song.Seconds(stab.beats)), stab.velocity);
    // Two half-bar pad chords, each two beats long and an octave above the voicing, so the last
    // bar's second half also moves to E7.
    if (section.pad)
        for (int half = 0; half < 2; ++half)
            for (int note : VoicingAt(section, i, half == 1))
                Pad(song.Voice(0.1f, 0.0f, 0.5f), song.Seconds(b + 2 * half), NoteHz(float(note + 12)),
                    float(song.Seconds(2.0)), 1.0f, 0.5f);
}

// `root` is the bar's chord bass, not the dominant, and intervals are semitones above it.
void Bass(cSong& song, int bar, int i, int root)
{
    struct sHit
    {
        double beat, beats;
        int interval;
        float velocity;
    };
    static const sHit kPattern[] = {{0, 0.9, 0, 1.0f},
                                    {1.5, 0.4, 0, 0.7f},
                                    {2, 0.45, 7, 0.8f},
                                    {2.5, 0.4, 12, 0.7f},
                                    {3.5, 0.4, 0, 0.75f}};
    // On the closing E bar the line walks up through the seventh and the leading tone into A.
    static const sHit kWalk[] = {{0, 0.9, 0, 1.0f},    {1.5, 0.4, 0, 0.7f},  {2, 0.45, 7, 0.8f},
                                 {2.5, 0.4, 10, 0.7f}, {3, 0.45, 12, 0.75f}, {3.5, 0.45, 4, 0.8f}};
    const double b = bar * song.BeatsPerBar();
    // Roots of 46 and above drop an octave, so C (48) plays at 36 while A (45) and E (40) stay as
    // written, keeping the line in one low register.
    for (const sHit& hit :
         i == kBarsPerSection - 1 ? std::span<const sHit>(kWalk) : std::span<const sHit>(kPattern))
        Pluck(song.Voice(0.55f, 0.0f, 0.05f), song.Seconds(b + hit.beat),
              NoteHz(float((root >= 46 ? root - 12 : root) + hit.interval)), float(song.Seconds(hit.beats)),
              hit.velocity, 0.45f);
}

// kOrder picks voicing positions for eight eighth notes, played an octave up and panned
// alternately left and right. Steps 4 to 7 read the second-half voicing, so bar 7 turns to E7
// halfway through.
void Arpeggio(cSong& song, int bar, const sSection& section, int i)
{
    static const int kOrder[] = {0, 1, 2, 3, 1, 2, 3, 2};
    const double b = bar * song.BeatsPerBar();
    for (int step = 0; step < 8; ++step)
    {
        const int note = VoicingAt(section, i, step >= 4)[size_t(kOrder[step])] + 12;
        Pluck(song.Voice(0.16f, step % 2 ? 0.45f : -0.45f, 0.25f, 0.3f), song.Seconds(b + 0.5 * step),
              NoteHz(float(note)), float(song.Seconds(0.45)), step % 4 ? 0.6f : 0.8f, 0.75f);
    }
}

// Called once per section, after its bars, with offsets measured from firstBar.
void Tune(cSong& song, int firstBar, const sSection& section, uint32_t& seed)
{
    const double offset = firstBar * song.BeatsPerBar();
    // The bridge is recognised by pointer identity with kBridge, so a section pointing at a copy
    // of those chords would get the mallet instead of the flute.
    const bool bridge = section.chords == &kBridge;
    for (const sNote& n : *section.tune)
    {
        const double start = song.Seconds(offset + n.beat);
        const float hz = NoteHz(float(n.note));
        const float length = float(song.Seconds(n.beats));
        // Flute notes end 0.03 s early, and each takes the next seed.
        if (bridge)
            Flute(song.Voice(0.22f, 0.15f, 0.35f, 0.12f), start, hz, length - 0.03f, 0.9f, seed++);
        else
            Mallet(song.Voice(0.35f, 0.15f, 0.3f, 0.2f), start, hz, length, 0.9f);
        if (section.bellDouble)
            Bell(song.Voice(0.07f, -0.3f, 0.5f, 0.2f), start, hz * 2.0f, length, 0.8f);
    }
}
} // namespace

cAudioBuffer GameMusic()
{
    // 100 bpm, four beats to the bar, and a length in bars derived from kForm (40).
    cSong song(100.0, 4, int(kForm.size()) * kBarsPerSection, 6.0);
    // A fixed starting seed makes every run produce the same audio.
    uint32_t seed = 1000;
    for (size_t s = 0; s < kForm.size(); ++s)
    {
        const sSection& section = kForm[s];
        const int firstBar = int(s) * kBarsPerSection;
        for (int i = 0; i < kBarsPerSection; ++i)
        {
            const int bar = firstBar + i;
            Drums(song, bar, i, section, seed);
            Comping(song, bar, section, i);
            Bass(song, bar, i, (*section.chords)[size_t(i)].bass);
            if (section.arpeggio)
                Arpeggio(song, bar, section, i);
        }
        // The tune runs after all eight bars, so its flute seeds follow those used by the
        // section's drums.
        if (section.tune)
            Tune(song, firstBar, section, seed);
    }
    return song.Finish({0.6f, 0.55f, 0.02f}, 0.8f, 0.75, 0.35f, 0.7f, 0.55f);
}
} // namespace soundgen
