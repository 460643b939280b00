// Frame times of a whole session on the real clock, as a player has it: start-up with the intro, a while on
// the main menu (with clicks, timed to the frame that reads them), a level started from the map, and the
// autopilot flying that level with every frame drawn. Reports, per part, the presented frames per second,
// the median, 99th percentile and longest time between two presents, the most main-thread CPU time any one
// frame took (its own work, which a machine busy with other programs does not stretch), and the process's
// CPU time as a share of one core (with the main thread's share beside it). Frames are timed where they are
// presented.
//
// It means something only on a display (headless there is no refresh rate to keep to):
//   SDL_VIDEODRIVER=x11 DISPLAY=:63 ./build/bench/session_bench [--fullscreen] [menu-seconds] [level-seconds]
// Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER says otherwise; it mixes in real time as a sound
// card would. Usage: session_bench [--fullscreen | --windowed] [menu seconds, default 5] [level seconds,
// default 10]
#include "game/model/Progression.h"
#include "input/Input.h"
#include "integration/Flight.h"
#include "menu/Menu.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

std::vector<Clock::time_point> g_presents;
// The main thread's CPU time at each present: a frame's own work, however busy the machine is.
std::vector<double> g_presentCpu;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace

// Every presented frame is timed as SDL returns from presenting it.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static auto* const real =
        reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    real(renderer);
    g_presents.push_back(Clock::now());
    g_presentCpu.push_back(CpuSeconds(CLOCK_THREAD_CPUTIME_ID));
}

namespace
{
// The presents of one part of the session, with the CPU time spent meanwhile.
class cPart
{
public:
    explicit cPart(const char* name_) : name(name_) { Restart(); }

    void Restart()
    {
        firstPresent = g_presents.size();
        start = Clock::now();
        processCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        threadCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    }

    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start).count(); }

    void Report() const
    {
        const double wall = Seconds();
        const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processCpu;
        const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadCpu;
        std::vector<double> frames;
        double mostCpu = 0.0;
        for (size_t i = std::max<size_t>(firstPresent, 1); i < g_presents.size(); ++i)
        {
            frames.push_back(Milliseconds(g_presents[i] - g_presents[i - 1]));
            mostCpu = std::max(mostCpu, 1000.0 * (g_presentCpu[i] - g_presentCpu[i - 1]));
        }
        std::sort(frames.begin(), frames.end());
        const auto at = [&frames](double share)
        {
            return frames.empty()
                       ? 0.0
                       : frames[static_cast<size_t>(share * static_cast<double>(frames.size() - 1))];
        };
        std::printf(
            "%-12s %6zu frames in %5.1f s (%5.1f/s)  frame median %6.2f ms  p99 %6.2f ms  longest %7.2f ms"
            "  (its most main-thread CPU %6.2f ms)  CPU %5.1f %% of a core (main thread %5.1f %%)\n",
            name, frames.size(), wall, static_cast<double>(frames.size()) / wall, at(0.5), at(0.99),
            frames.empty() ? 0.0 : frames.back(), mostCpu, 100.0 * process / wall, 100.0 * thread / wall);
    }

private:
    const char* name;
    size_t firstPresent = 0;
    Clock::time_point start;
    double processCpu = 0.0;
    double threadCpu = 0.0;
};

// Runs the main loop as the game does until `seconds` have passed.
void RunLoopFor(double seconds)
{
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    int exitCode = 0;
    while (Clock::now() < end && RunMainLoopPass(exitCode))
    {
    }
}

// Left clicks on an empty spot of the menu, pressed by another thread at random moments as a player's clicks
// arrive; each is timed from its arrival to the return of the present of the first frame that reads it.
std::vector<double> TimeClicks(int count)
{
    testevents::MouseMove(4, 4, 0, 0);
    RunLoopFor(0.1);
    std::atomic<bool> pressed = false;
    std::atomic<bool> seen = true;
    std::atomic<bool> over = false;
    std::atomic<int64_t> pressedAt{0};
    std::thread hand(
        [&]
        {
            std::mt19937 random(23);
            std::uniform_int_distribution<int> pause(80, 160);
            for (int i = 0; i < count && !over; ++i)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
                pressedAt = Clock::now().time_since_epoch().count();
                seen = false;
                testevents::MouseButton(SDL_BUTTON_LEFT, true);
                while (!seen && !over)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
                testevents::MouseButton(SDL_BUTTON_LEFT, false);
            }
        });
    std::vector<double> latencies;
    int exitCode = 0;
    // A click that never arrives (the window without input focus) does not hold the session up for ever.
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(2 * count);
    while (static_cast<int>(latencies.size()) < count && Clock::now() < giveUp && RunMainLoopPass(exitCode))
    {
        const bool down = g_input->IsMouseButtonDown(0);
        if (down && !pressed && !seen)
        {
            const Clock::time_point at{Clock::duration{pressedAt.load()}};
            latencies.push_back(Milliseconds(g_presents.back() - at));
            seen = true;
        }
        pressed = down;
    }
    over = true;
    hand.join();
    return latencies;
}

// The airport picked twice on the map, as a player starts a level: the fade out, the level's loading, the
// music switch and the fade in all happen inside the frame of the second click.
void StartLevelFromMap()
{
    g_menu->ShowMap();
    testplayer::Frame();
    cWindowButton& airport = *g_menu->levelButtons[progression::kFirstLevel];
    testplayer::Click(airport);
    testplayer::Click(airport);
}

void FlyFor(double seconds)
{
    cAutopilot pilot(*g_game);
    cMousePlayer mouse(*g_game);
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end && !LevelLost(*g_game) && !g_game->won)
    {
        const bool running = !g_game->stopped;
        if (running)
        {
            pilot.Steer();
        }
        if (!mouse.Busy())
        {
            GiveNextClick(*g_game, mouse, pilot, running);
        }
        mouse.BeforeFrame();
        testplayer::Frame();
    }
}
} // namespace

int main(int argc, char** argv)
{
    std::optional<bool> fullScreen;
    std::vector<double> seconds;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--fullscreen") == 0 || std::strcmp(argv[i], "--windowed") == 0)
        {
            fullScreen = std::strcmp(argv[i], "--fullscreen") == 0;
        }
        else
        {
            seconds.push_back(std::atof(argv[i]));
        }
    }
    const double menuSeconds = seconds.size() > 0 ? seconds[0] : 5.0;
    const double levelSeconds = seconds.size() > 1 ? seconds[1] : 10.0;
    setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TempGameFolder folder;

    cPart startUp("start-up");
    if (!StartUp(fullScreen) || !g_profileStore.CreateProfile("Bench"))
    {
        std::fprintf(stderr, "session_bench: the game did not start\n");
        return 1;
    }
    testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The intro runs inside the first frame; the menu's music starts at its end.
    RunLoopFor(0.5);
    std::printf("%s, %s\n", cRenderer::GetInstance()->GetDevice()->RendererName().c_str(),
                cRenderer::GetInstance()->IsWindowed() ? "windowed" : "full-screen");
    startUp.Report();

    cPart menu("menu");
    RunLoopFor(menuSeconds);
    menu.Report();

    std::vector<double> clicks = TimeClicks(20);
    std::sort(clicks.begin(), clicks.end());
    if (!clicks.empty())
    {
        std::printf(
            "%-12s %6zu clicks, to the present of the frame that reads them: median %6.2f ms  longest "
            "%6.2f ms\n",
            "clicks", clicks.size(), clicks[clicks.size() / 2], clicks.back());
    }

    cPart levelStart("level start");
    StartLevelFromMap();
    levelStart.Report();

    cPart level("level");
    FlyFor(levelSeconds);
    level.Report();

    ShutDown();
    return 0;
}
