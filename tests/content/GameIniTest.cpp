/*
 * Loads content/game.ini twice: once through the game's configuration resource into a GameTuning,
 * and once as raw text through cConfigReader. The first test lists every key, in reading order,
 * with the value the loader kept, so ExpectEntries can compare each token, count the entries and
 * enforce key order. The second test checks that the loaded limits leave the game playable, and
 * grow no looser, from one difficulty to the next.
 */
#include "content/ConfigEntries.h"
#include "data/GameConfigResource.h"
#include "math/Geometry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Suffixes appended to per-difficulty keys, indexed from easiest to hardest.
const char* const kDifficulties[kDifficultyCount] = {"_Easy", "_Normal", "_Hard", "_Impossible"};

// Every key the game configuration reads, in its reading order, with the value it was loaded as.
std::vector<ConfigEntry> GameEntries(const GameTuning& t)
{
    std::vector<ConfigEntry> entries;
    // Kept picks integer or number checking from the C++ type of the field, so an int field
    // demands an integer token.
    const auto add = [&entries](const std::string& key, auto loaded)
    { entries.push_back(Kept(key, loaded)); };
    // Adds one key per difficulty; for example, landingZoneSpeedMax_Hard takes loaded[2].
    const auto perDifficulty = [&add](const std::string& key, const auto& loaded)
    {
        for (int d = 0; d < kDifficultyCount; ++d)
        {
            add(key + kDifficulties[d], loaded[d]);
        }
    };
    add("warning_pixelDist", t.warning_pixelDist);
    add("crash_pixelDist", t.crash_pixelDist);
    add("crash_alt_dist", t.crash_alt_dist);
    add("lowFuelWraningLimit", t.lowFuelWraningLimit);
    // The file holds degrees while the tuning holds radians, so the loaded values are converted
    // back before they are compared with the file's tokens.
    PerDifficulty<float> epsilonDegrees{}; // kept in radians
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        epsilonDegrees[d] = t.landingDirectionEpsilon[d] * kRadToDeg;
    }
    perDifficulty("landingDirectionEpsilon", epsilonDegrees);
    add("scoreTextVisibleTime", t.scoreTextVisibleTime);
    perDifficulty("scoreForPlaneLanding", t.scoreForPlaneLanding);
    perDifficulty("scoreForLevelCompletition", t.scoreForLevelCompletition);
    add("scoreForTimeBonus", t.scoreForTimeBonus);
    add("scoreForErrorTimes", t.scoreForErrorTimes);
    add("errorPointForPlaneWarningZoneCrossing_per_sec", t.errorPointForPlaneWarningZoneCrossing_per_sec);
    add("errorPointForPlaneCrossingRunway", t.errorPointForPlaneCrossingRunway);
    add("errorPointForPlaneLeavingGameArea", t.errorPointForPlaneLeavingGameArea);
    add("errorPointLoseLimit", t.errorPointLoseLimit);
    // Bonus keys count from 1, while the array counts from 0.
    for (int n = 1; n <= kLandingZoneBonusCount; ++n)
    {
        add("multipleLandingZoneBonus" + std::to_string(n), t.multipleLandingZoneBonus[n - 1]);
    }
    for (int type = 0; type < kCloudTypeCount; ++type)
    {
        add("cloud_" + std::to_string(type) + "_speedModifier", t.cloud_speedModifier[type]);
    }
    perDifficulty("landingZoneSpeedMax", t.landingZoneSpeedMax);
    perDifficulty("landingZoneAltMax", t.landingZoneAltMax);
    add("landingArrowFlashingInterval", t.landingArrowFlashingInterval);
    add("landingArrowFadeOutTime", t.landingArrowFadeOutTime);
    add("landingArrowFrequency", t.landingArrowFrequency);
    const FlightTuning& f = t.flight;
    add("speedChangePerSec", f.speedChangePerSec);
    add("altChangePerSec", f.altChangePerSec);
    add("dirChangePerSec", f.dirChangePerSec);
    // In the file, fuelDecreasePerSec must stand before fuelDecreasePerSec_whenChangingSpeed,
    // which contains it; otherwise the reader's first-occurrence search would take the longer
    // key's value.
    add("fuelDecreasePerSec", f.fuelDecreasePerSec);
    add("fuelDecreasePerSec_whenChangingSpeed", f.fuelDecreasePerSec_whenChangingSpeed);
    perDifficulty("fuelDecreaseModifierOnHighestAlt", f.fuelDecreaseModifierOnHighestAlt);
    perDifficulty("fuelDecreaseModifierOnLowestAlt", f.fuelDecreaseModifierOnLowestAlt);
    add("km_per_pixel", f.km_per_pixel);
    return entries;
}

class GameIni : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resource only has to live through the load; the values stay in tuning.
        cGameConfigResource resource;
        LoadContent(resource, tuning, "game.ini");
        // Each load reads its own fresh copy of the file.
        LoadContent(reader, "game.ini");
    }

    GameTuning tuning;
    cConfigReader reader;
};
} // namespace

TEST_F(GameIni, EveryKeyLoadsAsAWholeNumberOfItsTypeAndNothingElseIsThere)
{
    ExpectEntries(reader, GameEntries(tuning));
}

TEST_F(GameIni, ValuesKeepTheGamePlayable)
{
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        SCOPED_TRACE(kDifficulties[d]);
        const float speed = tuning.landingZoneSpeedMax[d];
        const float altitude = tuning.landingZoneAltMax[d];
        const float angle = tuning.landingDirectionEpsilon[d];
        // Commandable speeds are 300 to 950 and altitudes 200 to 2000: the limits must be reachable.
        EXPECT_GT(speed, 300.0f);
        EXPECT_LT(speed, 950.0f);
        EXPECT_GE(altitude, 200.0f);
        EXPECT_LT(altitude, 2000.0f);
        EXPECT_GT(angle, 0.0f);
        // The direction tolerance must lie strictly between 0 and 90 degrees, compared here in
        // radians.
        EXPECT_LT(angle, 90.0f * kDegToRad);
        // Each harder difficulty is at least as strict as the one before.
        if (d > 0)
        {
            EXPECT_LE(speed, tuning.landingZoneSpeedMax[d - 1]);
            EXPECT_LE(altitude, tuning.landingZoneAltMax[d - 1]);
            EXPECT_LE(angle, tuning.landingDirectionEpsilon[d - 1]);
        }
        // The altitude fuel modifiers must stay positive on every difficulty.
        EXPECT_GT(tuning.flight.fuelDecreaseModifierOnHighestAlt[d], 0.0f);
        EXPECT_GT(tuning.flight.fuelDecreaseModifierOnLowestAlt[d], 0.0f);
    }
    // The collision distance lies inside the error distance, which lies inside the fixed warning ring.
    EXPECT_GT(tuning.crash_pixelDist, 0.0f);
    EXPECT_LT(tuning.crash_pixelDist, tuning.warning_pixelDist);
    EXPECT_LT(tuning.warning_pixelDist, 148.0f);
    EXPECT_GT(tuning.flight.km_per_pixel, 0.0f);
    EXPECT_GT(tuning.flight.altChangePerSec, 0.0f);
    EXPECT_GT(tuning.errorPointLoseLimit, 0);
}
