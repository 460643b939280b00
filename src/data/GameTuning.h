#pragma once

#include <array>
#include <cstdint>

// Difficulty 0 Easy, 1 Normal, 2 Hard, 3 Impossible indexes every per-difficulty value.
constexpr int kDifficultyCount = 4;
constexpr int kCloudTypeCount = 10;
constexpr int kLandingZoneBonusCount = 4;

template <typename T> using PerDifficulty = std::array<T, kDifficultyCount>;

// What every new airplane copies from the game tuning (the fuel factors of the current difficulty).
struct FlightTuning
{
    float speedChangePerSec = 0.0f;
    float altChangePerSec = 0.0f;
    float dirChangePerSec = 0.0f; // degrees per second
    float fuelDecreasePerSec = 0.0f;
    float fuelDecreasePerSec_whenChangingSpeed = 0.0f;
    PerDifficulty<float> fuelDecreaseModifierOnHighestAlt{};
    PerDifficulty<float> fuelDecreaseModifierOnLowestAlt{};
    float km_per_pixel = 0.0f;
};

// The game-wide tuning values of data\game.ini, each named after its key; the game mode holds one.
struct GameTuning
{
    // Conflicts between airplanes and fuel warning.
    float warning_pixelDist = 0.0f;
    float crash_pixelDist = 0.0f;
    float crash_alt_dist = 0.0f;
    float lowFuelWraningLimit = 0.0f;

    // Landing tolerances; the direction epsilon is in radians.
    PerDifficulty<float> landingDirectionEpsilon{};
    PerDifficulty<float> landingZoneSpeedMax{};
    PerDifficulty<float> landingZoneAltMax{};

    // Scores and error points.
    float scoreTextVisibleTime = 0.0f;
    PerDifficulty<int32_t> scoreForPlaneLanding{};
    PerDifficulty<int32_t> scoreForLevelCompletition{};
    float scoreForTimeBonus = 0.0f;
    int32_t scoreForErrorTimes = 0;
    float errorPointForPlaneWarningZoneCrossing_per_sec = 0.0f;
    float errorPointForPlaneCrossingRunway = 0.0f;
    float errorPointForPlaneLeavingGameArea = 0.0f;
    int32_t errorPointLoseLimit = 0;
    // Element N - 1 is the bonus for landings in N different zones.
    std::array<int32_t, kLandingZoneBonusCount> multipleLandingZoneBonus{};

    // Landing-arrow animation.
    float landingArrowFlashingInterval = 0.0f;
    float landingArrowFadeOutTime = 0.0f;
    float landingArrowFrequency = 0.0f;

    // Speed factor of each cloud type.
    std::array<float, kCloudTypeCount> cloud_speedModifier{};

    FlightTuning flight;
};
