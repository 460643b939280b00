/*
 * Checks that cGameConfigResource fills a GameTuning from game.ini. Each listed key must land in
 * its own field, the landing direction tolerance must be converted from degrees to radians, and
 * the reader's first-occurrence rule must carry through to tuning keys that share a prefix.
 * LoadTuning writes the text to a temporary folder, points the resource at that file and at a
 * local GameTuning, loads, and returns the filled copy.
 */
#include "data/GameConfigResource.h"

#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
GameTuning LoadTuning(const std::string& content)
{
    cTempFolder folder;
    folder.Write("game.ini", content);
    GameTuning tuning;
    cGameConfigResource resource;
    resource.SetFileName(folder.File("game.ini"));
    resource.SetTarget(&tuning);
    // SetFileName and SetTarget come before Load, which writes the values it reads into the
    // target.
    resource.Load();
    return tuning;
}
} // namespace

// Difficulty suffixes map Easy, Normal, Hard and Impossible to indices 0 to 3, while numbered keys
// such as multipleLandingZoneBonus1 map to index 0 and cloud_0 to index 0.
TEST(GameConfigResource, EveryKeyLandsInItsField)
{
    // Each key gets its own value so that a field filled from the wrong key shows.
    const struct
    {
        const char* key;
        // Reads the field back as a double so that int and float fields compare the same way.
        std::function<double(const GameTuning&)> field;
    } table[] = {
        {"warning_pixelDist", [](const GameTuning& t) { return t.warning_pixelDist; }},
        {"crash_pixelDist", [](const GameTuning& t) { return t.crash_pixelDist; }},
        {"crash_alt_dist", [](const GameTuning& t) { return t.crash_alt_dist; }},
        {"lowFuelWraningLimit", [](const GameTuning& t) { return t.lowFuelWraningLimit; }},
        {"scoreTextVisibleTime", [](const GameTuning& t) { return t.scoreTextVisibleTime; }},
        {"scoreForPlaneLanding_Easy", [](const GameTuning& t) { return t.scoreForPlaneLanding[0]; }},
        {"scoreForPlaneLanding_Impossible", [](const GameTuning& t) { return t.scoreForPlaneLanding[3]; }},
        {"scoreForLevelCompletition_Normal",
         [](const GameTuning& t) { return t.scoreForLevelCompletition[1]; }},
        {"scoreForTimeBonus", [](const GameTuning& t) { return t.scoreForTimeBonus; }},
        {"scoreForErrorTimes", [](const GameTuning& t) { return t.scoreForErrorTimes; }},
        {"errorPointForPlaneWarningZoneCrossing_per_sec",
         [](const GameTuning& t) { return t.errorPointForPlaneWarningZoneCrossing_per_sec; }},
        {"errorPointForPlaneCrossingRunway",
         [](const GameTuning& t) { return t.errorPointForPlaneCrossingRunway; }},
        {"errorPointForPlaneLeavingGameArea",
         [](const GameTuning& t) { return t.errorPointForPlaneLeavingGameArea; }},
        {"errorPointLoseLimit", [](const GameTuning& t) { return t.errorPointLoseLimit; }},
        {"multipleLandingZoneBonus1", [](const GameTuning& t) { return t.multipleLandingZoneBonus[0]; }},
        {"multipleLandingZoneBonus4", [](const GameTuning& t) { return t.multipleLandingZoneBonus[3]; }},
        {"cloud_0_speedModifier", [](const GameTuning& t) { return t.cloud_speedModifier[0]; }},
        {"cloud_9_speedModifier", [](const GameTuning& t) { return t.cloud_speedModifier[9]; }},
        {"landingZoneSpeedMax_Hard", [](const GameTuning& t) { return t.landingZoneSpeedMax[2]; }},
        {"landingZoneAltMax_Easy", [](const GameTuning& t) { return t.landingZoneAltMax[0]; }},
        {"landingArrowFlashingInterval", [](const GameTuning& t) { return t.landingArrowFlashingInterval; }},
        {"landingArrowFadeOutTime", [](const GameTuning& t) { return t.landingArrowFadeOutTime; }},
        {"landingArrowFrequency", [](const GameTuning& t) { return t.landingArrowFrequency; }},
        {"speedChangePerSec", [](const GameTuning& t) { return t.flight.speedChangePerSec; }},
        {"altChangePerSec", [](const GameTuning& t) { return t.flight.altChangePerSec; }},
        {"dirChangePerSec", [](const GameTuning& t) { return t.flight.dirChangePerSec; }},
        {"fuelDecreasePerSec", [](const GameTuning& t) { return t.flight.fuelDecreasePerSec; }},
        {"fuelDecreasePerSec_whenChangingSpeed",
         [](const GameTuning& t) { return t.flight.fuelDecreasePerSec_whenChangingSpeed; }},
        {"fuelDecreaseModifierOnHighestAlt_Normal",
         [](const GameTuning& t) { return t.flight.fuelDecreaseModifierOnHighestAlt[1]; }},
        {"fuelDecreaseModifierOnLowestAlt_Impossible",
         [](const GameTuning& t) { return t.flight.fuelDecreaseModifierOnLowestAlt[3]; }},
        {"km_per_pixel", [](const GameTuning& t) { return t.flight.km_per_pixel; }},
    };
    std::string file;
    // Values run 100, 101 and so on in table order, so a field filled from a neighbouring key is
    // off by at least one.
    int value = 100;
    for (const auto& entry : table)
    {
        file += std::string(entry.key) + " = " + std::to_string(value++) + "\n";
    }
    const GameTuning tuning =
        LoadTuning(file + "cloud_10_speedModifier = 5\nmultipleLandingZoneBonus0 = 5\n");
    value = 100;
    for (const auto& entry : table)
    {
        // The counter restarts at 100 so each key is compared with the value written for it.
        EXPECT_DOUBLE_EQ(entry.field(tuning), value++) << entry.key;
    }
}

TEST(GameConfigResource, DirectionEpsilonIsStoredInRadians)
{
    const GameTuning tuning = LoadTuning("landingDirectionEpsilon_Hard = 10\n");
    // 10 degrees times pi / 180 is 0.17453292 radians.
    EXPECT_FLOAT_EQ(tuning.landingDirectionEpsilon[2], 0.17453292f);
    EXPECT_FLOAT_EQ(tuning.landingDirectionEpsilon[0], 0.017453292f); // the default 1.0, converted too
}

TEST(GameConfigResource, ShorterKeyAfterItsLongerTwinReadsTheDefault)
{
    // The shorter key first appears inside the longer one on the first line, so its look-up misses
    // and it keeps its default of 1.0 while its own line is ignored.
    const GameTuning tuning =
        LoadTuning("fuelDecreasePerSec_whenChangingSpeed = 4\nfuelDecreasePerSec = 2\n");
    EXPECT_FLOAT_EQ(tuning.flight.fuelDecreasePerSec, 1.0f);
    EXPECT_FLOAT_EQ(tuning.flight.fuelDecreasePerSec_whenChangingSpeed, 4.0f);
}
