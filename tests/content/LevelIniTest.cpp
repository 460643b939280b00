// The level files as the game's loader reads them: every key a whole number, and the landing zones, runways
// and enter zones it derives leave the player a fair game.

#include "../../tools/texgen/LevelFiles.h"
#include "content/ConfigEntries.h"
#include "content/OtherRunway.h"
#include "data/GameConfigResource.h"
#include "data/LevelConfigResource.h"
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr float kScreenW = 1366.0f;
constexpr float kScreenH = 768.0f;
// The lower outline of the HUD panel; airplanes cannot fly above it.
const cVector2 kHud[] = {{507, 0},   {507, 38},   {1248, 38},  {1254, 75},
                         {1269, 98}, {1302, 112}, {1338, 106}, {1366, 106}};
// Runways and zones stay out of the 74-pixel band in which airplanes show the edge warning.
constexpr float kEdgeWarning = 74.0f;
// Room to line up: this much straight flight before a zone, clear of the bounce margin (15) with slack.
constexpr float kApproachLength = 150.0f;
constexpr float kApproachClearance = 30.0f;
// A new airplane flies this far straight in before it may meet a runway: 9 seconds at full speed.
constexpr float kEntryRunIn = 300.0f;

using Kind = ConfigEntry::Kind;

float Distance(const cVector2& a, const cVector2& b)
{
    return (a - b).Length();
}

cVector2 Lerp(const cVector2& a, const cVector2& b, float t)
{
    return a + (b - a) * t;
}

float SegmentDistance(const cVector2& a, const cVector2& b, const cVector2& p)
{
    const cVector2 d = b - a;
    const float t = Clamp((p - a).Dot(d) / d.Dot(d), 0.0f, 1.0f);
    return Distance(a + d * t, p);
}

// Distance to the nearest screen edge or to the HUD outline; negative outside the screen or under the HUD.
float Clearance(const cVector2& p)
{
    float clearance = std::min({p.x, p.y, kScreenW - p.x, kScreenH - p.y});
    for (size_t i = 1; i + 1 < std::size(kHud); ++i)
    {
        const cVector2& a = kHud[i];
        const cVector2& b = kHud[i + 1];
        if (p.x >= a.x && p.x <= b.x && p.y <= a.y + (b.y - a.y) * (p.x - a.x) / (b.x - a.x))
        {
            return -1.0f;
        }
    }
    for (size_t i = 0; i + 1 < std::size(kHud); ++i)
    {
        clearance = std::min(clearance, SegmentDistance(kHud[i], kHud[i + 1], p));
    }
    return clearance;
}

// The middle of the zone's entry edge, where the approach ends and the limits bubble hangs.
cVector2 EntryEdgeMiddle(const LandingZone& z)
{
    return (z.zoneCorners[0] + z.zoneCorners[3]) * 0.5f;
}

// A point s pixels before the zone's entry edge, on its centre line.
cVector2 OnApproach(const LandingZone& z, float s)
{
    return EntryEdgeMiddle(z) - HeadingToVector(z.direction) * s;
}

// How far the runway reaches beyond the zone's entry edge in the landing direction.
float RunwayLength(const LandingZone& z)
{
    const cVector2 u = HeadingToVector(z.direction);
    const cVector2 entry = EntryEdgeMiddle(z);
    return std::min((z.runwayCorners[1] - entry).Dot(u), (z.runwayCorners[2] - entry).Dot(u));
}

float EdgeLength(const EnterZone& e)
{
    return e.side == 0 || e.side == 2 ? kScreenW : kScreenH;
}

// An airplane entering at r along the zone's edge: where it appears and the way it flies.
struct Entry
{
    cVector2 point;
    cVector2 direction;
};

Entry EntryAt(const EnterZone& e, float r)
{
    const Entry entries[] = {
        {{r, 0}, {0, 1}}, {{0, r}, {1, 0}}, {{r, kScreenH}, {0, -1}}, {{kScreenW, r}, {-1, 0}}};
    return entries[e.side];
}

// Seconds between two airplanes, or between emergencies: the random draw picks tenths between the bounds,
// so they must be equal or at least one tenth apart as loaded.
bool ValidInterval(float min, float max)
{
    return min > 0.0f && (max == min || (static_cast<double>(max) - min) * 10.0 >= 1.0);
}

// Every key of a level file, in the loader's reading order, with the value it was loaded as.
std::vector<ConfigEntry> LevelEntries(const LevelSetup& level)
{
    std::vector<ConfigEntry> entries = {Unkept("levelBackground", Kind::Text),
                                        Kept("numAirplanesToLand", level.numAirplanesToLand),
                                        Kept("nLandingZone", level.landingZones.size())};
    for (size_t i = 0; i < level.landingZones.size(); ++i)
    {
        const LandingZone& z = level.landingZones[i];
        const std::string prefix = "landingZone_" + std::to_string(i) + "_";
        for (int k = 0; k < 4; ++k)
        {
            entries.push_back(Kept(prefix + "runway_x" + std::to_string(k), z.runwayCorners[k].x));
            entries.push_back(Kept(prefix + "runway_y" + std::to_string(k), z.runwayCorners[k].y));
        }
        entries.push_back(Kept(prefix + "zoneSizeX", z.zoneSizeX));
        entries.push_back(Kept(prefix + "zoneSizeY", z.zoneSizeY));
    }
    entries.push_back(Kept("nEnterZone", level.enterZones.size()));
    for (size_t i = 0; i < level.enterZones.size(); ++i)
    {
        const EnterZone& e = level.enterZones[i];
        const std::string prefix = "enterZone_" + std::to_string(i) + "_";
        entries.push_back(Kept(prefix + "side", e.side));
        entries.push_back(Kept(prefix + "start", e.start));
        entries.push_back(Kept(prefix + "end", e.end));
        entries.push_back(Kept(prefix + "planeEnterOnLevelStart", e.enterOnLevelStart)); // so 0 or 1
        entries.push_back(Kept(prefix + "planeEnteringInterval_min", e.intervalMin));
        entries.push_back(Kept(prefix + "planeEnteringInterval_max", e.intervalMax));
    }
    for (const ConfigEntry& entry :
         {Kept("plane_init_alt_min", level.plane_init_alt_min),
          Kept("plane_init_alt_max", level.plane_init_alt_max),
          Kept("plane_init_fuel_min", level.plane_init_fuel_min),
          Kept("plane_init_fuel_max", level.plane_init_fuel_max),
          Kept("plane_init_sos_fuel_min", level.plane_init_sos_fuel_min),
          Kept("plane_init_sos_fuel_max", level.plane_init_sos_fuel_max),
          Kept("plane_sos_interval_min", level.plane_sos_interval_min),
          Kept("plane_sos_interval_max", level.plane_sos_interval_max),
          // The wind is drawn from these ranges; the ranges themselves are not kept.
          Unkept("windDirectionAngleMin", Kind::Integer), Unkept("windDirectionAngleMax", Kind::Integer),
          Unkept("windStrengthMin", Kind::Number), Unkept("windStrengthMax", Kind::Number),
          Kept("nCloud", level.clouds.size())})
    {
        entries.push_back(entry);
    }
    return entries;
}

const GameTuning& Game()
{
    static const GameTuning tuning = []
    {
        GameTuning loaded;
        cGameConfigResource resource;
        LoadContent(resource, loaded, "game.ini");
        return loaded;
    }();
    return tuning;
}

float HighestOfAnyDifficulty(const PerDifficulty<float>& values)
{
    return *std::max_element(values.begin(), values.end());
}

class LevelIni : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        const std::string file = texgen::LevelFileName(GetParam());
        cLevelConfigResource resource;
        LoadContent(resource, level, file);
        background = resource.BackgroundName().value_or("NULL");
        problem = resource.Problem();
        LoadContent(reader, file);
    }

    // A wind bound: the loader draws from it and does not keep it; 0 when it is no number (the entry check
    // reports that).
    double WindBound(const std::string& key, bool integer) const
    {
        return WholeNumber(reader, key, integer).value_or(0.0);
    }

    LevelSetup level;
    std::string background;
    std::optional<sLevelProblem> problem;
    cConfigReader reader;
};

std::string LevelName(const ::testing::TestParamInfo<int>& info)
{
    const std::string file = texgen::LevelFileName(info.param);
    return "Level" + file.substr(5, 2);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelIni, ::testing::Range(0, texgen::kLevelCount), LevelName);

TEST_P(LevelIni, ReadsEveryKeyAndNothingElse)
{
    const std::string file = texgen::LevelFileName(GetParam());
    // The game flies only levels it accepts.
    EXPECT_FALSE(problem) << "the game refuses " << file;
    EXPECT_EQ(background, file.substr(0, file.rfind('.')));
    EXPECT_GE(level.numAirplanesToLand, 1);
    EXPECT_LE(level.numAirplanesToLand, 99); // the level map shows two digits
    EXPECT_GE(level.landingZones.size(), 1u);
    EXPECT_LE(level.landingZones.size(), 4u); // the zone bonus table covers one to four zones
    EXPECT_GE(level.enterZones.size(), 1u);
    ExpectEntries(reader, LevelEntries(level));
}

TEST_P(LevelIni, RunwaysAndZonesLieInTheFieldWithRoomToLineUp)
{
    // The roll after touchdown: shrinking for half altChangePerSec seconds, then 5 seconds of fading, at 1.5
    // times the landing speed. The airplane only fades while it is within 0.7 runway lengths of the far end,
    // so the roll must end well before 1.7 runway lengths or the airplane never disappears.
    const double rollSpeed =
        1.5 * HighestOfAnyDifficulty(Game().landingZoneSpeedMax) / Game().flight.km_per_pixel;
    const double roll = (0.5 * Game().flight.altChangePerSec + 5.0) * rollSpeed;
    const std::vector<LandingZone>& zones = level.landingZones;
    for (size_t i = 0; i < zones.size(); ++i)
    {
        SCOPED_TRACE("landing zone " + std::to_string(i));
        const LandingZone& z = zones[i];
        const auto& p = z.runwayCorners;
        const auto& q = z.zoneCorners;
        EXPECT_NEAR(Distance(p[0], p[1]), Distance(p[3], p[2]), 1.0f) << "not a rectangle";
        EXPECT_GE(z.zoneSizeX, cLevelConfigResource::kArrowSpacing) << "room for no whole landing arrow";
        EXPECT_GE(z.arrowCount, 1) << "no landing arrow";
        EXPECT_LE(z.zoneSizeX, RunwayLength(z) * 0.5f) << "zones at both ends of the runway would overlap";
        EXPECT_LE(z.zoneSizeX + roll, 1.5 * RunwayLength(z)) << "runway too short for the landing roll";
        for (const cVector2& corner : p)
        {
            EXPECT_GE(Clearance(corner), kEdgeWarning) << "runway corner " << corner.x << "," << corner.y;
        }
        for (const cVector2& corner : q)
        {
            EXPECT_GE(Clearance(corner), kEdgeWarning) << "zone corner " << corner.x << "," << corner.y;
        }
        // The limits bubble shown while hovering the zone must be visible.
        const cVector2 entry = EntryEdgeMiddle(z);
        for (const cVector2& corner : {entry + cVector2(-6, -60), entry + cVector2(80, -60)})
        {
            EXPECT_GE(Clearance(corner), 0.0f) << "limits bubble";
        }
        for (float s = 0; s <= kApproachLength; s += 5)
        {
            const cVector2 at = OnApproach(z, s);
            ASSERT_GE(Clearance(at), kApproachClearance) << "approach at " << at.x << "," << at.y;
            ASSERT_FALSE(OnOtherRunway(zones, i, at)) << "approach crosses a runway";
        }
        // Along the zone every 4 pixels, on both long edges and the centre line.
        const int steps = static_cast<int>(std::ceil(z.zoneSizeX / 4.0f));
        for (int step = 0; step <= steps; ++step)
        {
            const float along = static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
            for (const float across : {0.0f, 0.5f, 1.0f})
            {
                const cVector2 at = Lerp(Lerp(q[0], q[1], along), Lerp(q[3], q[2], along), across);
                ASSERT_FALSE(OnOtherRunway(zones, i, at)) << "zone on another runway";
            }
        }
    }
}

TEST_P(LevelIni, AirplanesEnterClearOfRunwaysAndTheHud)
{
    for (size_t i = 0; i < level.enterZones.size(); ++i)
    {
        SCOPED_TRACE("enter zone " + std::to_string(i));
        const EnterZone& e = level.enterZones[i];
        ASSERT_GE(e.side, 0);
        ASSERT_LE(e.side, 3);
        EXPECT_GT(e.start, 0);
        EXPECT_LT(e.start, e.end);
        EXPECT_LE(e.end, EdgeLength(e));
        EXPECT_TRUE(ValidInterval(e.intervalMin, e.intervalMax)) << e.intervalMin << " to " << e.intervalMax;
        for (int32_t r = e.start; r < e.end; r += 5)
        {
            const Entry entry = EntryAt(e, static_cast<float>(r));
            for (float s = 0; s <= kEntryRunIn; s += 4)
            {
                const cVector2 at = entry.point + entry.direction * s;
                // Past the edge margin an entering airplane starts to bounce off the HUD and the edges.
                ASSERT_TRUE(s <= 30.0f || Clearance(at) > 15.0f) << "enters into the HUD at " << r;
                for (const LandingZone& z : level.landingZones)
                {
                    ASSERT_FALSE(PointInPolygon(at, z.runwayCorners.data(), 4))
                        << "meets a runway right after entering at " << r;
                }
            }
        }
    }
}

TEST_P(LevelIni, AirplaneAndWeatherRangesAreUsable)
{
    const LevelSetup& l = level;
    EXPECT_GE(l.plane_init_alt_min, 200);
    EXPECT_LE(l.plane_init_alt_min, l.plane_init_alt_max);
    EXPECT_LE(l.plane_init_alt_max, 2000);
    EXPECT_GT(l.plane_init_fuel_min, Game().lowFuelWraningLimit);
    EXPECT_LE(l.plane_init_fuel_min, l.plane_init_fuel_max);
    EXPECT_GT(l.plane_init_sos_fuel_min, 0);
    EXPECT_LE(l.plane_init_sos_fuel_min, l.plane_init_sos_fuel_max);
    EXPECT_LE(l.plane_init_sos_fuel_max, l.plane_init_fuel_max);
    EXPECT_TRUE(ValidInterval(l.plane_sos_interval_min, l.plane_sos_interval_max));
    EXPECT_LE(WindBound("windDirectionAngleMin", true), WindBound("windDirectionAngleMax", true));
    EXPECT_GE(WindBound("windStrengthMin", false), 0.0);
    EXPECT_LE(WindBound("windStrengthMin", false), WindBound("windStrengthMax", false));
    EXPECT_LE(l.clouds.size(), 10u);

    // Every emergency can make it: from any entry point to the nearest landing zone at 600 km/h, with the
    // highest low-altitude burn of any difficulty, and half the distance again to spare.
    const FlightTuning& flight = Game().flight;
    const double burn =
        HighestOfAnyDifficulty(flight.fuelDecreaseModifierOnLowestAlt) * flight.fuelDecreasePerSec;
    const double sosRange = l.plane_init_sos_fuel_min / burn * 600.0 / flight.km_per_pixel;
    for (const EnterZone& e : l.enterZones)
    {
        for (const int32_t r : {e.start, (e.start + e.end) / 2, e.end})
        {
            const Entry entry = EntryAt(e, static_cast<float>(r));
            float nearest = 1e9f;
            for (const LandingZone& z : l.landingZones)
            {
                nearest = std::min(nearest,
                                   Distance(entry.point, OnApproach(z, kApproachLength)) + kApproachLength);
            }
            EXPECT_GE(sosRange, 1.5 * nearest) << "emergency from edge " << e.side << " at " << r;
        }
    }
}
