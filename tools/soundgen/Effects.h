#pragma once

#include "AudioBuffer.h"

// The game's sound effects, each mastered to its own peak level so that they sit well against each other.
namespace soundgen
{
cAudioBuffer MenuMove();    // pointer enters a button: a barely-there tick
cAudioBuffer MenuSelect();  // click: a crisp rising confirm
cAudioBuffer MessageBox();  // a box opens: gentle two-note chime
cAudioBuffer NewPlane();    // an airplane enters: airport announcement ding-dong
cAudioBuffer PlaneLanded(); // touchdown: tyre chirp and a rewarding chime
cAudioBuffer PlaneCrash();  // collision: muffled boom with debris
cAudioBuffer FuelOut();     // fuel exhausted: an engine sputtering to a stop
cAudioBuffer Summary();     // each summary line: a short coin arpeggio
cAudioBuffer Action();      // the looping alarm: exactly one second, a whole number of cycles of everything
} // namespace soundgen
