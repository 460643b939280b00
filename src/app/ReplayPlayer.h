#pragma once

#include "core/Replay.h"

// Plays a recording back: the game reads the recorded values instead of the clock, the devices and the
// window. The game saves into a folder of its own, so watching a replay never changes the player's progress.
// When the game asks for something other than what the recording holds next, the replay stops and the game
// quits.
class cReplayPlayer : public IReplay
{
public:
    // Reads and checks the whole recording, so a damaged file is refused before the game starts.
    bool Open(const std::string& path, const std::string& gameVersion, std::string& error) override;

    unsigned Seed(unsigned live) override;
    std::string SaveFolder(const std::string& live) override { return live + "\\replay"; }
    void PrepareSaveFile(const std::string& saveFolder) override;
    bool Message(plat::sMessage& message, bool live) override;
    double TimerStep(double live) override;
    void Input(sPolledInput& input) override;
    // A file that differs from the recording's ends the replay with a line naming it.
    void DataFileRead(const std::string& name, uint64_t digest) override;
    void StateCheck(uint64_t state) override;
    std::string Finish() override;

private:
    // The next record if it is of the kind asked for; otherwise the replay fails.
    bool Next(eReplayRecord kind, sReplayRecord& record);
    void Fail(const std::string& reason);
    void FailWith(const std::string& line);
    bool Over() const { return stopped || !failure.empty(); }

    cReplayReader reader;
    std::string path;
    std::string failure;
    // Whoever watches closed the window.
    bool stopped = false;
    unsigned seed = 0;
    // State checks so far: the first follows start-up, the others each frame.
    uint64_t frames = 0;
};
