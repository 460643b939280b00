/*
 * Keeps a level's state between frames: the constructor reads the game tuning once, ResetLevel and
 * LoadLevel prepare each level, LoseLevel and WinLevel record the outcome, and ScoreLevel turns
 * the counters gathered in play into the result handed to the profile store.
 */
#include "game/model/LevelModel.h"

#include "data/ProfileStore.h"

#include <algorithm>
#include <cstdint>

cLevelModel::cLevelModel()
{
    gameConfig.SetFileName("data\\game.ini");
    gameConfig.SetTarget(&tuning);
    // Only the game file is read here; levelConfig gets its file name per level in LoadLevel.
    gameConfig.Load();
    levelConfig.SetTarget(&level);
}

cLevelModel::~cLevelModel() = default;

int cLevelModel::Difficulty() const
{
    const Profile* profile = g_profileStore.CurrentProfile();
    // The clamp keeps per-difficulty table indexes in range; e.g. if kDifficultyCount is 4, a
    // stored 7 reads as 3.
    return profile == nullptr ? 0 : std::min<int>(profile->difficulty, kDifficultyCount - 1);
}

void cLevelModel::ResetLevel()
{
    airplanes.clear();
    hoveredZone = hoveredPlane = selectedPlane = -1;
    pendingScreenDelay = 0.0f;
    scoreTexts.clear();
    won = false;
    totalScore = 0;
    errorPenalty = zoneBonus = 0;
    landingScore = fuelBonus = 0.0f;
    errorEvents = 0;
    errorPoints = errorBlinkTimer = 0.0f;
    landedCount = 0;
    tutorialStep = kNoTutorial;
    timeScale = 1.0f;
}

void cLevelModel::LoadLevel(uint8_t levelToLoad)
{
    levelConfig.SetFileName(LevelFilePath(levelToLoad));
    levelConfig.Load();
}

void cLevelModel::LoseLevel(int screen)
{
    pendingScreen = screen;
    stopped = true;
    pendingScreenDelay = 0.001f;
}

void cLevelModel::WinLevel()
{
    won = true;
    hoveredZone = hoveredPlane = selectedPlane = -1;
}

void cLevelModel::ScoreLevel()
{
    errorPenalty = errorEvents * tuning.scoreForErrorTimes;
    const size_t usedZones = static_cast<size_t>(std::count_if(
        level.landingZones.begin(), level.landingZones.end(), [](const auto& z) { return z.used; }));
    // No zone used earns nothing; more than four earn the four-zone bonus.
    zoneBonus = usedZones == 0 ? 0 : tuning.multipleLandingZoneBonus[std::min<size_t>(usedZones, 4) - 1];

    // Summed in 64 bits so no term can overflow; e.g. landing 500, penalty 800, fuel 40,
    // completion 100 and zone 0 give -160, which is stored as 0.
    const int64_t total = static_cast<int64_t>(landingScore) - errorPenalty +
                          static_cast<int64_t>(fuelBonus) +
                          tuning.scoreForLevelCompletition[static_cast<size_t>(Difficulty())] + zoneBonus;
    // A result below zero is worth nothing; it must not wrap to a huge unsigned score.
    totalScore = total < 0 ? 0u : static_cast<uint32_t>(std::min<int64_t>(total, UINT32_MAX));
    g_profileStore.CompleteLevel(levelIndex, total, errorPenalty == 0);
}
