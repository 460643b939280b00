#pragma once

#include "data/GameConfigResource.h"
#include "data/GameTuning.h"
#include "data/LevelConfigResource.h"
#include "data/LevelSetup.h"
#include "game/model/Airplane.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <vector>

// A running level without its picture: the zones, clouds and airplanes, the judging of conflicts, runway
// crossings and landings, the error points and scores, and winning and losing. It builds without SDL, so
// tests run it without a window. The game mode derives from it and adds the view, the player's control, the
// screens and the sound; the model tells it what happened through the virtual operations below.
class cLevelModel
{
public:
    // The in-game screens, in the order of the game's array; kNoScreen = nothing pending.
    enum eScreen : int
    {
        kPauseScreen = 0,
        kWinScreen = 1,
        kCrashScreen = 2,
        kErrorPointsScreen = 3,
        kTutorialScreen = 4,
        kSummaryScreen = 5,
        kNoScreen = 6,
    };
    // An enter zone's countdown when it has no more airplanes to send.
    static constexpr float NoMorePlanes = FLT_MAX;
    static constexpr uint8_t kCurrentLevel = 255;
    static constexpr uint8_t kNoTutorial = 255;
    static constexpr uint8_t kTutorialLevel = 5;
    static constexpr size_t kMaxScoreTexts = 255;
    static constexpr size_t kMaxAirplanes = 255;
    // Every error charge is scaled by the difficulty: Easy forgives almost everything.
    static constexpr float kDifficultyErrorFactor[kDifficultyCount] = {0.1f, 1.0f, 1.25f, 1.5f};

    // A floating number on the map.
    struct ScoreText
    {
        int x = 0;
        int y = 0;
        float age = 0.0f;
        uint32_t colour = 0; // 0xRRGGBB; the alpha is computed when drawn
        int value = 0;
    };

    // Loads data/game.ini.
    cLevelModel();
    virtual ~cLevelModel();
    cLevelModel(const cLevelModel&) = delete;
    cLevelModel& operator=(const cLevelModel&) = delete;

    // The model's part of a level start: every per-level value back to its start, then the level file read.
    void ResetLevel();
    void LoadLevel(uint8_t levelToLoad);

    // The model's part of a running frame, in the game's order: error blink, clouds, SOS clock, arrivals,
    // landing arrows, score texts, airplanes, the win. False when the frame ended early with a loss.
    // anyWarning tells whether an airplane shows a warning.
    bool AdvanceLevel(float dt, float dtReal, bool& anyWarning);
    // Behind a tutorial message the landing arrows keep running.
    void AdvanceLandingArrows(float dtReal);

    // screen: kCrashScreen or kErrorPointsScreen, shown by the game after a short delay.
    virtual void LoseLevel(int screen);
    virtual void WinLevel();
    // The level's result: the error penalty, the zone bonus and the total, recorded in the current profile.
    void ScoreLevel();
    void AddErrorPoints(float amount, bool showText, int x, int y);
    void AddScoreText(int value, int x, int y, uint32_t colour);
    cAirplane* SpawnAirplane(EnterZone& zone);
    void RemoveAirplane(const cAirplane* airplane);

    // The current profile's difficulty, 0 (Easy) ... 3 (Impossible); Easy without a profile.
    int Difficulty() const;

    // What the game mode hears of the level. An effect to play.
    virtual void PlayEffect(const char*) {}
    // An airplane was moved and placed where it is drawn this frame; dt is the frame's game time.
    virtual void OnAirplanePlaced(const cAirplane&, float) {}
    // An airplane is about to leave the level's list.
    virtual void OnAirplaneRemoved(const cAirplane&) {}
    // The final level goes straight from its win to the summary.
    virtual void ShowScoreSummary() { ScoreLevel(); }

    bool stopped = true;
    uint8_t tutorialStep = kNoTutorial;
    float timeScale = 1.0f;
    cGameConfigResource gameConfig;
    cLevelConfigResource levelConfig;
    GameTuning tuning;
    // Zones, clouds, wind and the entry ranges of the current level.
    LevelSetup level;
    uint32_t totalScore = 0;
    int errorPenalty = 0;
    int zoneBonus = 0;
    uint8_t levelIndex = 0;
    float landingScore = 0.0f;
    float fuelBonus = 0.0f;
    int errorEvents = 0;
    float errorPoints = 0.0f;
    float errorBlinkTimer = 0.0f;
    int landedCount = 0;
    std::vector<std::unique_ptr<cAirplane>> airplanes; // in entry order
    // Indexes into airplanes, -1 for none; kept in step when an airplane lands or leaves.
    int hoveredZone = -1;
    int hoveredPlane = -1;
    int selectedPlane = -1;
    float pendingScreenDelay = 0.0f;
    int pendingScreen = kNoScreen;
    std::vector<ScoreText> scoreTexts;
    bool won = false;

private:
    void UpdateErrorBlink(float dt);
    void AgeScoreTexts(float dtReal);
    // False when the frame ended early (a loss).
    bool UpdateAirplanes(float dt, float dtReal, bool& anyWarning);
    // False on a collision.
    bool CheckTraffic(size_t i, float dt, bool& near);
    void UpdateConflictWarning(cAirplane& airplane, bool near);
    void TrackRunway(cAirplane& airplane, size_t zone);
    void LandIfReady(size_t i, size_t zone);
    void CheckWin();

    // Arrivals and clouds.
    void MoveClouds(float dt);
    void RunSosClock(float dt);
    void UpdateEnterZones(float dt, float dtReal);
    void UpdateEnterZone(EnterZone& zone, float dt, float dtReal);
    void EnterAirplane(EnterZone& zone);
    void MakeSosAirplane(cAirplane& airplane);
};

// Whole tenths of a second in [min, max): min itself when the bounds leave no tenth to draw.
float DrawInterval(float min, float max);
// min, or rand() % (max - min) + min; min itself when max <= min.
int DrawInRange(int min, int max);
