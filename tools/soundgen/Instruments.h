#pragma once

#include "Dsp.h"

#include <cstdint>

// Voices of the synthesiser. Each renders one note into `out` from `start` (seconds); `hz` is the pitch,
// `length` how long the note is held (seconds), `velocity` 0 … 1. Tails ring past `length` as the timbre
// allows; whatever would fall past the end of the buffer is dropped.
namespace soundgen
{
// FM electric piano: a 1:1 pair whose brightness fades, plus a short high "tine".
void ElectricPiano(const cVoiceOut& out, double start, float hz, float length, float velocity);
// Warm pad: two detuned soft saws per side, slow attack and release, low-passed.
void Pad(const cVoiceOut& out, double start, float hz, float length, float velocity, float attack = 0.8f);
// Karplus–Strong plucked string with a sine underneath for weight; `brightness` 0 … 1.
void Pluck(const cVoiceOut& out, double start, float hz, float length, float velocity, float brightness);
// Soft chime with slightly stretched partials.
void Bell(const cVoiceOut& out, double start, float hz, float length, float velocity);
// Marimba-like bar (partials 1, 4, 10); `tremolo` > 0 turns it into a vibraphone.
void Mallet(const cVoiceOut& out, double start, float hz, float length, float velocity, float tremolo = 0.0f);
// Breathy flute-like lead with delayed vibrato.
void Flute(const cVoiceOut& out, double start, float hz, float length, float velocity, uint32_t seed);
// FM brass for fanfares: the brightness swells in with the attack.
void Brass(const cVoiceOut& out, double start, float hz, float length, float velocity);

// Light percussion; `seed` makes each noise hit a little different and keeps the result reproducible.
void Kick(const cVoiceOut& out, double start, float velocity);
void Timpani(const cVoiceOut& out, double start, float hz, float velocity, uint32_t seed);
void HiHat(const cVoiceOut& out, double start, float velocity, bool open, uint32_t seed);
void Snap(const cVoiceOut& out, double start, float velocity, uint32_t seed);
void Shaker(const cVoiceOut& out, double start, float velocity, uint32_t seed);
} // namespace soundgen
