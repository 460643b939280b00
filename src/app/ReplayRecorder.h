#pragma once

#include "core/Replay.h"

#include <cstdio>
#include <memory>

// Writes down everything the game reads from outside itself while it is played, as it is read.
class cReplayRecorder : public IReplay
{
public:
    // Creates the file now, so a file that cannot be written is reported before the game starts.
    bool Open(const std::string& path, const std::string& gameVersion, std::string& error) override;

    unsigned Seed(unsigned live) override;
    std::string SaveFolder(const std::string& live) override { return live; }
    void PrepareSaveFile(const std::string& saveFolder) override;
    bool Message(plat::sMessage& message, bool live) override;
    double TimerStep(double live) override;
    void Input(sPolledInput& input) override;
    void DataFileRead(const std::string& name, uint64_t digest) override;
    void StateCheck(uint64_t state) override;
    std::string Finish() override;

private:
    void Write(const sReplayRecord& record);
    void Flush();
    void WriteFailed();

    struct sCloser
    {
        void operator()(FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<FILE, sCloser> file;
    std::unique_ptr<cReplayWriter> writer;
    std::string path;
    std::string failure;
    unsigned seed = 0;
};
