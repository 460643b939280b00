/*
 * Runs a blocking fade. Each pass ticks the timer, moves an overlay colour a share of the way
 * toward its target and redraws the active mode beneath it. When asked, it also moves the music
 * volume along a linear ramp toward silence or the profile's music setting.
 */
#include "core/FadeScreen.h"

#include "audio/MusicPlayer.h"
#include "core/Application.h"
#include "core/Timer.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "math/Geometry.h"

namespace
{
struct sMusicRamp
{
    float volume = 0.0f;
    float step = 0.0f;
    float limit = 0.0f;
};

sMusicRamp StartMusicRamp(float seconds, float musicDirection)
{
    sMusicRamp ramp;
    // The level the music plays at now; the reported volume includes the factor and would jump.
    ramp.volume = g_musicPlayer->GetRequestedVolume();
    // The fade-in target comes from the profile's percentage: a setting of 80 over 1 second gives
    // a limit of 0.8 and a step of 0.8 per second.
    ramp.limit = g_profileStore.musicVolumeSetting / 100.0f;
    if (musicDirection < 0.0f)
    {
        ramp.step = -ramp.volume / seconds;
    }
    else if (musicDirection > 0.0f)
    {
        ramp.volume = 0.0f;
        ramp.step = ramp.limit / seconds;
    }
    return ramp;
}

void AdvanceMusicRamp(sMusicRamp& ramp, float dt, float musicDirection)
{
    ramp.volume += dt * ramp.step;
    // Both directions stop at silence, but only a fade-in is capped at the limit.
    if (ramp.volume < 0.0f)
    {
        ramp.volume = 0.0f;
    }
    else if (musicDirection > 0.0f && ramp.volume > ramp.limit)
    {
        ramp.volume = ramp.limit;
    }
    g_musicPlayer->SetMusicVolume(ramp.volume);
}

void DrawFadeFrame(const cColor& colour)
{
    cRenderer* renderer = cRenderer::GetInstance();
    renderer->BeginFrame();
    g_activeMode->Render();
    const float scale = renderer->GetScale();
    // The overlay covers the whole viewport in virtual units: a 1280-pixel-wide viewport at scale
    // 2 is filled 640 wide.
    renderer->FillRect(0, 0, RoundNearest(renderer->GetViewportWidth() / scale),
                       RoundNearest(renderer->GetViewportHeight() / scale), colour.Pack());
    renderer->EndFrame();
}
} // namespace

void FadeScreen(const cColor& from, const cColor& to, float seconds, float musicDirection)
{
    // Resetting first keeps time spent before the fade out of its first step.
    g_timer->Reset();
    const float delta[4] = {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    cColor current = from;
    float* components[4] = {&current.r, &current.g, &current.b, &current.a};
    const float targets[4] = {to.r, to.g, to.b, to.a};

    sMusicRamp ramp;
    if (musicDirection != 0.0f)
    {
        ramp = StartMusicRamp(seconds, musicDirection);
    }

    float elapsed = 0.0f;
    while (elapsed < seconds)
    {
        g_timer->Tick();
        const float dt = g_timer->GetDelta();
        elapsed += dt;
        for (int i = 0; i < 4; ++i)
        {
            *components[i] = elapsed >= seconds ? targets[i] : *components[i] + dt / seconds * delta[i];
        }
        DrawFadeFrame(current);
        if (musicDirection != 0.0f)
        {
            AdvanceMusicRamp(ramp, dt, musicDirection);
        }
    }
}
