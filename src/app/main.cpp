#include "app/CommandLine.h"
#include "app/Entry.h"
#include "app/GameFolder.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "platform/Messages.h"
#include "platform/Process.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The recording or the replay the command line asks for, opened before the working folder changes, since its
// file name is relative to the folder the game was started from. False with a reason when the file is unfit.
bool OpenReplay(const sCommandLine& commandLine, std::unique_ptr<IReplay>& replay, std::string& error)
{
    if (!commandLine.recordFile.empty())
    {
        replay = std::make_unique<cReplayRecorder>();
        return replay->Open(commandLine.recordFile, AEROVINTA_VERSION, error);
    }
    if (!commandLine.replayFile.empty())
    {
        replay = std::make_unique<cReplayPlayer>();
        return replay->Open(commandLine.replayFile, AEROVINTA_VERSION, error);
    }
    return true;
}

int Fail(const std::string& error)
{
    std::fprintf(stderr, "aerovinta: %s\n", error.c_str());
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    plat::UseStartingConsole();
    const std::vector<std::string> arguments = plat::CommandLineArguments(argc, argv);
    std::vector<const char*> argumentTexts;
    argumentTexts.reserve(arguments.size());
    for (const std::string& argument : arguments)
    {
        argumentTexts.push_back(argument.c_str());
    }
    const sCommandLine commandLine =
        ParseCommandLine(static_cast<int>(argumentTexts.size()), argumentTexts.data());
    switch (commandLine.action)
    {
    case sCommandLine::eAction::Help:
        std::fputs(UsageText(), stdout);
        return 0;
    case sCommandLine::eAction::Version:
        std::printf("Aerovinta %s\n", AEROVINTA_VERSION);
        return 0;
    case sCommandLine::eAction::Error:
        return Fail(commandLine.error + " (see aerovinta --help)");
    case sCommandLine::eAction::Play:
        break;
    }

    std::unique_ptr<IReplay> replay;
    std::string error;
    if (!OpenReplay(commandLine, replay, error))
    {
        return Fail(error);
    }

    // The game opens data/, textures/ and sound/ relative to its game folder, however it was launched.
    const std::vector<std::string> candidates =
        GameFolderCandidates(plat::ExecutableFolder(arguments.empty() ? std::string() : arguments[0]));
    const std::optional<std::string> gameFolder = FindGameFolder(candidates);
    if (!gameFolder || !plat::ChangeWorkingFolder(*gameFolder))
    {
        plat::ShowErrorMessage(MissingGameFolderMessage(candidates).c_str());
        return 1;
    }
    const int exitCode = RunGame(commandLine.fullScreen, replay.get());
    if (replay)
    {
        if (const std::string failure = replay->Finish(); !failure.empty())
        {
            return Fail(failure);
        }
    }
    return exitCode;
}
