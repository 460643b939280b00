/*
 * Fills a LevelSetup from one level file: counts set the sizes of the landing-zone, enter-zone and
 * cloud lists, and per-zone values come from indexed keys. Each landing zone's geometry is derived
 * from its runway corners, and the SOS timer, wind and clouds are drawn with rand(). FindProblem
 * judges the counts first, but Load fills the setup either way.
 */
#include "data/LevelConfigResource.h"

#include "data/ConfigReader.h"
#include "math/Geometry.h"
#include "platform/portable/FileSystem.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
// Float to whole number toward zero, as a cast would, but defined for every input: NaN gives 0 and values
// beyond the 32-bit range saturate.
int64_t TruncateToWhole(double value)
{
    // Casting NaN to an integer is undefined, so it maps to 0 first.
    if (std::isnan(value))
    {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    // Clamping to the 32-bit range before truncating keeps the cast defined: 3e9 gives 2147483647
    // and -7.9 gives -7.
    return static_cast<int64_t>(std::trunc(std::fmin(std::fmax(value, lowest), highest)));
}

// ("enterZone", 2, "side") gives "enterZone_2_side"; zone indices start at 0.
std::string ZoneKey(const char* kind, size_t index, const char* field)
{
    return std::string(kind) + "_" + std::to_string(index) + "_" + field;
}

constexpr int32_t kLargestCount = 255;

// Counts in the level file are kept in 8 bits; larger values wrap (such a level is not flown).
uint8_t GetCount(const cConfigReader& reader, const char* key)
{
    // The cast keeps the low 8 bits, so 300 becomes 44 and -1 becomes 255; FindProblem, run
    // earlier in Load, has already flagged such a file.
    return static_cast<uint8_t>(reader.GetInt(key));
}
} // namespace

std::optional<sLevelProblem> cLevelConfigResource::FindProblem(const cConfigReader& reader)
{
    const std::string file = plat::NormalisePath(reader.OpenedName());
    if (!reader.Text())
    {
        return sLevelProblem{sLevelProblem::eKind::Unreadable, file, ""};
    }
    using eKind = sLevelProblem::eKind;
    // Each count in reading order, and what it means when it is 0 (clouds may be none).
    const struct
    {
        const char* key;
        std::optional<eKind> whenNone;
    } counts[] = {{"numAirplanesToLand", eKind::NothingToLand},
                  {"nLandingZone", eKind::NoLandingZone},
                  {"nEnterZone", eKind::NoEnterZone},
                  {"nCloud", std::nullopt}};
    // The first failing count wins, so a file with neither airplanes nor a landing zone reports
    // NothingToLand.
    for (const auto& count : counts)
    {
        const int32_t value = reader.GetInt(count.key);
        // The range test comes before the zero test: -1 gives CountOutOfRange with detail
        // "nLandingZone = -1", not NoLandingZone.
        if (value < 0 || value > kLargestCount)
        {
            return sLevelProblem{eKind::CountOutOfRange, file,
                                 std::string(count.key) + " = " + std::to_string(value)};
        }
        if (value == 0 && count.whenNone)
        {
            return sLevelProblem{*count.whenNone, file, ""};
        }
    }
    return std::nullopt;
}

std::string LevelFilePath(unsigned level)
{
    const std::string number = std::to_string(level);
    return "data/level" + std::string(number.size() < 2 ? 1 : 0, '0') + number + ".ini";
}

void cLevelConfigResource::Load()
{
    if (target == nullptr)
    {
        return;
    }
    cConfigReader reader;
    reader.Load(fileName);
    LevelSetup& level = *target;

    // A problem does not stop the load; the setup is filled anyway and callers decide from
    // Problem().
    problem = FindProblem(reader);
    backgroundName = reader.GetString("levelBackground");
    level.numAirplanesToLand = GetCount(reader, "numAirplanesToLand");
    level.planesToSchedule = level.numAirplanesToLand;
    LoadLandingZones(reader, level);
    LoadEnterZones(reader, level);
    LoadRanges(reader, level);
    // The draws use rand() in this order: SOS timer, wind angle, wind strength, then clouds.
    // Reordering them changes every level drawn from the same seed, and DrawSosTimer needs the
    // intervals LoadRanges has just read.
    DrawSosTimer(level);
    DrawWind(reader, level);
    DrawClouds(reader, level);
}

void cLevelConfigResource::LoadLandingZones(const cConfigReader& reader, LevelSetup& level)
{
    level.landingZones.assign(GetCount(reader, "nLandingZone"), LandingZone{});
    for (size_t i = 0; i < level.landingZones.size(); ++i)
    {
        LandingZone& zone = level.landingZones[i];
        // Corner k comes from keys such as landingZone_0_runway_x2 and landingZone_0_runway_y2.
        for (int k = 0; k < 4; ++k)
        {
            const std::string corner = std::to_string(k);
            zone.runwayCorners[k].x =
                reader.GetFloat(ZoneKey("landingZone", i, ("runway_x" + corner).c_str()));
            zone.runwayCorners[k].y =
                reader.GetFloat(ZoneKey("landingZone", i, ("runway_y" + corner).c_str()));
        }
        zone.zoneSizeX = reader.GetFloat(ZoneKey("landingZone", i, "zoneSizeX"));
        zone.zoneSizeY = reader.GetFloat(ZoneKey("landingZone", i, "zoneSizeY"));
        DeriveZoneGeometry(zone);
    }
}

void cLevelConfigResource::DeriveZoneGeometry(LandingZone& zone)
{
    const auto& p = zone.runwayCorners;
    // Midpoints of the approach end p0-p3 and the far end p1-p2; the runway direction runs from
    // the first to the second.
    const cVector2 m03 = (p[0] + p[3]) * 0.5f;
    const cVector2 m12 = (p[1] + p[2]) * 0.5f;
    cVector2 u = UnitVectorClamped(m12 - m03);
    // A runway without length (or with unusable corners) has no direction; it lands along +x instead of
    // spreading NaN through the zone.
    if ((u.x == 0.0f && u.y == 0.0f) || !std::isfinite(u.x) || !std::isfinite(u.y))
    {
        u = {1.0f, 0.0f};
    }
    zone.direction = VectorToHeading(u);

    const float hx = zone.zoneSizeX * 0.5f;
    const float hy = zone.zoneSizeY * 0.5f;
    const cVector2 n(-u.y, u.x);
    // The zone starts at the approach end and reaches hx along u. With u = (1, 0), m03 = (100, 50)
    // and sizes 40 by 20, the centre is (120, 50) and the corners are (100, 40), (140, 40), (140,
    // 60) and (100, 60).
    zone.zoneCentre = m03 + u * hx;
    zone.zoneCorners[0] = zone.zoneCentre - u * hx - n * hy;
    zone.zoneCorners[1] = zone.zoneCentre + u * hx - n * hy;
    zone.zoneCorners[2] = zone.zoneCentre + u * hx + n * hy;
    zone.zoneCorners[3] = zone.zoneCentre - u * hx + n * hy;

    const auto& q = zone.zoneCorners;
    // The distance between the zone's end midpoints; for the example zone it is 40, and 40 / 28 is
    // about 1.43 arrows.
    const float length = ((q[1] + q[2]) * 0.5f - (q[0] + q[3]) * 0.5f).Length();
    const double arrows = length / kArrowSpacing;
    // The count is 8-bit; a zone too long for it (or unmeasurable) is capped rather than wrapped.
    zone.arrowCount = std::isnan(arrows) ? 0 : static_cast<uint8_t>(RoundNearest(std::fmin(arrows, 255.0)));
}

void cLevelConfigResource::LoadEnterZones(const cConfigReader& reader, LevelSetup& level)
{
    level.enterZones.assign(GetCount(reader, "nEnterZone"), EnterZone{});
    for (size_t i = 0; i < level.enterZones.size(); ++i)
    {
        EnterZone& zone = level.enterZones[i];
        zone.side = reader.GetInt(ZoneKey("enterZone", i, "side"));
        zone.start = reader.GetInt(ZoneKey("enterZone", i, "start"));
        zone.end = reader.GetInt(ZoneKey("enterZone", i, "end"));
        zone.enterOnLevelStart = reader.GetInt(ZoneKey("enterZone", i, "planeEnterOnLevelStart")) != 0;
        zone.intervalMin = reader.GetFloat(ZoneKey("enterZone", i, "planeEnteringInterval_min"));
        zone.intervalMax = reader.GetFloat(ZoneKey("enterZone", i, "planeEnteringInterval_max"));
        zone.alpha = 1.0f;
    }
}

void cLevelConfigResource::LoadRanges(const cConfigReader& reader, LevelSetup& level)
{
    level.plane_init_alt_min = reader.GetInt("plane_init_alt_min");
    level.plane_init_alt_max = reader.GetInt("plane_init_alt_max");
    level.plane_init_fuel_min = reader.GetInt("plane_init_fuel_min");
    level.plane_init_fuel_max = reader.GetInt("plane_init_fuel_max");
    level.plane_init_sos_fuel_min = reader.GetInt("plane_init_sos_fuel_min");
    level.plane_init_sos_fuel_max = reader.GetInt("plane_init_sos_fuel_max");
    level.plane_sos_interval_min = reader.GetFloat("plane_sos_interval_min");
    level.plane_sos_interval_max = reader.GetFloat("plane_sos_interval_max");
}

void cLevelConfigResource::DrawSosTimer(LevelSetup& level)
{
    const float min = level.plane_sos_interval_min;
    // Steps counts the whole tenths between the bounds. With 2.0 and 3.5 it is 15, so the timer is
    // 2.0 plus 0.0 to 1.4 in tenths.
    const int64_t steps = TruncateToWhole((static_cast<double>(level.plane_sos_interval_max) - min) * 10.0);
    // No tenths to choose from (equal or reversed bounds): the timer is the minimum and nothing is drawn.
    level.sosTimer = steps > 0 ? min + static_cast<float>(std::rand() % steps) / 10.0f : min;
}

void cLevelConfigResource::DrawWind(const cConfigReader& reader, LevelSetup& level)
{
    // 64-bit so that extreme bounds cannot overflow.
    const int64_t angleMin = reader.GetInt("windDirectionAngleMin");
    const int64_t angleMax = reader.GetInt("windDirectionAngleMax");
    int64_t angle = angleMin;
    if (angleMin != angleMax)
    {
        // Draws from angleMin up to angleMax - 1: bounds 0 and 90 give 0 to 89, never 90.
        angle = angleMin + std::rand() % (angleMax - angleMin);
    }

    const float strengthMin = reader.GetFloat("windStrengthMin");
    const float strengthMax = reader.GetFloat("windStrengthMax");
    level.windStrength = strengthMin;
    if (strengthMin != strengthMax)
    {
        // A number is drawn whenever the bounds differ, even when the span truncates to 0 (as with
        // 1.0 and 1.5); the strength then stays at the minimum.
        const int64_t r = std::rand();
        const int64_t span = TruncateToWhole(static_cast<double>(strengthMax) - strengthMin);
        if (span != 0)
        {
            // Whole steps above the minimum: 2.5 and 6.0 give span 3 and a strength of 2.5, 3.5 or
            // 4.5.
            level.windStrength = strengthMin + static_cast<float>(r % span);
        }
    }

    const float radians = static_cast<float>(angle) * kDegToRad;
    level.wind = {std::cos(radians) * level.windStrength, std::sin(radians) * level.windStrength};
    level.windArrowAngle = static_cast<float>(angle);
}

void cLevelConfigResource::DrawClouds(const cConfigReader& reader, LevelSetup& level)
{
    level.clouds.assign(GetCount(reader, "nCloud"), Cloud{});
    for (Cloud& cloud : level.clouds)
    {
        // Three draws per cloud: a type from 0 to 9, x from -128 to 1493 and y from -128 to 895.
        cloud.type = static_cast<uint8_t>(std::rand() % 10);
        cloud.x = static_cast<float>(std::rand() % 1622 - 128);
        cloud.y = static_cast<float>(std::rand() % 1024 - 128);
    }
}
