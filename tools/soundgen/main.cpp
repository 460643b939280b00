// Writes the game's sound effects and music into the game folder given as the only argument.
#include "AudioFiles.h"
#include "Effects.h"
#include "Tracks.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace
{
// One generated file: its path relative to the game folder, the function that synthesises it, and
// the channel count passed to the WAV writer.
struct sOutput
{
    const char* file;
    std::function<soundgen::cAudioBuffer()> make;
    int channels; // WAV only; music is always stereo
};
} // namespace

// Exit status is 2 for wrong usage, 1 if the folder cannot be created or any file cannot be
// written, and 0 once all files are written.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <game folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::error_code error;
    // The error_code overload reports failure through `error` instead of throwing. Creating
    // sound/music also creates sound.
    std::filesystem::create_directories(root / "sound" / "music", error);
    if (error)
    {
        std::fprintf(stderr, "soundgen: cannot create %s\n", (root / "sound" / "music").c_str());
        return 1;
    }
    using namespace soundgen;
    // Files are produced in this order; the first write failure ends the run, and later entries
    // are not written.
    const sOutput outputs[] = {
        {"sound/menu_move.wav", MenuMove, 1},      {"sound/menu_select.wav", MenuSelect, 1},
        {"sound/messageBox.wav", MessageBox, 2},   {"sound/newPlane.wav", NewPlane, 2},
        {"sound/planeLanded.wav", PlaneLanded, 2}, {"sound/planeCrash.wav", PlaneCrash, 2},
        {"sound/fuelOut.wav", FuelOut, 2},         {"sound/summary.wav", Summary, 2},
        {"sound/action.wav", Action, 1},           {"sound/music/menu.ogg", MenuMusic, 2},
        {"sound/music/game.ogg", GameMusic, 2},    {"sound/music/win.ogg", WinMusic, 2},
        {"sound/music/lose.ogg", LoseMusic, 2},
    };
    // Starting value for the OGG writer's serial argument. It is incremented once per music file,
    // so no two files get the same value.
    int serial = 0x41657230;
    for (const sOutput& output : outputs)
    {
        const auto started = std::chrono::steady_clock::now();
        // The timestamps around synthesis and writing give the two durations in the report
        // separately.
        const cAudioBuffer audio = output.make();
        const auto made = std::chrono::steady_clock::now();
        const std::string path = (root / output.file).string();
        // The writer is chosen by the path's extension. For OGG files the entry's channel count is
        // not used.
        const bool music = path.ends_with(".ogg");
        const bool written =
            music ? WriteOgg(path, audio, 0.5f, serial++) : WriteWav(path, audio, output.channels);
        if (!written)
        {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        const auto seconds = [](auto from, auto to)
        { return std::chrono::duration<double>(to - from).count(); };
        // Audio length is frames divided by the sample rate; peak and RMS are measured on the
        // synthesised buffer.
        std::printf("%-24s %6.2f s of audio, peak %.3f, rms %.3f; synthesis %.2f s, file %.2f s\n",
                    output.file, double(audio.Frames()) / kSampleRate, double(audio.Peak()),
                    double(audio.Rms()), seconds(started, made),
                    seconds(made, std::chrono::steady_clock::now()));
    }
    return 0;
}
