#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct sChildResult
{
    bool exited = false;        // ended by itself or after the quit signal, not killed at the time limit
    bool quitRequested = false; // it was still running when asked to quit
    int exitCode = -1;
    int signal = 0; // the signal that ended it, if one did
    std::string out;
    std::string err;
};

struct sChildOptions
{
    std::string folder = ".";             // working folder
    std::vector<std::string> environment; // NAME=value, replacing the inherited value of NAME
    // When given, the child is asked to quit (SIGTERM, which a desktop session sends at log-out) once this
    // answers true and `settle` more has passed.
    std::function<bool()> quitWhen;
    std::chrono::milliseconds settle{500};
    std::chrono::seconds limit{60};
};

// Runs a program (command[0] is its path) with its output captured, and waits for it to end.
sChildResult RunChild(const std::vector<std::string>& command, const sChildOptions& options);
