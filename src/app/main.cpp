#include "app/CommandLine.h"
#include "app/Entry.h"
#include "app/GameFolder.h"
#include "platform/Messages.h"
#include "platform/Process.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const sCommandLine commandLine = ParseCommandLine(argc, argv);
    switch (commandLine.action)
    {
    case sCommandLine::eAction::Help:
        std::fputs(UsageText(), stdout);
        return 0;
    case sCommandLine::eAction::Version:
        std::printf("Aerovinta %s\n", AEROVINTA_VERSION);
        return 0;
    case sCommandLine::eAction::Error:
        std::fprintf(stderr, "aerovinta: %s (see aerovinta --help)\n", commandLine.error.c_str());
        return 2;
    case sCommandLine::eAction::Play:
        break;
    }

    // The game opens data/, textures/ and sound/ relative to its game folder, however it was launched.
    const std::vector<std::string> candidates = GameFolderCandidates(plat::ExecutableFolder(argv[0]));
    const std::optional<std::string> gameFolder = FindGameFolder(candidates);
    if (!gameFolder || !plat::ChangeWorkingFolder(*gameFolder))
    {
        plat::ShowErrorMessage(MissingGameFolderMessage(candidates).c_str());
        return 1;
    }
    return RunGame(commandLine.fullScreen);
}
