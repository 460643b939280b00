#pragma once

#include "Autopilot.h"
#include "MousePlayer.h"
#include "app/Entry.h"
#include "core/Application.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "support/Events.h"
#include "support/Player.h"
#include "support/TempGameFolder.h"
#include "support/TestSystem.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

// What one flight of a level came to.
struct FlightOutcome
{
    bool won = false;
    bool lost = false;
    // The win screen's continue was clicked and the screen stayed.
    bool continueIgnored = false;
    float seconds = 0.0f;
    float errorPoints = 0.0f;
    int goArounds = 0;
    int commands = 0;
    int frames = 0;
    int bubbles = 0;
    float crossingPoints = 0.0f;
    float edgePoints = 0.0f;
    float proximityPoints = 0.0f;
};

// The key of game speed 1, 2 or 3.
inline SDL_Scancode TimeScaleKey(float timeScale)
{
    return timeScale < 1.5f ? SDL_SCANCODE_1 : timeScale < 2.5f ? SDL_SCANCODE_2 : SDL_SCANCODE_3;
}

// The level is lost, or its loss screen is on its way.
inline bool LevelLost(const cGame& game)
{
    return game.pendingScreenDelay > 0.0f || game.IsScreenVisible(cGame::kCrashScreen) ||
           game.IsScreenVisible(cGame::kErrorPointsScreen);
}

enum class eNextClick
{
    Nothing,
    Box,
    Bubble,
    Continue,
    Speed,
    Command,
};

// What a player does next when the hand is free: the welcome box or a tutorial bubble clicked away, the win
// screen's continue, the pilot's game speed, or the pilot's next command.
inline eNextClick GiveNextClick(cGame& game, cMousePlayer& mouse, cAutopilot& pilot, bool running)
{
    if (game.IsWelcomeBoxVisible())
    {
        mouse.Click(*game.messageBox->okButton);
        return eNextClick::Box;
    }
    if (game.IsScreenVisible(cGame::kTutorialScreen))
    {
        mouse.Click(*game.tutorialOkButton);
        return eNextClick::Bubble;
    }
    if (game.IsScreenVisible(cGame::kWinScreen))
    {
        mouse.Click(*game.screens[cGame::kWinScreen]->Buttons().front());
        return eNextClick::Continue;
    }
    if (running && game.timeScale != pilot.TimeScale())
    {
        mouse.Type(TimeScaleKey(pilot.TimeScale()));
        return eNextClick::Speed;
    }
    const auto command = running ? pilot.NextCommand(game.selectedPlane) : std::nullopt;
    if (!command)
    {
        return eNextClick::Nothing;
    }
    if (command->altitude)
    {
        mouse.SteerAltitude(*command->airplane, command->targetAltitude);
    }
    else
    {
        mouse.SteerHeading(*command->airplane, command->heading, command->speed);
    }
    return eNextClick::Command;
}

// Flies the running level with the mouse, one frame of the main loop at a time, until it is won or lost or
// `maxFrames` have passed; the mouse then finishes its click, so the next one starts with the button up. True
// when won.
inline bool FlyRunningLevel(cGame& game, cAutopilot::Skill skill, int maxFrames)
{
    cAutopilot pilot(game, skill);
    cMousePlayer mouse(game);
    for (int frame = 0; frame < maxFrames && !game.won && !LevelLost(game); ++frame)
    {
        const bool running = !game.stopped;
        if (running)
        {
            pilot.Steer();
        }
        if (!mouse.Busy())
        {
            GiveNextClick(game, mouse, pilot, running);
        }
        mouse.BeforeFrame();
        testplayer::Frame();
    }
    while (mouse.Busy())
    {
        mouse.BeforeFrame();
        testplayer::Frame();
    }
    return game.won;
}

// The whole game started headless in a private game folder, with one profile, on a clock that moves on by one
// sixtieth of a second at every frame. Levels are started as the menu would; from then on everything is done
// with the mouse, frame by frame through the main loop. The integration tests, the soak run and the balance
// table all fly through it.
class cFlightSession
{
public:
    static constexpr double kFrame = 1.0 / 60.0;
    // A small window (a quarter of the game's width); the pointer's positions go through the scaling as on
    // any window smaller than the game.
    static constexpr int kWindowWidth = 342;

    cFlightSession()
    {
        // Headless with the dummy drivers, whether the program runs alone or under CTest.
        SetEnvironment("SDL_VIDEODRIVER", "dummy");
        SetEnvironment("SDL_AUDIODRIVER", "dummy");
        plat::SetCounterStepForTesting(kFrame);
        plat::OverrideDesktopSizeForTesting({kWindowWidth, kWindowWidth * 9 / 16});
        folder = std::make_unique<TempGameFolder>();
        started = StartUp() && g_profileStore.CreateProfile("Pilot");
        if (started)
        {
            testevents::Window(SDL_WINDOWEVENT_FOCUS_GAINED);
            SetDifficulty(1);
            mouse = std::make_unique<cMousePlayer>(Game());
        }
    }

    ~cFlightSession()
    {
        mouse.reset();
        ShutDown();
        folder.reset();
        plat::SetCounterStepForTesting(0.0);
        plat::OverrideDesktopSizeForTesting({0, 0});
    }

    cFlightSession(const cFlightSession&) = delete;
    cFlightSession& operator=(const cFlightSession&) = delete;

    bool Started() const { return started; }
    cGame& Game() const { return *g_game; }
    cMousePlayer& Mouse() const { return *mouse; }
    TempGameFolder& Folder() const { return *folder; }

    void SetDifficulty(int difficulty)
    {
        g_profileStore.CurrentProfile()->difficulty = static_cast<uint8_t>(difficulty);
    }

    // A level written over a shipped slot is put back from the built game's file.
    void RestoreShippedLevel(uint8_t level) const
    {
        std::ifstream file(std::string(AEROVINTA_GAME_DIR) + "/" + LevelFilePath(level), std::ios::binary);
        folder->WriteLevel(level, std::string(std::istreambuf_iterator<char>(file), {}));
    }

    // One pass of the main loop: the pushed events are delivered, then the frame runs, drawn or not.
    static void Frame(bool draw = true)
    {
        testplayer::DeliverMessages();
        AdvanceFrame();
        if (draw)
        {
            DrawFrame();
        }
    }

    // Every flight is a new player's: the tutorial bubbles that belong to the level come up. False when the
    // level did not start with its welcome box.
    bool Start(uint8_t level, unsigned seed_)
    {
        g_profileStore.CurrentProfile()->tutorialsSeen = 0;
        seed = seed_;
        std::srand(seed);
        Game().StartLevel(level);
        return g_activeMode == g_game && Game().IsWelcomeBoxVisible();
    }

    bool Lost() const { return LevelLost(Game()); }

    // Clicks the welcome box and the tutorial bubbles away and flies, without drawing, until the level is won
    // (and the win screen's continue clicked) or lost or the time runs out. maxSeconds counts game time.
    FlightOutcome Fly(float maxSeconds, cAutopilot::Skill skill = cAutopilot::Skill::Careful) const
    {
        cAutopilot pilot(Game(), skill, seed);
        FlightOutcome outcome;
        bool continued = false;
        while (outcome.seconds < maxSeconds && !Lost() && !Game().IsScreenVisible(cGame::kSummaryScreen))
        {
            const bool running = !Game().stopped;
            if (running)
            {
                pilot.Steer();
            }
            if (!mouse->Busy())
            {
                if (continued && Game().IsScreenVisible(cGame::kWinScreen))
                {
                    outcome.continueIgnored = true;
                    break;
                }
                const eNextClick click = GiveNextClick(Game(), *mouse, pilot, running);
                outcome.bubbles += click == eNextClick::Bubble ? 1 : 0;
                outcome.commands += click == eNextClick::Command ? 1 : 0;
                continued = continued || click == eNextClick::Continue;
            }
            FlyFrame(outcome, running);
        }
        // The mouse finishes what it was doing, so the next flight starts with the button up.
        while (mouse->Busy())
        {
            mouse->BeforeFrame();
            Frame(false);
        }
        outcome.won = Game().won;
        outcome.lost = Lost();
        outcome.errorPoints = Game().errorPoints;
        outcome.goArounds = pilot.goArounds;
        return outcome;
    }

    // One line on how the flight of the level just flown went.
    void Report(std::FILE* to, const char* pilot, unsigned level, const char* difficulty,
                const FlightOutcome& outcome) const
    {
        std::fprintf(
            to,
            "%s level %02u %s seed %u: %s after %.0f s, %d/%d landed, %.1f error points (runways %.0f, "
            "edges %.0f, proximity %.1f), %d go-arounds, %d commands, %d bubbles, %d frames\n",
            pilot, level, difficulty, seed, Verdict(outcome), outcome.seconds, Game().landedCount,
            Game().level.numAirplanesToLand, outcome.errorPoints, outcome.crossingPoints, outcome.edgePoints,
            outcome.proximityPoints, outcome.goArounds, outcome.commands, outcome.bubbles, outcome.frames);
        std::fflush(to);
    }

    const char* Verdict(const FlightOutcome& outcome) const
    {
        if (outcome.won)
        {
            return "won";
        }
        if (!outcome.lost)
        {
            return "unfinished";
        }
        if (Game().pendingScreen == cGame::kErrorPointsScreen)
        {
            return "lost on error points";
        }
        const bool dry = std::any_of(Game().airplanes.begin(), Game().airplanes.end(),
                                     [](const auto& airplane) { return airplane->fuel <= 0.0f; });
        return dry ? "lost: out of fuel" : "lost: collision";
    }

private:
    // One frame of the flight, with the error points it charged sorted by their cause.
    void FlyFrame(FlightOutcome& outcome, bool running) const
    {
        // The view a player aims at is the frame just run, drawn when the mouse is about to aim at it.
        if (mouse->NextStepLooksAtView())
        {
            DrawFrame();
        }
        mouse->BeforeFrame();
        const float before = Game().errorPoints;
        const int eventsBefore = Game().errorEvents;
        const float timeScale = Game().timeScale;
        Frame(false);
        ++outcome.frames;
        if (running)
        {
            outcome.seconds += static_cast<float>(kFrame) * timeScale;
        }
        // Charges with a floating text are runway crossings (15 on Normal) and bounces off the edge (10); the
        // rest is the per-second charge of airplanes inside the warning distance.
        const float charged = Game().errorPoints - before;
        const float normal = charged / cGame::kDifficultyErrorFactor[Game().Difficulty()];
        if (normal >= 12.0f)
        {
            outcome.crossingPoints += charged;
        }
        else if (normal >= 8.0f && Game().errorEvents > eventsBefore)
        {
            outcome.edgePoints += charged;
        }
        else
        {
            outcome.proximityPoints += charged;
        }
    }

    std::unique_ptr<TempGameFolder> folder;
    std::unique_ptr<cMousePlayer> mouse;
    bool started = false;
    // The seed of the level flown: the human-paced pilot's aim draws from it too.
    unsigned seed = 1;
};
