#pragma once

#include "data/DataFileWatch.h"
#include "data/ReplayFile.h"
#include "input/Input.h"
#include "platform/Messages.h"

#include <string>

// A recording of a game, made or played back. Each operation takes what the game is about to use, read live,
// and returns what it uses: a recorder keeps the live value and writes it down, a player replaces it with the
// recorded one, so a played-back game sees exactly what the recorded one saw. The data files the game reads
// and the state it reaches after every frame are written down too, and a player holds the game to them.
class IReplay : public IDataFileWatch
{
public:
    virtual ~IReplay() = default;

    // Opens the recording's file before the game starts; false with a one-line reason.
    virtual bool Open(const std::string& path, const std::string& gameVersion, std::string& error) = 0;

    virtual unsigned Seed(unsigned live) = 0;
    // The folder the game saves into.
    virtual std::string SaveFolder(const std::string& live) = 0;
    // Before the save file is loaded: the recorder keeps the one found, the player puts the recorded one
    // back.
    virtual void PrepareSaveFile(const std::string& saveFolder) = 0;
    // The next message, if any. `live` says whether `message` holds one from the platform.
    virtual bool Message(plat::sMessage& message, bool live) = 0;
    virtual double TimerStep(double live) = 0;
    virtual void Input(sPolledInput& input) = 0;
    // After start-up and after every frame: a digest of the game's state.
    virtual void StateCheck(uint64_t state) = 0;
    // After shut-down: empty when all went well, else one line saying what went wrong.
    virtual std::string Finish() = 0;
};

// The replay of this run, or none.
extern IReplay* g_replay;

// What a recording holds after a frame: the game's state and the seed it was started with, so that a
// recording whose seed was changed fails from its first frame on.
uint64_t SeededStateCheck(unsigned seed, uint64_t state);

// Between the polled input and a replay's record of it.
sReplayInput ToReplayInput(const sPolledInput& polled);
sPolledInput FromReplayInput(const sReplayInput& input);
