/*
 * Changes the active mode either directly, optionally restarting the music at once, or between two
 * one-second fades through opaque black, with the work run while the screen is black.
 */
#include "core/ModeSwitch.h"

#include "audio/MusicPlayer.h"
#include "core/FadeScreen.h"
#include "math/Color.h"

namespace
{
constexpr float kFadeSeconds = 1.0f;
const cColor kClear{0.0f, 0.0f, 0.0f, 0.0f};
const cColor kBlack{0.0f, 0.0f, 0.0f, 1.0f};
} // namespace

void ActivateMode(IApplication* mode, const char* music)
{
    if (music != nullptr)
    {
        g_musicPlayer->PlayMusic(music, cMusicPlayer::MODE_SWITCH_NOW);
    }
    g_activeMode = mode;
}

void SwitchModeThroughBlack(const std::function<void()>& work)
{
    FadeScreen(kClear, kBlack, kFadeSeconds, -1.0f);
    work();
    FadeScreen(kBlack, kClear, kFadeSeconds, 1.0f);
}
