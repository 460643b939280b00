/*
 * Checks cLevelConfigResource, which reads a level file into a LevelSetup and derives landing-zone
 * geometry. DeriveZoneGeometry turns four runway corners and a zone size into a direction in
 * degrees, a zone rectangle at the corner-0 end of the runway, its centre and an arrow count. Load
 * draws its random parts with std::rand in a fixed order and skips a draw when its min and max are
 * equal. Problem reports levels that cannot be flown. LoadLevel writes level.ini, sets the target
 * and file name, then loads.
 */
#include "data/LevelConfigResource.h"

#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace
{
LandingZone Zone(cVector2 p0, cVector2 p1, cVector2 p2, cVector2 p3, float sizeX, float sizeY)
{
    LandingZone zone;
    zone.runwayCorners = {p0, p1, p2, p3};
    zone.zoneSizeX = sizeX;
    zone.zoneSizeY = sizeY;
    // Only runwayCorners and the two sizes are set beforehand; this fills direction, zoneCentre,
    // zoneCorners and arrowCount from them.
    cLevelConfigResource::DeriveZoneGeometry(zone);
    return zone;
}

void ExpectPoint(const cVector2& actual, float x, float y)
{
    // A 1e-3 tolerance absorbs float rounding in the derived trigonometry.
    EXPECT_NEAR(actual.x, x, 1e-3);
    EXPECT_NEAR(actual.y, y, 1e-3);
}

LevelSetup LoadLevel(const cTempFolder& folder, const std::string& content, cLevelConfigResource& resource)
{
    folder.Write("level.ini", content);
    LevelSetup level;
    resource.SetTarget(&level);
    resource.SetFileName(folder.File("level.ini"));
    resource.Load();
    return level;
}
} // namespace

TEST(LevelConfigResource, LandingZoneStartsAtTheApproachEndOfTheRunway)
{
    // This runway runs from (100,100) to (300,100), giving heading 0. The zone reaches 56 along
    // the heading from corner 0 and 20 across, so it spans (100,100) to (156,120) with its centre
    // at (128,110).
    const LandingZone east = Zone({100, 100}, {300, 100}, {300, 120}, {100, 120}, 56, 20);
    EXPECT_NEAR(east.direction, 0.0f, 1e-3);
    ExpectPoint(east.zoneCentre, 128, 110);
    ExpectPoint(east.zoneCorners[0], 100, 100);
    ExpectPoint(east.zoneCorners[1], 156, 100);
    ExpectPoint(east.zoneCorners[2], 156, 120);
    ExpectPoint(east.zoneCorners[3], 100, 120);
    EXPECT_EQ(east.arrowCount, 2);

    // Reversing the corner order flips the heading to 180 and moves the zone to the x = 300 end:
    // 300 - 56 = 244, and the centre is at 272.
    const LandingZone west = Zone({300, 120}, {100, 120}, {100, 100}, {300, 100}, 56, 20);
    EXPECT_NEAR(west.direction, 180.0f, 1e-3);
    ExpectPoint(west.zoneCentre, 272, 110);
    ExpectPoint(west.zoneCorners[0], 300, 120);
    ExpectPoint(west.zoneCorners[1], 244, 120);
    ExpectPoint(west.zoneCorners[2], 244, 100);
    ExpectPoint(west.zoneCorners[3], 300, 100);

    // Heading toward smaller y reads 270 and toward larger y reads 90, so angles grow toward
    // positive y.
    EXPECT_NEAR(Zone({90, 300}, {90, 100}, {110, 100}, {110, 300}, 56, 20).direction, 270.0f, 1e-3);
    EXPECT_NEAR(Zone({110, 100}, {110, 300}, {90, 300}, {90, 100}, 56, 20).direction, 90.0f, 1e-3);
}

TEST(LevelConfigResource, ArrowCountRoundsHalvesUp)
{
    // Sizes 41 and 42 sit either side of a half-way point, so one arrow becomes two.
    EXPECT_EQ(Zone({100, 100}, {300, 100}, {300, 120}, {100, 120}, 41, 20).arrowCount, 1);
    EXPECT_EQ(Zone({100, 100}, {300, 100}, {300, 120}, {100, 120}, 42, 20).arrowCount, 2);
}

TEST(LevelConfigResource, RunwayWithoutLengthStillGivesAFiniteZone)
{
    // With all corners equal the direction falls back to 0 and the zone still reaches 56 along it,
    // giving centre (128,100) with no width.
    const LandingZone zone = Zone({100, 100}, {100, 100}, {100, 100}, {100, 100}, 56, 20);
    EXPECT_FLOAT_EQ(zone.direction, 0.0f);
    ExpectPoint(zone.zoneCentre, 128, 100);
}

TEST(LevelConfigResource, EqualWindBoundsDrawNothing)
{
    cTempFolder folder;
    cLevelConfigResource resource;
    // Records the first value after seeding with 5, then reseeds, so an unchanged next value after
    // loading shows Load made no draw.
    std::srand(5);
    const int firstDraw = std::rand();
    std::srand(5);
    const LevelSetup level = LoadLevel(folder,
                                       "windDirectionAngleMin = 45\nwindDirectionAngleMax = 45\n"
                                       "windStrengthMin = 10\nwindStrengthMax = 10\n"
                                       "plane_sos_interval_min = 30\nplane_sos_interval_max = 30\n",
                                       resource);
    // 45 degrees at strength 10 gives 10 * cos 45 = 7.071 on each axis.
    EXPECT_NEAR(level.wind.x, 7.071f, 1e-3);
    EXPECT_NEAR(level.wind.y, 7.071f, 1e-3);
    EXPECT_FLOAT_EQ(level.windStrength, 10.0f);
    EXPECT_FLOAT_EQ(level.windArrowAngle, 45.0f);
    EXPECT_FLOAT_EQ(level.sosTimer, 30.0f);
    EXPECT_EQ(std::rand(), firstDraw);
}

TEST(LevelConfigResource, RandomPartsAreDrawnInTheirOrder)
{
    cTempFolder folder;
    cLevelConfigResource resource;
    // Nine draws from seed 11 replay what Load should take: one for the SOS timer, one for the
    // wind angle, one for the strength, then three for each of two clouds.
    std::srand(11);
    int r[9];
    for (int& value : r)
    {
        value = std::rand();
    }
    std::srand(11);
    const LevelSetup level = LoadLevel(folder,
                                       "plane_sos_interval_min = 4\nplane_sos_interval_max = 6\n"
                                       "windDirectionAngleMin = 10\nwindDirectionAngleMax = 100\n"
                                       "windStrengthMin = 5\nwindStrengthMax = 25.5\n"
                                       "nCloud = 258\n", // counts keep their low 8 bits: 2 clouds
                                       resource);
    // An interval of 4 to 6 in tenths: 4 + (r % 20) / 10 stays within 4.0 to 5.9.
    EXPECT_FLOAT_EQ(level.sosTimer, 4.0f + static_cast<float>(r[0] % 20) / 10.0f);
    const int angle = 10 + r[1] % 90;
    EXPECT_FLOAT_EQ(level.windArrowAngle, static_cast<float>(angle));
    // The fractional half of the 25.5 bound does not widen the range: 5 + r % 20.
    EXPECT_FLOAT_EQ(level.windStrength, 5.0f + static_cast<float>(r[2] % 20));
    ASSERT_EQ(level.clouds.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        // Each cloud takes its type, then x, then y, from consecutive draws.
        EXPECT_EQ(level.clouds[i].type, r[3 + 3 * i] % 10);
        EXPECT_FLOAT_EQ(level.clouds[i].x, static_cast<float>(r[4 + 3 * i] % 1622 - 128));
        EXPECT_FLOAT_EQ(level.clouds[i].y, static_cast<float>(r[5 + 3 * i] % 1024 - 128));
    }
}

TEST(LevelConfigResource, ReadsEveryLevelKey)
{
    cTempFolder folder;
    cLevelConfigResource resource;
    // No background name is known before Load.
    EXPECT_FALSE(resource.BackgroundName().has_value());
    const LevelSetup level = LoadLevel(folder,
                                       "levelBackground = map_antalya\n"
                                       "numAirplanesToLand = 12\n"
                                       "nLandingZone = 2\n"
                                       "landingZone_1_runway_x0 = 100 landingZone_1_runway_y0 = 100\n"
                                       "landingZone_1_runway_x1 = 300 landingZone_1_runway_y1 = 100\n"
                                       "landingZone_1_runway_x2 = 300 landingZone_1_runway_y2 = 120\n"
                                       "landingZone_1_runway_x3 = 100 landingZone_1_runway_y3 = 120\n"
                                       "landingZone_1_zoneSizeX = 56 landingZone_1_zoneSizeY = 20\n"
                                       "nEnterZone = 1\n"
                                       "enterZone_0_side = 3 enterZone_0_start = 50 enterZone_0_end = 400\n"
                                       "enterZone_0_planeEnterOnLevelStart = 2\n"
                                       "enterZone_0_planeEnteringInterval_min = 4.5\n"
                                       "enterZone_0_planeEnteringInterval_max = 9\n"
                                       "plane_init_alt_min = 600 plane_init_alt_max = 1800\n"
                                       "plane_init_fuel_min = 70 plane_init_fuel_max = 100\n"
                                       "plane_init_sos_fuel_min = 10 plane_init_sos_fuel_max = 20\n",
                                       resource);
    EXPECT_EQ(resource.BackgroundName(), "map_antalya");
    EXPECT_EQ(level.numAirplanesToLand, 12);
    // planesToSchedule starts equal to numAirplanesToLand.
    EXPECT_EQ(level.planesToSchedule, 12);
    ASSERT_EQ(level.landingZones.size(), 2u);
    EXPECT_EQ(level.landingZones[0].arrowCount, 0); // zone 0 has no keys: all defaults
    // Zone 1 reuses the eastward runway case, so its centre is again (128,110).
    ExpectPoint(level.landingZones[1].zoneCentre, 128, 110);
    ASSERT_EQ(level.enterZones.size(), 1u);
    const EnterZone& zone = level.enterZones[0];
    EXPECT_EQ(zone.side, 3);
    EXPECT_EQ(zone.start, 50);
    EXPECT_EQ(zone.end, 400);
    // A planeEnterOnLevelStart count of 2 reads as true.
    EXPECT_TRUE(zone.enterOnLevelStart);
    EXPECT_FLOAT_EQ(zone.intervalMin, 4.5f);
    EXPECT_FLOAT_EQ(zone.intervalMax, 9.0f);
    EXPECT_FLOAT_EQ(zone.alpha, 1.0f);
    EXPECT_EQ(level.plane_init_alt_min, 600);
    EXPECT_EQ(level.plane_init_alt_max, 1800);
    EXPECT_EQ(level.plane_init_fuel_min, 70);
    EXPECT_EQ(level.plane_init_fuel_max, 100);
    EXPECT_EQ(level.plane_init_sos_fuel_min, 10);
    EXPECT_EQ(level.plane_init_sos_fuel_max, 20);
}

TEST(LevelConfigResource, MissingFileGivesTheDefaultLevel)
{
    cTempFolder folder;
    LevelSetup level;
    // Clouds filled in beforehand must be cleared, so nothing from an earlier level survives a
    // missing file.
    level.clouds.resize(3);
    cLevelConfigResource resource;
    resource.SetTarget(&level);
    resource.SetFileName(folder.File("level99.ini"));
    resource.Load();
    EXPECT_EQ(resource.BackgroundName(), "NULL");
    EXPECT_EQ(level.numAirplanesToLand, 0);
    EXPECT_TRUE(level.landingZones.empty());
    EXPECT_TRUE(level.enterZones.empty());
    EXPECT_TRUE(level.clouds.empty());
    // The float default of 1.0 shows through: sosTimer, windStrength and a wind of (1, 0).
    EXPECT_FLOAT_EQ(level.sosTimer, 1.0f);
    EXPECT_FLOAT_EQ(level.windStrength, 1.0f);
    ExpectPoint(level.wind, 1.0f, 0.0f);
}

TEST(LevelConfigResource, ReversedAndExtremeBoundsStayDefined)
{
    cTempFolder folder;
    cLevelConfigResource resource;
    const LevelSetup level =
        LoadLevel(folder,
                  "plane_sos_interval_min = 30 plane_sos_interval_max = 10\n"
                  "windDirectionAngleMin = 2147483647 windDirectionAngleMax = -2147483648\n"
                  "windStrengthMin = 1e38 windStrengthMax = -1e38\n",
                  resource);
    // With the SOS interval's min above its max, the timer keeps the min, 30.
    EXPECT_FLOAT_EQ(level.sosTimer, 30.0f);
    // Angle bounds reversed at the int extremes still leave the angle at least at its min bound.
    EXPECT_GE(level.windArrowAngle, 2147483647.0f);
}

// A level the game cannot fly is told apart from one it can, with what is wrong and the file that was read.
TEST(LevelConfigResource, LevelsThatCannotBeFlownSayWhy)
{
    const std::string playable = "numAirplanesToLand = 6 nLandingZone = 1 nEnterZone = 2 nCloud = 3\n";
    // Replaces the value after "key = " up to the next space, or up to the end of the text for the
    // last key, nCloud, whose line feed goes with it.
    const auto with = [&playable](const std::string& key, const std::string& value)
    {
        std::string text = playable;
        const size_t at = text.find(key + " = ");
        const size_t end = text.find(' ', at + key.size() + 3);
        return text.replace(at, end - at, key + " = " + value);
    };
    using eKind = sLevelProblem::eKind;
    // Counts are kept in 8 bits, so 256 would read as 0; the expected CountOutOfRange shows the
    // range check wins over the zero-count problems, and detail quotes the key and value as
    // written.
    const struct
    {
        const char* what;
        std::optional<std::string> content; // none: no file at all (or, with folder, a folder in its place)
        std::optional<eKind> problem;
        const char* detail;
        bool folder = false;
    } cases[] = {
        {"playable", playable, std::nullopt, ""},
        {"no clouds is fine", with("nCloud", "0"), std::nullopt, ""},
        {"missing", std::nullopt, eKind::Unreadable, ""},
        {"a folder in its place", std::nullopt, eKind::Unreadable, "", true},
        {"random bytes", std::string("\x93\xFF\x01zq=\x7F\n\x80", 9), eKind::NothingToLand, ""},
        {"nothing to land", with("numAirplanesToLand", "0"), eKind::NothingToLand, ""},
        {"two billion to land", with("numAirplanesToLand", "2000000000"), eKind::CountOutOfRange,
         "numAirplanesToLand = 2000000000"},
        {"256 to land, 0 in 8 bits", with("numAirplanesToLand", "256"), eKind::CountOutOfRange,
         "numAirplanesToLand = 256"},
        {"no landing zone", with("nLandingZone", "0"), eKind::NoLandingZone, ""},
        {"too many landing zones", with("nLandingZone", "300"), eKind::CountOutOfRange, "nLandingZone = 300"},
        {"no entry zone", with("nEnterZone", "0"), eKind::NoEnterZone, ""},
        {"negative entry zones", with("nEnterZone", "-1"), eKind::CountOutOfRange, "nEnterZone = -1"},
        {"too many clouds", with("nCloud", "1000"), eKind::CountOutOfRange, "nCloud = 1000"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        cTempFolder folder;
        if (c.content)
        {
            folder.Write("level.ini", *c.content);
        }
        else if (c.folder)
        {
            // A directory named level.ini cannot be read as a file and must also count as
            // Unreadable.
            std::filesystem::create_directory(folder.File("level.ini"));
        }
        LevelSetup level;
        cLevelConfigResource resource;
        resource.SetTarget(&level);
        resource.SetFileName(folder.File("level.ini"));
        resource.Load();
        // A problem is reported exactly when one is expected; playable levels leave Problem empty.
        ASSERT_EQ(resource.Problem().has_value(), c.problem.has_value());
        if (c.problem)
        {
            EXPECT_EQ(resource.Problem()->kind, *c.problem);
            EXPECT_EQ(resource.Problem()->detail, c.detail);
            // The file is reported in generic form, with forward slashes.
            EXPECT_EQ(resource.Problem()->file,
                      std::filesystem::path(folder.File("level.ini")).generic_string());
        }
    }
}
