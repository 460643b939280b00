#include "app/CommandLine.h"

#include <string_view>

sCommandLine ParseCommandLine(int argc, const char* const* argv)
{
    sCommandLine result;
    auto fail = [&result](std::string error)
    {
        result.action = sCommandLine::eAction::Error;
        result.fullScreen.reset();
        result.error = std::move(error);
        return result;
    };
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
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
            result.fullScreen = fullScreen;
            continue;
        }
        if (argument.starts_with("-"))
        {
            return fail("unknown option '" + std::string(argument) + "'");
        }
        return fail("unexpected argument '" + std::string(argument) + "'");
    }
    return result;
}

const char* UsageText()
{
    return "Usage: aerovinta [--windowed | --fullscreen]\n"
           "       aerovinta --help | --version\n"
           "Aerovinta, a casual air-traffic-control game.\n"
           "\n"
           "  --windowed     play in a window this time; the saved setting stays as it is\n"
           "  --fullscreen   play full-screen this time; the saved setting stays as it is\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Game files are read from the executable's folder, else from ../share/aerovinta beside it.\n"
           "Progress and settings are saved in Aerovinta/gamedata.dat under $APPDATA when set, else under\n"
           "$XDG_DATA_HOME, else under ~/.local/share; F12 saves a screenshot into screenshots/ there.\n";
}
