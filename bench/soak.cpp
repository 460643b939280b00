// Soak run: the autopilot plays every level on every difficulty back to back at the top game speed until the
// given number of game-hours has passed, headless in a private game folder. Reports levels played, won and
// lost, frames, and the resident memory after the first round and at the end; fails when memory grew after
// the first round. Usage: soak [game-hours, default 10]
#include "integration/Flight.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace
{
// A level still undecided after this much game time is counted unfinished and the next one starts.
constexpr float kMostSecondsPerLevel = 30.0f * 60.0f;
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

// Flown with the mouse as in the integration tests; a won level's continue records it in the profile and the
// save file.
void PlayLevel(cFlightSession& session, uint8_t level, unsigned seed, Tally& tally)
{
    session.Start(level, seed);
    const FlightOutcome outcome = session.Fly(kMostSecondsPerLevel);
    tally.frames += outcome.frames;
    tally.gameSeconds += outcome.seconds;
    ++tally.played;
    tally.won += outcome.won ? 1 : 0;
    tally.lost += outcome.lost ? 1 : 0;
    tally.unfinished += !outcome.won && !outcome.lost ? 1 : 0;
}
} // namespace

int main(int argc, char** argv)
{
    const double hours = argc > 1 ? std::atof(argv[1]) : 10.0;
    cFlightSession session;
    if (!session.Started())
    {
        std::fprintf(stderr, "soak: the game did not start\n");
        return 1;
    }

    Tally tally;
    long firstRoundKb = -1;
    unsigned seed = 1;
    for (int round = 1; tally.gameSeconds < hours * 3600.0; ++round)
    {
        for (int difficulty = 0; difficulty < kDifficulties; ++difficulty)
        {
            session.SetDifficulty(difficulty);
            for (int level = 0; level < kLevelCount; ++level)
            {
                PlayLevel(session, static_cast<uint8_t>(level), seed++, tally);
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
    return endKb - firstRoundKb > kToleratedGrowthKb ? 1 : 0;
}
