#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Starts a program with its output thrown away and waits for it; false when it cannot start or fails.
bool RunQuietly(const char* path, const char* argument)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(path), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, path, &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

// Wall time from starting the game with --help until it has printed the usage and ended: the answer must not
// wait for a window, fonts or sound. /bin/true is the floor that starting any process costs here.
static void BM_HelpAnswer(benchmark::State& state)
{
    const std::string game = std::string(AEROVINTA_GAME_DIR) + "/aerovinta";
    for (auto _ : state)
    {
        if (!RunQuietly(game.c_str(), "--help"))
        {
            state.SkipWithError("aerovinta --help failed");
            return;
        }
    }
}
BENCHMARK(BM_HelpAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_ProcessStartFloor(benchmark::State& state)
{
    for (auto _ : state)
    {
        RunQuietly("/bin/true", nullptr);
    }
}
BENCHMARK(BM_ProcessStartFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
