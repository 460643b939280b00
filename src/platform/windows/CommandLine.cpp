/*
 * Windows start-up helpers: arguments read as UTF-8 from the system's wide command line, and
 * standard streams that lead nowhere tied to the console of the program that started the game.
 */
#include "platform/Process.h"
#include "platform/windows/WideText.h"

#include <cstdio>
#include <windows.h>

// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace plat
{
std::vector<std::string> CommandLineArguments(int argc, char** argv)
{
    // The C library's argv is in the ANSI code page; the system's own command line has every character.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // When the system cannot split its command line, the C library's arguments are used as they
    // are.
    if (wide == nullptr)
    {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
    {
        arguments.push_back(Utf8FromWide(wide[i]));
    }
    // The array is released with one LocalFree, after every argument has been copied out of it.
    LocalFree(wide);
    return arguments;
}

void UseStartingConsole()
{
    const auto unconnected = [](DWORD stream)
    {
        const HANDLE handle = GetStdHandle(stream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE ||
               GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    const bool output = unconnected(STD_OUTPUT_HANDLE);
    const bool errors = unconnected(STD_ERROR_HANDLE);
    // A stream that already goes to a console, file or pipe is kept, and nothing is reopened
    // unless the parent has a console to attach to.
    if ((!output && !errors) || AttachConsole(ATTACH_PARENT_PROCESS) == 0)
    {
        return;
    }
    if (output)
    {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (errors)
    {
        std::freopen("CONOUT$", "w", stderr);
    }
}
} // namespace plat
