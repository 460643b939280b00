// Soak run: the autopilot plays every level on every difficulty back to back at the top game speed until the
// given number of game-hours has passed, headless in a private game folder. Reports levels played, won and
// lost, frames, and the resident memory after the first round and at the end; fails when memory grew after
// the first round. Usage: soak [game-hours, default 10]
#include "app/Entry.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "integration/Autopilot.h"
#include "support/TempGameFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
constexpr float kFrame = 1.0f / 60.0f;
// A level still undecided after this much game time is counted unfinished and the next one starts.
constexpr double kMostSecondsPerLevel = 30.0 * 60.0;
constexpr int kDifficulties = 4;
// Growth after the first round that is still counted as noise of the allocator.
constexpr long kToleratedGrowthKb = 4096;

// A field of /proc/self/status in kB (VmRSS now, VmHWM the peak).
long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind(field + ":", 0) == 0)
        {
            return std::atol(line.c_str() + field.size() + 1);
        }
    }
    return -1;
}

struct Tally
{
    int played = 0;
    int won = 0;
    int lost = 0;
    int unfinished = 0;
    long long frames = 0;
    double gameSeconds = 0.0;
};

void PlayLevel(cGame& game, uint8_t level, unsigned seed, Tally& tally)
{
    std::srand(seed);
    game.StartLevel(level);
    game.HideWelcomeBox();
    game.stopped = false;
    for (int step = 0; step < 3; ++step)
    {
        game.Faster();
    }
    cAutopilot pilot(game);
    double seconds = 0.0;
    while (!game.won && !game.stopped && seconds < kMostSecondsPerLevel)
    {
        pilot.Steer();
        game.UpdateFrame(kFrame);
        seconds += kFrame * game.timeScale;
        ++tally.frames;
    }
    tally.gameSeconds += seconds;
    ++tally.played;
    if (game.won)
    {
        ++tally.won;
        // The win screen's continue: the result goes into the profile and the save file.
        game.ShowScoreSummary();
    }
    else if (game.stopped)
    {
        ++tally.lost;
    }
    else
    {
        ++tally.unfinished;
    }
}
} // namespace

int main(int argc, char** argv)
{
    const double hours = argc > 1 ? std::atof(argv[1]) : 10.0;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempGameFolder folder;
    if (!StartUp() || !g_profileStore.CreateProfile("Soak"))
    {
        std::fprintf(stderr, "soak: the game did not start\n");
        return 1;
    }
    g_profileStore.CurrentProfile()->tutorialsSeen = ~0u;
    cGame& game = *g_game;

    Tally tally;
    long firstRoundKb = -1;
    unsigned seed = 1;
    for (int round = 1; tally.gameSeconds < hours * 3600.0; ++round)
    {
        for (int difficulty = 0; difficulty < kDifficulties; ++difficulty)
        {
            g_profileStore.CurrentProfile()->difficulty = static_cast<uint8_t>(difficulty);
            for (int level = 0; level < kLevelCount; ++level)
            {
                PlayLevel(game, static_cast<uint8_t>(level), seed++, tally);
            }
        }
        const long rssKb = StatusKb("VmRSS");
        firstRoundKb = firstRoundKb < 0 ? rssKb : firstRoundKb;
        std::printf("round %d: %d levels, %.2f game-hours, RSS %ld kB, peak %ld kB\n", round, tally.played,
                    tally.gameSeconds / 3600.0, rssKb, StatusKb("VmHWM"));
        std::fflush(stdout);
    }
    const long endKb = StatusKb("VmRSS");
    std::printf("levels played %d: won %d, lost %d, unfinished %d; frames %lld; game-hours %.2f\n",
                tally.played, tally.won, tally.lost, tally.unfinished, tally.frames,
                tally.gameSeconds / 3600.0);
    std::printf("RSS after the first round %ld kB, at the end %ld kB, peak %ld kB\n", firstRoundKb, endKb,
                StatusKb("VmHWM"));
    ShutDown();
    return endKb - firstRoundKb > kToleratedGrowthKb ? 1 : 0;
}
