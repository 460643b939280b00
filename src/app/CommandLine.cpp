/*
 * Turns the program's arguments into one sCommandLine, read left to right, and holds the text
 * --help prints. Parsing stops at the first --help, --version or fault. Help and version return at
 * once and ignore whatever follows them. A fault returns a fresh result with only the action and
 * the error set, dropping any choices already read.
 */
#include "app/CommandLine.h"

#include <string_view>

sCommandLine ParseCommandLine(int argc, const char* const* argv)
{
    sCommandLine result;
    // Builds a new value rather than changing result, so an Error never carries a half-filled
    // display mode or file name.
    auto fail = [](std::string error)
    {
        sCommandLine failed;
        failed.action = sCommandLine::eAction::Error;
        failed.error = std::move(error);
        return failed;
    };
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        // Tested in turn with the other arguments, so "--bogus --help" fails on --bogus while
        // "--help --bogus" answers with the help.
        if (argument == "--help" || argument == "-h")
        {
            result.action = sCommandLine::eAction::Help;
            return result;
        }
        if (argument == "--version")
        {
            result.action = sCommandLine::eAction::Version;
            return result;
        }
        if (argument == "--windowed" || argument == "--fullscreen")
        {
            const bool fullScreen = argument == "--fullscreen";
            // Silently taking the last of two contradicting choices would hide a wrong launcher entry.
            if (result.fullScreen && *result.fullScreen != fullScreen)
            {
                return fail("--windowed and --fullscreen exclude each other");
            }
            // Repeating the same choice, as in --fullscreen --fullscreen, passes the check above
            // and simply sets it again.
            result.fullScreen = fullScreen;
            continue;
        }
        if (argument == "--record" || argument == "--replay")
        {
            // Refers to whichever of the two fields this option fills, so the checks below serve
            // both options.
            std::string& file = argument == "--record" ? result.recordFile : result.replayFile;
            // A following option is a forgotten file name; a file whose name starts with '-' is given as
            // ./-name.
            if (i + 1 >= argc || argv[i + 1][0] == '-' || argv[i + 1][0] == '\0')
            {
                return fail(std::string(argument) + " needs a file name");
            }
            if (!file.empty())
            {
                return fail(std::string(argument) + " is given twice");
            }
            // The pre-increment consumes the file name, so the loop does not read it again as an
            // argument.
            file = argv[++i];
            // Checked after storing, so the second of the two options fails, whichever order they
            // come in.
            if (!result.recordFile.empty() && !result.replayFile.empty())
            {
                return fail("--record and --replay exclude each other");
            }
            continue;
        }
        // A lone "-" also lands here as an unknown option; any other word is rejected below, since
        // no plain arguments are taken.
        if (argument.starts_with("-"))
        {
            return fail("unknown option '" + std::string(argument) + "'");
        }
        return fail("unexpected argument '" + std::string(argument) + "'");
    }
    // With no arguments, the default Play action and empty fields are returned.
    return result;
}

const char* UsageText()
{
    return "Usage: aerovinta [--windowed | --fullscreen] [--record FILE | --replay FILE]\n"
           "       aerovinta --help | --version\n"
           "Aerovinta, a casual air-traffic-control game.\n"
           "\n"
           "  --windowed       play in a window this time; the saved setting stays as it is\n"
           "  --fullscreen     play full-screen this time; the saved setting stays as it is\n"
           "  --record FILE    write this game into FILE: the random seed, the save file it starts from, "
           "and\n"
           "                   every frame's time step, keys, mouse and typed characters\n"
           "  --replay FILE    play a recorded game back exactly, then quit; it saves into replay/ in the "
           "save\n"
           "                   folder, never over your progress (SDL_VIDEODRIVER=dummy plays it without a "
           "window)\n"
           "  -h, --help       show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "Game files are read from the executable's folder, else from ../share/aerovinta beside it.\n"
           "Progress and settings are saved in Aerovinta/gamedata.dat under $APPDATA when set, else under\n"
           "$XDG_DATA_HOME, else under ~/.local/share; F12 saves a screenshot into screenshots/ there.\n";
}
