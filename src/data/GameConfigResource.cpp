/*
 * Fills a GameTuning from one game configuration file through a cConfigReader, reading each value
 * under its field's name. Per-difficulty values come from four keys with the suffixes _Easy to
 * _Impossible, and numbered arrays come from keys with the index spelled in. The target must be
 * set before Load. Entries the reader cannot use leave its fallbacks, 0 for integers and 1.0 for
 * floats.
 */
#include "data/GameConfigResource.h"

#include "data/ConfigReader.h"
#include "math/Geometry.h"

#include <string>

namespace
{
// Index d of every PerDifficulty array takes the key with suffix d, so this order must match the
// difficulty numbering.
constexpr const char* kDifficultySuffixes[kDifficultyCount] = {"_Easy", "_Normal", "_Hard", "_Impossible"};

// For the key "landingZoneSpeedMax" this reads landingZoneSpeedMax_Easy into element 0 through
// landingZoneSpeedMax_Impossible into element 3.
PerDifficulty<float> GetFloats(const cConfigReader& reader, const std::string& key)
{
    PerDifficulty<float> values{};
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        values[d] = reader.GetFloat(key + kDifficultySuffixes[d]);
    }
    return values;
}

PerDifficulty<int32_t> GetInts(const cConfigReader& reader, const std::string& key)
{
    PerDifficulty<int32_t> values{};
    for (int d = 0; d < kDifficultyCount; ++d)
    {
        values[d] = reader.GetInt(key + kDifficultySuffixes[d]);
    }
    return values;
}
} // namespace

void cGameConfigResource::Load()
{
    // Without a target nothing is read, not even the file.
    if (target == nullptr)
    {
        return;
    }
    cConfigReader reader;
    reader.Load(fileName);
    GameTuning& t = *target;

    t.warning_pixelDist = reader.GetFloat("warning_pixelDist");
    t.crash_pixelDist = reader.GetFloat("crash_pixelDist");
    t.crash_alt_dist = reader.GetFloat("crash_alt_dist");
    t.lowFuelWraningLimit = reader.GetFloat("lowFuelWraningLimit");
    t.landingDirectionEpsilon = GetFloats(reader, "landingDirectionEpsilon");
    // The file gives these epsilons in degrees and the tuning keeps radians, so 5 becomes about
    // 0.0873.
    for (float& epsilon : t.landingDirectionEpsilon)
    {
        epsilon *= kDegToRad;
    }
    t.scoreTextVisibleTime = reader.GetFloat("scoreTextVisibleTime");
    t.scoreForPlaneLanding = GetInts(reader, "scoreForPlaneLanding");
    t.scoreForLevelCompletition = GetInts(reader, "scoreForLevelCompletition");
    t.scoreForTimeBonus = reader.GetFloat("scoreForTimeBonus");
    t.scoreForErrorTimes = reader.GetInt("scoreForErrorTimes");
    t.errorPointForPlaneWarningZoneCrossing_per_sec =
        reader.GetFloat("errorPointForPlaneWarningZoneCrossing_per_sec");
    t.errorPointForPlaneCrossingRunway = reader.GetFloat("errorPointForPlaneCrossingRunway");
    t.errorPointForPlaneLeavingGameArea = reader.GetFloat("errorPointForPlaneLeavingGameArea");
    t.errorPointLoseLimit = reader.GetInt("errorPointLoseLimit");
    // Keys are numbered from 1, so multipleLandingZoneBonus1 fills element 0 and
    // multipleLandingZoneBonus4 element 3.
    for (int n = 1; n <= kLandingZoneBonusCount; ++n)
    {
        t.multipleLandingZoneBonus[n - 1] = reader.GetInt("multipleLandingZoneBonus" + std::to_string(n));
    }
    // Cloud keys are numbered from 0, cloud_0_speedModifier to cloud_9_speedModifier.
    for (int type = 0; type < kCloudTypeCount; ++type)
    {
        t.cloud_speedModifier[type] = reader.GetFloat("cloud_" + std::to_string(type) + "_speedModifier");
    }
    t.landingZoneSpeedMax = GetFloats(reader, "landingZoneSpeedMax");
    t.landingZoneAltMax = GetFloats(reader, "landingZoneAltMax");
    t.landingArrowFlashingInterval = reader.GetFloat("landingArrowFlashingInterval");
    t.landingArrowFadeOutTime = reader.GetFloat("landingArrowFadeOutTime");
    t.landingArrowFrequency = reader.GetFloat("landingArrowFrequency");

    // These values go to the nested FlightTuning that each new airplane copies.
    FlightTuning& f = t.flight;
    f.speedChangePerSec = reader.GetFloat("speedChangePerSec");
    f.altChangePerSec = reader.GetFloat("altChangePerSec");
    f.dirChangePerSec = reader.GetFloat("dirChangePerSec");
    f.fuelDecreasePerSec = reader.GetFloat("fuelDecreasePerSec");
    f.fuelDecreasePerSec_whenChangingSpeed = reader.GetFloat("fuelDecreasePerSec_whenChangingSpeed");
    f.fuelDecreaseModifierOnHighestAlt = GetFloats(reader, "fuelDecreaseModifierOnHighestAlt");
    f.fuelDecreaseModifierOnLowestAlt = GetFloats(reader, "fuelDecreaseModifierOnLowestAlt");
    f.km_per_pixel = reader.GetFloat("km_per_pixel");
}
