#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "data/ProfileStore.h"
#include "game/Game.h"

#include <algorithm>
#include <cmath>

namespace
{
float MusicVolume()
{
    return static_cast<float>(g_profileStore.musicVolumeSetting) / 100.0f;
}

float EffectsVolume()
{
    return static_cast<float>(g_profileStore.effectsVolumeSetting) / 100.0f;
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
    bool anyWarning = false;
    if (!AdvanceLevel(dt, dtReal, anyWarning))
    {
        return;
    }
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
