#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "game/model/Progression.h"
#include "math/Geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Fixed radius of the conflict warning between two airplanes, in pixels.
constexpr float kConflictWarningDistance = 148.0f;
constexpr float kErrorBlinkShare = 0.1f;
constexpr float kBlinkPeriod = 2.0f;
constexpr float kLandingSpeedFactor = 1.5f;
constexpr float kTextAboveAirplane = 32.0f;
constexpr uint32_t kRed = 0xFF0000u;
constexpr uint32_t kGreen = 0x00FF00u;
constexpr uint8_t kErrorTutorialStep = 10;

float MusicVolume()
{
    return static_cast<float>(g_profileStore.musicVolumeSetting) / 100.0f;
}

float EffectsVolume()
{
    return static_cast<float>(g_profileStore.effectsVolumeSetting) / 100.0f;
}

// A negative distance limit matches nothing, as it would unsquared.
float Squared(float distance)
{
    return distance < 0.0f ? -1.0f : distance * distance;
}

cVector2 Midpoint(const cVector2& a, const cVector2& b)
{
    return (a + b) * 0.5f;
}
} // namespace

void cGame::UpdateFrame(float dtReal)
{
    UpdatePendingScreen(dtReal);
    if (stopped)
    {
        // Behind a tutorial message the landing arrows keep running.
        if (tutorialStep != kNoTutorial)
        {
            AdvanceLandingArrows(dtReal);
        }
        return;
    }
    const float dt = dtReal * timeScale;
    if (!RunTutorialStep(dtReal))
    {
        return;
    }
    UpdateSummaryCountUp(dtReal);
    UpdateErrorBlink(dt);
    MoveClouds(dt);
    RunSosClock(dt);
    UpdateEnterZones(dt, dtReal);
    AdvanceLandingArrows(dtReal);
    AgeScoreTexts(dtReal);
    bool anyWarning = false;
    if (!UpdateAirplanes(dt, dtReal, anyWarning))
    {
        return;
    }
    CheckWin();
    UpdateAlarm(anyWarning, dtReal);
}

void cGame::UpdatePendingScreen(float dtReal)
{
    if (pendingScreenDelay <= 0.0f)
    {
        return;
    }
    pendingScreenDelay -= dtReal;
    if (pendingScreenDelay <= 0.0f)
    {
        pendingScreenDelay = 0.0f;
        ShowScreen(pendingScreen);
        // The alarm may have turned the music down.
        g_musicPlayer->SetMusicVolume(MusicVolume());
    }
}

void cGame::AdvanceLandingArrows(float dtReal)
{
    for (LandingZone& zone : level.landingZones)
    {
        zone.arrowTimer += dtReal;
        if (tuning.landingArrowFlashingInterval < zone.arrowTimer)
        {
            zone.arrowTimer = 0.0f;
        }
    }
}

// One result line of the summary appears per second; each one sounds.
void cGame::UpdateSummaryCountUp(float dtReal)
{
    if (!IsScreenVisible(kSummaryScreen) || summaryTimer >= kSummarySeconds)
    {
        return;
    }
    const float before = std::trunc(summaryTimer);
    summaryTimer += dtReal;
    if (std::trunc(summaryTimer) != before)
    {
        g_soundManager->PlaySound("summary", false);
    }
}

void cGame::UpdateErrorBlink(float dt)
{
    const float limit = static_cast<float>(tuning.errorPointLoseLimit);
    if (errorPoints > limit - limit * kErrorBlinkShare)
    {
        errorBlinkTimer += 2.0f * dt;
        if (errorBlinkTimer > kBlinkPeriod)
        {
            errorBlinkTimer = 0.0f;
        }
    }
    else
    {
        errorBlinkTimer = 0.0f;
    }
}

void cGame::AgeScoreTexts(float dtReal)
{
    for (size_t i = 0; i < scoreTexts.size();)
    {
        scoreTexts[i].age += dtReal;
        if (tuning.scoreTextVisibleTime < scoreTexts[i].age)
        {
            scoreTexts[i] = scoreTexts.back();
            scoreTexts.pop_back();
            continue;
        }
        ++i;
    }
}

bool cGame::UpdateAirplanes(float dt, float dtReal, bool& anyWarning)
{
    for (size_t i = 0; i < airplanes.size();)
    {
        cAirplane& airplane = *airplanes[i];
        airplane.Update(*this, dtReal);
        if (airplane.state == cAirplane::Landing)
        {
            if (airplane.alpha <= 0.0f)
            {
                RemoveAirplane(&airplane);
                continue;
            }
            ++i;
            continue;
        }
        if (airplane.fuel <= 0.0f)
        {
            airplane.fuel = 0.0f;
            LoseLevel(kCrashScreen);
            g_soundManager->PlaySound("fuelOut", false);
            return false;
        }
        bool near = false;
        if (!CheckTraffic(i, dt, near))
        {
            return false;
        }
        UpdateConflictWarning(airplane, near);
        anyWarning = anyWarning || airplane.warningTimer > 0.0f;
        for (size_t zone = 0; zone < level.landingZones.size(); ++zone)
        {
            TrackRunway(airplane, zone);
            LandIfReady(i, zone);
        }
        ++i;
    }
    return true;
}

// Each pair is seen from both airplanes, so a pair inside the warning distance is charged twice.
bool cGame::CheckTraffic(size_t i, float dt, bool& near)
{
    const cAirplane& airplane = *airplanes[i];
    for (size_t j = 0; j < airplanes.size(); ++j)
    {
        const cAirplane& other = *airplanes[j];
        if (j == i || other.state == cAirplane::Landing)
        {
            continue;
        }
        // Squared distances: the same comparisons without a square root per pair.
        const cVector2 apart = airplane.position - other.position;
        const float distanceSq = apart.Dot(apart);
        if (distanceSq < kConflictWarningDistance * kConflictWarningDistance)
        {
            near = true;
        }
        if (distanceSq < Squared(tuning.warning_pixelDist))
        {
            AddErrorPoints(tuning.errorPointForPlaneWarningZoneCrossing_per_sec * dt, false, 0, 0);
            if (distanceSq < Squared(tuning.crash_pixelDist) &&
                std::fabs(airplane.altitude - other.altitude) < tuning.crash_alt_dist)
            {
                LoseLevel(kCrashScreen);
                g_soundManager->PlaySound("planeCrash", false);
                return false;
            }
        }
    }
    return true;
}

void cGame::UpdateConflictWarning(cAirplane& airplane, bool near)
{
    const bool flagged = (airplane.warningFlags & cAirplane::NearTraffic) != 0;
    if (near && !flagged)
    {
        airplane.StartWarning(cAirplane::NearTraffic);
    }
    else if (!near && flagged)
    {
        // A conflict has ended.
        ++errorEvents;
        airplane.ClearWarning(cAirplane::NearTraffic);
    }
}

// Leaving a runway other than through its landing zone counts as crossing it.
void cGame::TrackRunway(cAirplane& airplane, size_t zone)
{
    const LandingZone& landingZone = level.landingZones[zone];
    const bool onRunway = PointInPolygon(airplane.position, landingZone.runwayCorners.data(), 4);
    if (airplane.zoneIndex == cAirplane::kNoZone && onRunway)
    {
        airplane.zoneIndex = static_cast<uint8_t>(zone);
    }
    else if (airplane.zoneIndex == zone && !onRunway)
    {
        if (!PointInPolygon(airplane.position, landingZone.zoneCorners.data(), 4))
        {
            AddErrorPoints(tuning.errorPointForPlaneCrossingRunway, true,
                           static_cast<int>(airplane.position.x), static_cast<int>(airplane.position.y));
        }
        airplane.zoneIndex = cAirplane::kNoZone;
    }
}

void cGame::LandIfReady(size_t i, size_t zone)
{
    cAirplane& airplane = *airplanes[i];
    LandingZone& landingZone = level.landingZones[zone];
    const size_t d = static_cast<size_t>(Difficulty());
    const float delta = std::acos(std::cos((airplane.heading - landingZone.direction) * kDegToRad));
    if (delta > tuning.landingDirectionEpsilon[d] || airplane.speed > tuning.landingZoneSpeedMax[d] ||
        airplane.altitude > tuning.landingZoneAltMax[d] ||
        !PointInPolygon(airplane.position, landingZone.zoneCorners.data(), 4))
    {
        return;
    }
    fuelBonus += airplane.fuel / airplane.initialFuel * tuning.scoreForTimeBonus;
    landingScore += static_cast<float>(tuning.scoreForPlaneLanding[d]);
    AddScoreText(tuning.scoreForPlaneLanding[d], static_cast<int>(airplane.position.x),
                 static_cast<int>(airplane.position.y - kTextAboveAirplane), kGreen);
    landingZone.used = true;
    g_soundManager->PlaySound("planeLanded", false);

    airplane.state = cAirplane::Landing;
    airplane.heading = airplane.targetHeading = landingZone.direction;
    airplane.speed = airplane.targetSpeed = tuning.landingZoneSpeedMax[d] * kLandingSpeedFactor;
    airplane.runwayStart = Midpoint(landingZone.runwayCorners[0], landingZone.runwayCorners[3]);
    airplane.runwayEnd = Midpoint(landingZone.runwayCorners[1], landingZone.runwayCorners[2]);
    airplane.landedTimer = 0.01f;

    const int index = static_cast<int>(i);
    if (selectedPlane == index)
    {
        selectedPlane = -1;
    }
    if (hoveredPlane == index)
    {
        hoveredPlane = -1;
    }
    ++landedCount;
}

// The win waits for the last touchdown animation; the final level goes straight to the summary.
void cGame::CheckWin()
{
    if (landedCount != level.numAirplanesToLand || won)
    {
        return;
    }
    const bool animating = std::any_of(airplanes.begin(), airplanes.end(),
                                       [](const auto& airplane) { return airplane->landedTimer > 0.0f; });
    if (animating)
    {
        return;
    }
    WinLevel();
    if (levelIndex == progression::kFinalLevel)
    {
        ShowScoreSummary();
    }
}

// The alarm fades in over one second while the music fades out, and back over two.
void cGame::UpdateAlarm(bool anyWarning, float dtReal)
{
    if (alarmChannel == -1)
    {
        return;
    }
    if (anyWarning && alarmFade < 1.0f)
    {
        if (alarmFade == 0.0f)
        {
            g_soundManager->PlayInstance(alarmChannel, true);
        }
        alarmFade = std::min(1.0f, alarmFade + dtReal);
        SetAlarmVolumes();
    }
    else if (!anyWarning && alarmFade > 0.0f)
    {
        alarmFade -= 0.5f * dtReal;
        if (alarmFade < 0.0f)
        {
            g_soundManager->StopInstance(alarmChannel);
            alarmFade = 0.0f;
        }
        SetAlarmVolumes();
    }
}

// A stopped alarm starts over: the music it had turned down plays on, and a warning that still holds when the
// level goes on fades the alarm in again.
void cGame::ResetAlarm()
{
    if (alarmChannel == -1)
    {
        return;
    }
    alarmFade = 0.0f;
    SetAlarmVolumes();
}

// The sound manager multiplies by the effects volume again, so the alarm sounds at the music's level.
void cGame::SetAlarmVolumes()
{
    const float music = MusicVolume();
    const float effects = EffectsVolume();
    const float alarm = effects > 0.0f ? music * alarmFade / effects : 0.0f;
    g_soundManager->SetInstanceVolume(alarmChannel, alarm);
    g_musicPlayer->SetMusicVolume((1.0f - alarmFade) * music);
}

void cGame::AddErrorPoints(float amount, bool showText, int x, int y)
{
    if (levelIndex == kTutorialLevel)
    {
        return;
    }
    amount *= kDifficultyErrorFactor[Difficulty()];
    errorPoints += amount;
    if (static_cast<int>(errorPoints) >= tuning.errorPointLoseLimit)
    {
        LoseLevel(kErrorPointsScreen);
    }
    if (showText)
    {
        AddScoreText(static_cast<int>(amount), x, y, kRed);
        ++errorEvents;
    }
    const Profile* profile = g_profileStore.CurrentProfile();
    if (profile != nullptr && (profile->tutorialsSeen & (1u << kErrorTutorialStep)) == 0)
    {
        tutorialStep = kErrorTutorialStep;
    }
}

// A full list keeps the texts it shows; the new one is dropped.
void cGame::AddScoreText(int value, int x, int y, uint32_t colour)
{
    if (scoreTexts.size() >= kMaxScoreTexts)
    {
        return;
    }
    scoreTexts.push_back({x, y, 0.0f, colour & 0xFFFFFFu, value});
}

void cGame::RemoveAirplane(const cAirplane* airplane)
{
    const auto found = std::find_if(airplanes.begin(), airplanes.end(),
                                    [airplane](const auto& entry) { return entry.get() == airplane; });
    if (found == airplanes.end())
    {
        return;
    }
    const int index = static_cast<int>(found - airplanes.begin());
    for (int* plane : {&selectedPlane, &hoveredPlane})
    {
        if (*plane == index)
        {
            *plane = -1;
        }
        else if (*plane > index)
        {
            --*plane;
        }
    }
    // No enter zone may keep waiting on an airplane that no longer exists.
    for (EnterZone& zone : level.enterZones)
    {
        if (zone.lastAirplane == airplane)
        {
            zone.lastAirplane = nullptr;
        }
    }
    airplanes.erase(found);
}
