#include "audio/SoundManager.h"
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "game/Game.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
// Localisation keys of the airports, one per level.
constexpr const char* kAirportNames[kLevelCount] = {
    "Antalya", "Bali",       "New York", "Tokyo", "Barcelona", "Bergamo",   "Berlin", "Frankfurt",
    "Hamburg", "Copenhagen", "London",   "Paris", "Roma",      "Stockholm", "Moscow", "Amsterdam"};
constexpr size_t kWelcomeLineLimit = 127;
constexpr size_t kWelcomeTextLimit = 255;

// The format with its first placeholder replaced by the value.
std::u16string Fill(std::u16string format, std::u16string_view placeholder, const std::u16string& value)
{
    const size_t at = format.find(placeholder);
    if (at != std::u16string::npos)
    {
        format.replace(at, placeholder.size(), value);
    }
    return format;
}

std::u16string Ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}
} // namespace

void cGame::ShowScreen(int screen)
{
    if (screen >= 0 && screen < kScreenCount)
    {
        screenVisible[static_cast<size_t>(screen)] = true;
    }
}

void cGame::HideScreen(int screen)
{
    if (screen >= 0 && screen < kScreenCount)
    {
        screenVisible[static_cast<size_t>(screen)] = false;
    }
}

void cGame::HideAllScreens()
{
    screenVisible.fill(false);
}

bool cGame::IsScreenVisible(int screen) const
{
    return screen >= 0 && screen < kScreenCount && screenVisible[static_cast<size_t>(screen)];
}

void cGame::ShowWelcomeBox(const std::u16string& text)
{
    welcomeText = text;
    welcomeVisible = true;
}

// "Welcome to <airport> Airport!" and "You have to land <n> airplanes.", a blank line between.
std::u16string cGame::BuildWelcomeText() const
{
    const char* airport = levelIndex < kLevelCount ? kAirportNames[levelIndex] : "";
    std::u16string welcome =
        Fill(g_localization->GetText("Welcome to %s Airport!"), u"%s", g_localization->GetText(airport));
    std::u16string task = Fill(g_localization->GetText("You have to land %d airplanes."), u"%d",
                               Ascii(std::to_string(level.numAirplanesToLand)));
    welcome.resize(std::min(welcome.size(), kWelcomeLineLimit));
    task.resize(std::min(task.size(), kWelcomeLineLimit));
    std::u16string text = welcome + u"\n\n" + task;
    text.resize(std::min(text.size(), kWelcomeTextLimit));
    return text;
}

void cGame::ShowScoreSummary()
{
    HideAllScreens();
    ShowScreen(kSummaryScreen);
    summaryTimer = 0.0f;

    errorPenalty = errorEvents * tuning.scoreForErrorTimes;
    const size_t usedZones = static_cast<size_t>(std::count_if(
        level.landingZones.begin(), level.landingZones.end(), [](const auto& z) { return z.used; }));
    // No zone used earns nothing; more than four earn the four-zone bonus.
    zoneBonus = usedZones == 0 ? 0 : tuning.multipleLandingZoneBonus[std::min<size_t>(usedZones, 4) - 1];

    const int64_t total = static_cast<int64_t>(landingScore) - errorPenalty +
                          static_cast<int64_t>(fuelBonus) +
                          tuning.scoreForLevelCompletition[static_cast<size_t>(Difficulty())] + zoneBonus;
    // A result below zero is worth nothing; it must not wrap to a huge unsigned score.
    totalScore = total < 0 ? 0u : static_cast<uint32_t>(std::min<int64_t>(total, UINT32_MAX));
    g_profileStore.CompleteLevel(levelIndex, total, errorPenalty == 0);
}
