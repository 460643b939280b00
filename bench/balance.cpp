// Balance table: the careful, the careless and the human-paced autopilot fly every level on every difficulty
// over the seeds 1 ... N with the mouse, headless in a private game folder, and the wins are printed as a
// table (the levels a new player meets first), followed by the average error points and game time per
// difficulty. Usage: balance [seeds, default 12] [careful|careless|human-paced|all, default all] [level ...]
#include "integration/Flight.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Upper bound, in game seconds, that each flight is given by Fly.
constexpr float kMostSeconds = 1800.0f;
// Indexed by the difficulty number passed to SetDifficulty; the table header and separator in
// PrintTable are written for exactly four difficulties.
constexpr std::array<const char*, kDifficultyCount> kDifficultyNames = {"Easy", "Normal", "Hard",
                                                                        "Impossible"};

// Tally for one level at one difficulty, summed over every seed flown.
struct Cell
{
    int won = 0;
    int flown = 0;
    double errorPoints = 0.0;
    // Summed over wins only, so PrintSummary divides it by won rather than by flown.
    double wonSeconds = 0.0;
};

using Row = std::array<Cell, kDifficultyCount>;

// Wins, mean error points and mean game seconds of a win per difficulty over the rows [first, last).
void PrintSummary(const char* title, const std::vector<Row>& rows, size_t first, size_t last)
{
    std::printf(
        "\n%s\n\n| difficulty | won | mean error points | mean game seconds of a win |\n|---|---|---|---|\n",
        title);
    for (size_t d = 0; d < kDifficultyCount; ++d)
    {
        Cell total;
        for (size_t i = first; i < last; ++i)
        {
            total.won += rows[i][d].won;
            total.flown += rows[i][d].flown;
            total.errorPoints += rows[i][d].errorPoints;
            total.wonSeconds += rows[i][d].wonSeconds;
        }
        // Both means fall back to 0.0 when the divisor is zero, so a difficulty with no flights or
        // no wins prints 0 instead of dividing by zero.
        std::printf("| %s | %d/%d | %.1f | %.0f |\n", kDifficultyNames[d], total.won, total.flown,
                    total.flown > 0 ? total.errorPoints / total.flown : 0.0,
                    total.won > 0 ? total.wonSeconds / total.won : 0.0);
    }
}

void PrintTable(const char* pilot, const std::vector<int>& levels, const std::vector<Row>& rows,
                unsigned seeds)
{
    std::printf("\n%s pilot, wins of seeds 1-%u\n\n| level |", pilot, seeds);
    for (const char* name : kDifficultyNames)
    {
        std::printf(" %s |", name);
    }
    std::printf("\n|---|---|---|---|---|\n");
    for (size_t i = 0; i < levels.size(); ++i)
    {
        std::printf("| %d |", levels[i]);
        for (const Cell& cell : rows[i])
        {
            std::printf(" %d/%d |", cell.won, cell.flown);
        }
        std::printf("\n");
    }
    // The first three rows are the first three levels of the list, which by default are 5, 8 and
    // 4; std::min keeps the range valid when fewer levels were asked for.
    const size_t playable = std::min<size_t>(3, rows.size());
    PrintSummary("The first three levels", rows, 0, playable);
    PrintSummary("All levels", rows, 0, rows.size());
    std::fflush(stdout);
}

void FlyTable(cFlightSession& session, cAutopilot::Skill skill, const std::vector<int>& levels,
              unsigned seeds)
{
    const char* pilot = cAutopilot::Name(skill);
    // One Row per entry of levels, in the same order, so rows[i] belongs to levels[i].
    std::vector<Row> rows(levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
    {
        for (int d = 0; d < kDifficultyCount; ++d)
        {
            session.SetDifficulty(d);
            // Seeds run 1 to seeds inclusive, so every pilot flies the same level, difficulty and
            // seed combinations.
            for (unsigned seed = 1; seed <= seeds; ++seed)
            {
                session.Start(static_cast<uint8_t>(levels[i]), seed);
                const FlightOutcome outcome = session.Fly(kMostSeconds, skill);
                Cell& cell = rows[i][static_cast<size_t>(d)];
                ++cell.flown;
                cell.won += outcome.won ? 1 : 0;
                cell.errorPoints += outcome.errorPoints;
                cell.wonSeconds += outcome.won ? outcome.seconds : 0.0f;
                // The per-flight report goes to stderr, so stdout carries only the tables.
                session.Report(stderr, pilot, static_cast<unsigned>(levels[i]),
                               kDifficultyNames[static_cast<size_t>(d)], outcome);
            }
        }
    }
    PrintTable(pilot, levels, rows, seeds);
}
} // namespace

int main(int argc, char** argv)
{
    // std::atoi gives 0 for text that is not a number, which means no flights and every cell reads
    // 0/0.
    const unsigned seeds = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 12u;
    const std::string pilots = argc > 2 ? argv[2] : "all";
    const auto chosen = [&pilots](cAutopilot::Skill skill)
    { return pilots == "all" || pilots == cAutopilot::Name(skill); };
    // The pilot name is checked before the game starts; argument errors exit with 2, a game that
    // fails to start with 1.
    if (std::none_of(std::begin(cAutopilot::kSkills), std::end(cAutopilot::kSkills), chosen))
    {
        std::fprintf(stderr, "balance: no pilot %s\n", pilots.c_str());
        return 2;
    }
    std::vector<int> levels;
    for (int i = 3; i < argc; ++i)
    {
        const int level = std::atoi(argv[i]);
        // A non-numeric level also parses as 0 and passes this check as level 0.
        if (level < 0 || level >= kLevelCount)
        {
            std::fprintf(stderr, "balance: no level %s\n", argv[i]);
            return 2;
        }
        levels.push_back(level);
    }
    if (levels.empty())
    {
        // Levels 5, 8 and 4 come first so that the "first three levels" summary covers them.
        levels = {5, 8, 4, 0, 1, 2, 3, 6, 7, 9, 10, 11, 12, 13, 14, 15};
    }
    cFlightSession session;
    if (!session.Started())
    {
        std::fprintf(stderr, "balance: the game did not start\n");
        return 1;
    }
    for (const cAutopilot::Skill skill : cAutopilot::kSkills)
    {
        if (chosen(skill))
        {
            FlyTable(session, skill, levels, seeds);
        }
    }
    return 0;
}
