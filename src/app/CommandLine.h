#pragma once

#include <optional>
#include <string>

// What the command line asks of this run.
struct sCommandLine
{
    enum class eAction
    {
        Play,
        Help,
        Version,
        Error,
    };
    eAction action = eAction::Play;
    // Full-screen or windowed for this run only; nothing keeps the player's saved setting.
    std::optional<bool> fullScreen;
    // --record FILE and --replay FILE; at most one of them is given.
    std::string recordFile;
    std::string replayFile;
    // One line naming what was wrong, for eAction::Error.
    std::string error;
};

// Reads the arguments after the program name, left to right; --help and --version answer at once.
sCommandLine ParseCommandLine(int argc, const char* const* argv);

// The text --help prints.
const char* UsageText();
