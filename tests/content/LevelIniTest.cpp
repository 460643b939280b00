#include "content/ConfigText.h"
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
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

const char* kDifficulties[] = {"_Easy", "_Normal", "_Hard", "_Impossible"};

float Distance(const cVector2& a, const cVector2& b)
{
    return (a - b).Length();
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

struct LandingZone
{
    cVector2 runway[4];
    float sizeX = 0;
    float sizeY = 0;
    // Derived as the level loader does: the approach-end midpoint, the landing direction and the zone.
    cVector2 entry;
    cVector2 u;
    float length = 0;
    cVector2 zone[4];

    cVector2 Along(float s, float t) const { return entry + u * s + cVector2(-u.y, u.x) * t; }
    bool SameRunway(const LandingZone& o) const
    {
        return std::all_of(std::begin(runway), std::end(runway),
                           [&o](const cVector2& p)
                           {
                               return std::any_of(std::begin(o.runway), std::end(o.runway),
                                                  [&p](const cVector2& q) { return Distance(p, q) < 0.01f; });
                           });
    }
    bool OnRunway(const cVector2& p) const { return PointInPolygon(p, runway, 4); }
};

struct EnterZone
{
    long side = 0;
    long start = 0;
    long end = 0;
    double intervalMin = 0;
    double intervalMax = 0;

    float EdgeLength() const { return side == 0 || side == 2 ? kScreenW : kScreenH; }
    // The entry point at r along the edge and the heading the airplane enters with.
    void Entry(float r, cVector2& point, cVector2& direction) const
    {
        const cVector2 points[] = {{r, 0}, {0, r}, {r, kScreenH}, {kScreenW, r}};
        const cVector2 directions[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
        point = points[side];
        direction = directions[side];
    }
};

// Seconds between two airplanes, or between emergencies: the random draw needs equal bounds or at least
// a tenth of a second between them.
bool ValidInterval(double min, double max)
{
    return min > 0.0 && (max == min || max - min >= 0.1 - 1e-9);
}

class LevelIni : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.ini", GetParam());
        fileName = name;
        Read();
    }

    double Number(const std::string& key)
    {
        ++keysRead;
        const auto value = ini.Float(key);
        EXPECT_TRUE(value.has_value()) << key << " is not a number entry";
        return value.value_or(0.0);
    }

    long Integer(const std::string& key)
    {
        ++keysRead;
        const auto value = ini.Int(key);
        EXPECT_TRUE(value.has_value()) << key << " is not an integer entry";
        return value.value_or(0);
    }

    void Read()
    {
        ++keysRead;
        background = ini.Token("levelBackground").value_or("");
        planes = Integer("numAirplanesToLand");
        const long zoneCount = Integer("nLandingZone");
        for (long i = 0; i < zoneCount && i < 16; ++i)
        {
            const std::string prefix = "landingZone_" + std::to_string(i) + "_";
            LandingZone z;
            for (int k = 0; k < 4; ++k)
            {
                z.runway[k].x = static_cast<float>(Number(prefix + "runway_x" + std::to_string(k)));
                z.runway[k].y = static_cast<float>(Number(prefix + "runway_y" + std::to_string(k)));
            }
            z.sizeX = static_cast<float>(Number(prefix + "zoneSizeX"));
            z.sizeY = static_cast<float>(Number(prefix + "zoneSizeY"));
            z.entry = (z.runway[0] + z.runway[3]) * 0.5f;
            const cVector2 axis = (z.runway[1] + z.runway[2]) * 0.5f - z.entry;
            z.length = axis.Length();
            z.u = axis * (1.0f / std::max(z.length, 1e-6f));
            const float hy = z.sizeY * 0.5f;
            z.zone[0] = z.Along(0, -hy);
            z.zone[1] = z.Along(z.sizeX, -hy);
            z.zone[2] = z.Along(z.sizeX, hy);
            z.zone[3] = z.Along(0, hy);
            zones.push_back(z);
        }
        const long enterCount = Integer("nEnterZone");
        for (long i = 0; i < enterCount && i < 16; ++i)
        {
            const std::string prefix = "enterZone_" + std::to_string(i) + "_";
            EnterZone e;
            e.side = Integer(prefix + "side");
            e.start = Integer(prefix + "start");
            e.end = Integer(prefix + "end");
            Integer(prefix + "planeEnterOnLevelStart");
            e.intervalMin = Number(prefix + "planeEnteringInterval_min");
            e.intervalMax = Number(prefix + "planeEnteringInterval_max");
            enterZones.push_back(e);
        }
        for (const char* key : {"plane_init_alt_min", "plane_init_alt_max", "plane_init_fuel_min",
                                "plane_init_fuel_max", "plane_init_sos_fuel_min", "plane_init_sos_fuel_max",
                                "windDirectionAngleMin", "windDirectionAngleMax", "nCloud"})
        {
            ints.push_back(Integer(key));
        }
        for (const char* key :
             {"plane_sos_interval_min", "plane_sos_interval_max", "windStrengthMin", "windStrengthMax"})
        {
            floats.push_back(Number(key));
        }
    }

    // Game-wide values the level has to fit.
    double Game(const std::string& key) const { return game.Float(key).value_or(0.0); }
    double GameMax(const std::string& key) const
    {
        double value = 0.0;
        for (const char* d : kDifficulties)
        {
            value = std::max(value, Game(key + d));
        }
        return value;
    }

    std::string fileName;
    ConfigText ini{ContentPath(
        []
        {
            char name[32];
            std::snprintf(name, sizeof name, "level%02d.ini", GetParam());
            return std::string(name);
        }())};
    ConfigText game{ContentPath("game.ini")};
    size_t keysRead = 0;
    std::string background;
    long planes = 0;
    std::vector<LandingZone> zones;
    std::vector<EnterZone> enterZones;
    std::vector<long> ints;     // altitudes, fuels, wind angles, clouds
    std::vector<double> floats; // SOS interval, wind strength
};

std::string LevelName(const ::testing::TestParamInfo<int>& info)
{
    char name[16];
    std::snprintf(name, sizeof name, "Level%02d", info.param);
    return name;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelIni, ::testing::Range(0, 16), LevelName);

TEST_P(LevelIni, ReadsEveryKeyAndNothingElse)
{
    ASSERT_TRUE(ini.Opened()) << fileName;
    char expected[16];
    std::snprintf(expected, sizeof expected, "level%02d", GetParam());
    EXPECT_EQ(background, expected);
    EXPECT_GE(planes, 1);
    EXPECT_LE(planes, 99); // the level map shows two digits
    EXPECT_GE(zones.size(), 1u);
    EXPECT_LE(zones.size(), 4u); // the zone bonus table covers one to four zones
    EXPECT_GE(enterZones.size(), 1u);
    EXPECT_EQ(ini.EntryCount(), keysRead);
}

TEST_P(LevelIni, RunwaysAndZonesLieInTheFieldWithRoomToLineUp)
{
    // The roll after touchdown: shrinking for half altChangePerSec seconds, then 5 seconds of fading, at 1.5
    // times the landing speed. The airplane only fades while it is within 0.7 runway lengths of the far end,
    // so the roll must end well before 1.7 runway lengths or the airplane never disappears.
    const double rollSpeed = 1.5 * GameMax("landingZoneSpeedMax") / Game("km_per_pixel");
    const double roll = (0.5 * Game("altChangePerSec") + 5.0) * rollSpeed;
    for (size_t i = 0; i < zones.size(); ++i)
    {
        SCOPED_TRACE("landing zone " + std::to_string(i));
        const LandingZone& z = zones[i];
        EXPECT_NEAR(Distance(z.runway[0], z.runway[1]), Distance(z.runway[3], z.runway[2]), 1.0f)
            << "not a rectangle";
        EXPECT_GE(z.sizeX, 28.0f) << "no landing arrow";
        EXPECT_LE(z.sizeX, z.length * 0.5f) << "zones at both ends of the runway would overlap";
        EXPECT_LE(z.sizeX + roll, 1.5 * z.length) << "runway too short for the landing roll";
        for (const cVector2& p : z.runway)
        {
            EXPECT_GE(Clearance(p), kEdgeWarning) << "runway corner " << p.x << "," << p.y;
        }
        for (const cVector2& p : z.zone)
        {
            EXPECT_GE(Clearance(p), kEdgeWarning) << "zone corner " << p.x << "," << p.y;
        }
        // The limits bubble shown while hovering the zone must be visible.
        for (const cVector2& p : {z.entry + cVector2(-6, -60), z.entry + cVector2(80, -60)})
        {
            EXPECT_GE(Clearance(p), 0.0f) << "limits bubble";
        }
        for (float s = 0; s <= kApproachLength; s += 5)
        {
            const cVector2 p = z.Along(-s, 0);
            ASSERT_GE(Clearance(p), kApproachClearance) << "approach at " << p.x << "," << p.y;
            for (const LandingZone& other : zones)
            {
                ASSERT_FALSE(!other.SameRunway(z) && other.OnRunway(p)) << "approach crosses a runway";
            }
        }
        for (float s = 0; s <= z.sizeX; s += 4)
        {
            for (float t : {-z.sizeY * 0.5f, 0.0f, z.sizeY * 0.5f})
            {
                for (const LandingZone& other : zones)
                {
                    ASSERT_FALSE(!other.SameRunway(z) && other.OnRunway(z.Along(s, t)))
                        << "zone on another runway";
                }
            }
        }
    }
}

TEST_P(LevelIni, AirplanesEnterClearOfRunwaysAndTheHud)
{
    for (size_t i = 0; i < enterZones.size(); ++i)
    {
        SCOPED_TRACE("enter zone " + std::to_string(i));
        const EnterZone& e = enterZones[i];
        ASSERT_GE(e.side, 0);
        ASSERT_LE(e.side, 3);
        EXPECT_GT(e.start, 0);
        EXPECT_LT(e.start, e.end);
        EXPECT_LE(e.end, e.EdgeLength());
        EXPECT_TRUE(ValidInterval(e.intervalMin, e.intervalMax)) << e.intervalMin << " to " << e.intervalMax;
        for (long r = e.start; r < e.end; r += 5)
        {
            cVector2 point, direction;
            e.Entry(static_cast<float>(r), point, direction);
            for (float s = 0; s <= kEntryRunIn; s += 4)
            {
                const cVector2 p = point + direction * s;
                // Past the edge margin an entering airplane starts to bounce off the HUD and the edges.
                ASSERT_TRUE(s <= 30.0f || Clearance(p) > 15.0f) << "enters into the HUD at " << r;
                for (const LandingZone& z : zones)
                {
                    ASSERT_FALSE(z.OnRunway(p)) << "meets a runway right after entering at " << r;
                }
            }
        }
    }
}

TEST_P(LevelIni, AirplaneAndWeatherRangesAreUsable)
{
    const long altMin = ints[0], altMax = ints[1], fuelMin = ints[2], fuelMax = ints[3];
    const long sosFuelMin = ints[4], sosFuelMax = ints[5], angleMin = ints[6], angleMax = ints[7],
               clouds = ints[8];
    EXPECT_GE(altMin, 200);
    EXPECT_LE(altMin, altMax);
    EXPECT_LE(altMax, 2000);
    EXPECT_GT(fuelMin, Game("lowFuelWraningLimit"));
    EXPECT_LE(fuelMin, fuelMax);
    EXPECT_GT(sosFuelMin, 0);
    EXPECT_LE(sosFuelMin, sosFuelMax);
    EXPECT_LE(sosFuelMax, fuelMax);
    EXPECT_TRUE(ValidInterval(floats[0], floats[1]));
    EXPECT_LE(angleMin, angleMax);
    EXPECT_GE(floats[2], 0.0);
    EXPECT_LE(floats[2], floats[3]);
    EXPECT_GE(clouds, 0);
    EXPECT_LE(clouds, 10);

    // Every emergency can make it: from any entry point to the nearest landing zone at 600 km/h, with the
    // highest low-altitude burn of any difficulty, and half the distance again to spare.
    const double burn = GameMax("fuelDecreaseModifierOnLowestAlt") * Game("fuelDecreasePerSec");
    const double sosRange = sosFuelMin / burn * 600.0 / Game("km_per_pixel");
    for (const EnterZone& e : enterZones)
    {
        for (const long r : {e.start, (e.start + e.end) / 2, e.end})
        {
            cVector2 point, direction;
            e.Entry(static_cast<float>(r), point, direction);
            float nearest = 1e9f;
            for (const LandingZone& z : zones)
            {
                nearest = std::min(nearest, Distance(point, z.Along(-kApproachLength, 0)) + kApproachLength);
            }
            EXPECT_GE(sosRange, 1.5 * nearest) << "emergency from edge " << e.side << " at " << r;
        }
    }
}
