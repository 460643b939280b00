/*
 * Runs the game mode's life around the level model. The constructor loads textures, builds the
 * view sprites and screens and registers the sound effects; the destructor stops and unregisters
 * them. StartLevel tears down the previous level and loads the next one, and refuses it when the
 * model reports a problem. Otherwise it builds the background, starts the music and the timer, and
 * leaves the game stopped behind the welcome box. Pause, Resume, LoseLevel and WinLevel switch the
 * stopped flag, the screens, the effects and the music.
 */
#include "game/Game.h"

#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "core/ModeSwitch.h"
#include "core/Timer.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureManager.h"
#include "math/VirtualScreen.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The two arrays pair by index: each name is registered with the file at the same position.
constexpr const char* kSoundNames[] = {"newPlane", "planeLanded", "planeCrash",
                                       "fuelOut",  "summary",     "action"};
constexpr const char* kSoundFiles[] = {"sound/newPlane.wav", "sound/planeLanded.wav", "sound/planeCrash.wav",
                                       "sound/fuelOut.wav",  "sound/summary.wav",     "sound/action.wav"};
} // namespace

cGame::cGame()
{
    overTexture = g_textureManager->GetTexture("over.tga", false);
    selectionTexture = g_textureManager->GetTexture("selection.tga", false);
    BuildViewSprites();
    BuildScreens();

    for (size_t i = 0; i < std::size(kSoundNames); ++i)
    {
        g_soundManager->AddSound(kSoundNames[i], kSoundFiles[i], 1.0f);
    }
    // The alarm keeps one slot for itself so that other effects never take it over.
    alarmChannel = g_soundManager->CreateInstance("action");
    if (alarmChannel != -1)
    {
        g_soundManager->ReserveInstance(alarmChannel);
    }
}

cGame::~cGame()
{
    background.reset();
    // When no sound manager exists, nothing is stopped or removed.
    if (g_soundManager != nullptr)
    {
        g_soundManager->StopInstance(-1);
        for (const char* name : kSoundNames)
        {
            g_soundManager->RemoveSound(name);
        }
    }
}

void cGame::Update()
{
    UpdateFrame(g_timer->GetDelta());
}

bool cGame::StartLevel(uint8_t levelToStart)
{
    // levelIndex still holds the level started last, so this restarts it.
    if (levelToStart == kCurrentLevel)
    {
        levelToStart = levelIndex;
    }
    background.reset();
    ResetLevel();
    airplaneSprites.clear();
    alarmFade = 0.0f;

    HideAllScreens();

    // This has to run before LoadLevel replaces levelConfig, because the old texture is released
    // by the old config's name; on a first start there is no name.
    if (levelConfig.BackgroundName())
    {
        g_textureManager->RemoveTexture(levelConfig.BackgroundName()->c_str());
    }
    LoadLevel(levelToStart);
    // A level without airplanes, runways or entries would be won at once, or never: it is not flown.
    if (levelConfig.Problem())
    {
        NoticeLevelProblem(*levelConfig.Problem());
        // The background is already reset and the screens hidden; levelIndex keeps the previous
        // level.
        return false;
    }

    background = std::make_unique<cSprite>();
    background->texture = g_textureManager->GetTexture(levelConfig.BackgroundName()->c_str(), false);
    background->width = kVirtualWidth;
    background->height = kVirtualHeight;
    background->position = {kScreenCentreX, kScreenCentreY};
    background->CreateResources();
    windArrow->angle = level.windArrowAngle;

    ActivateMode(this, "sound/music/game.ogg");
    g_timer->Reset();

    levelIndex = levelToStart;
    ShowWelcomeBox(BuildWelcomeText());
    // The level begins stopped, so HandleInput sends the mouse to the message box and the screens
    // until stopped is cleared.
    stopped = true;
    return true;
}

void cGame::Pause()
{
    stopped = true;
    g_soundManager->StopInstance(-1);
    ResetAlarm();
    ShowScreen(kPauseScreen);
}

void cGame::Resume()
{
    stopped = false;
    HideScreen(kPauseScreen);
}

void cGame::LoseLevel(int screen)
{
    // The model's part runs first; then every effect stops and the loss music takes over.
    cLevelModel::LoseLevel(screen);
    g_soundManager->StopInstance(-1);
    g_musicPlayer->PlayMusic("sound/music/lose.ogg", cMusicPlayer::MODE_SWITCH_SOON);
}

void cGame::WinLevel()
{
    g_musicPlayer->PlayMusic("sound/music/win.ogg", cMusicPlayer::MODE_SWITCH_SOON);
    ShowScreen(kWinScreen);
    cLevelModel::WinLevel();
}

void cGame::PlayEffect(const char* name)
{
    g_soundManager->PlaySound(name, false);
}
