#include "content/ConfigText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
struct Key
{
    std::string name;
    bool integer;
};

// Every key the game configuration reads, in its reading order.
std::vector<Key> GameKeys()
{
    const char* difficulties[] = {"_Easy", "_Normal", "_Hard", "_Impossible"};
    std::vector<Key> keys;
    const auto add = [&keys](const std::string& name, bool integer) { keys.push_back({name, integer}); };
    const auto perDifficulty = [&](const std::string& name, bool integer)
    {
        for (const char* d : difficulties)
        {
            add(name + d, integer);
        }
    };
    add("warning_pixelDist", false);
    add("crash_pixelDist", false);
    add("crash_alt_dist", false);
    add("lowFuelWraningLimit", false);
    perDifficulty("landingDirectionEpsilon", false);
    add("scoreTextVisibleTime", false);
    perDifficulty("scoreForPlaneLanding", true);
    perDifficulty("scoreForLevelCompletition", true);
    add("scoreForTimeBonus", false);
    add("scoreForErrorTimes", true);
    add("errorPointForPlaneWarningZoneCrossing_per_sec", false);
    add("errorPointForPlaneCrossingRunway", false);
    add("errorPointForPlaneLeavingGameArea", false);
    add("errorPointLoseLimit", true);
    for (int n = 1; n <= 4; ++n)
    {
        add("multipleLandingZoneBonus" + std::to_string(n), true);
    }
    for (int n = 0; n <= 9; ++n)
    {
        add("cloud_" + std::to_string(n) + "_speedModifier", false);
    }
    perDifficulty("landingZoneSpeedMax", false);
    perDifficulty("landingZoneAltMax", false);
    add("landingArrowFlashingInterval", false);
    add("landingArrowFadeOutTime", false);
    add("landingArrowFrequency", false);
    add("speedChangePerSec", false);
    add("altChangePerSec", false);
    add("dirChangePerSec", false);
    add("fuelDecreasePerSec", false);
    add("fuelDecreasePerSec_whenChangingSpeed", false);
    perDifficulty("fuelDecreaseModifierOnHighestAlt", false);
    perDifficulty("fuelDecreaseModifierOnLowestAlt", false);
    add("km_per_pixel", false);
    return keys;
}

class GameIni : public ::testing::Test
{
protected:
    ConfigText ini{ContentPath("game.ini")};

    double Value(const std::string& key) const { return ini.Float(key).value_or(-1.0); }
};
} // namespace

TEST_F(GameIni, EveryKeyReadsAsANumberOfItsType)
{
    ASSERT_TRUE(ini.Opened());
    const std::vector<Key> keys = GameKeys();
    for (const Key& key : keys)
    {
        if (key.integer)
        {
            EXPECT_TRUE(ini.Int(key.name).has_value()) << key.name << " is not an integer entry";
        }
        else
        {
            EXPECT_TRUE(ini.Float(key.name).has_value()) << key.name << " is not a number entry";
        }
    }
    // Every entry is a known key: a misspelt key or a comment that leaked into the text would add one.
    EXPECT_EQ(ini.EntryCount(), keys.size());
}

TEST_F(GameIni, NoKeyIsShadowedByAnEarlierLongerKey)
{
    const std::vector<Key> keys = GameKeys();
    const std::string& text = ini.Text();
    for (const Key& shorter : keys)
    {
        for (const Key& longer : keys)
        {
            if (&shorter != &longer && longer.name.find(shorter.name) != std::string::npos)
            {
                EXPECT_LT(text.find(shorter.name), text.find(longer.name))
                    << shorter.name << " must stand before " << longer.name;
            }
        }
    }
}

TEST_F(GameIni, ValuesKeepTheGamePlayable)
{
    const char* difficulties[] = {"_Easy", "_Normal", "_Hard", "_Impossible"};
    double previousSpeed = 1e9;
    double previousAltitude = 1e9;
    double previousAngle = 1e9;
    for (const char* d : difficulties)
    {
        SCOPED_TRACE(d);
        const double speed = Value(std::string("landingZoneSpeedMax") + d);
        const double altitude = Value(std::string("landingZoneAltMax") + d);
        const double angle = Value(std::string("landingDirectionEpsilon") + d);
        // Commandable speeds are 300 to 950 and altitudes 200 to 2000: the limits must be reachable.
        EXPECT_GT(speed, 300.0);
        EXPECT_LT(speed, 950.0);
        EXPECT_GE(altitude, 200.0);
        EXPECT_LT(altitude, 2000.0);
        EXPECT_GT(angle, 0.0);
        EXPECT_LT(angle, 90.0);
        // Each harder difficulty is at least as strict as the one before.
        EXPECT_LE(speed, previousSpeed);
        EXPECT_LE(altitude, previousAltitude);
        EXPECT_LE(angle, previousAngle);
        previousSpeed = speed;
        previousAltitude = altitude;
        previousAngle = angle;
        EXPECT_GT(Value(std::string("fuelDecreaseModifierOnHighestAlt") + d), 0.0);
        EXPECT_GT(Value(std::string("fuelDecreaseModifierOnLowestAlt") + d), 0.0);
    }
    // The collision distance lies inside the error distance, which lies inside the fixed warning ring.
    EXPECT_GT(Value("crash_pixelDist"), 0.0);
    EXPECT_LT(Value("crash_pixelDist"), Value("warning_pixelDist"));
    EXPECT_LT(Value("warning_pixelDist"), 148.0);
    EXPECT_GT(Value("km_per_pixel"), 0.0);
    EXPECT_GT(Value("altChangePerSec"), 0.0);
    EXPECT_GT(Value("errorPointLoseLimit"), 0.0);
}
