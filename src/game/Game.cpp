#include "game/Game.h"

#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "core/ModeSwitch.h"
#include "core/Timer.h"
#include "data/ProfileStore.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureManager.h"
#include "gfx/VirtualScreen.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <algorithm>
#include <cstdio>

namespace
{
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

    gameConfig.SetFileName("data\\game.ini");
    gameConfig.SetTarget(&tuning);
    gameConfig.Load();
    levelConfig.SetTarget(&level);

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
    airplanes.clear();
    background.reset();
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

int cGame::Difficulty() const
{
    const Profile* profile = g_profileStore.CurrentProfile();
    return profile == nullptr ? 0 : std::min<int>(profile->difficulty, kDifficultyCount - 1);
}

void cGame::StartLevel(uint8_t levelToStart)
{
    if (levelToStart == kCurrentLevel)
    {
        levelToStart = levelIndex;
    }
    background.reset();
    airplanes.clear();

    hoveredZone = hoveredPlane = selectedPlane = -1;
    alarmFade = 0.0f;
    pendingScreenDelay = 0.0f;
    scoreTexts.clear();
    won = false;
    totalScore = 0;
    errorPenalty = zoneBonus = 0;
    landingScore = fuelBonus = 0.0f;
    errorEvents = 0;
    errorPoints = errorBlinkTimer = 0.0f;
    landedCount = 0;
    tutorialStep = kNoTutorial;
    timeScale = 1.0f;

    HideAllScreens();

    if (levelConfig.BackgroundName())
    {
        g_textureManager->RemoveTexture(levelConfig.BackgroundName()->c_str());
    }
    levelConfig.SetFileName(LevelFilePath(levelToStart));
    levelConfig.Load();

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
    stopped = true;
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
    pendingScreen = screen;
    stopped = true;
    g_soundManager->StopInstance(-1);
    g_musicPlayer->PlayMusic("sound/music/lose.ogg", cMusicPlayer::MODE_SWITCH_SOON);
    pendingScreenDelay = 0.001f;
}

void cGame::WinLevel()
{
    g_musicPlayer->PlayMusic("sound/music/win.ogg", cMusicPlayer::MODE_SWITCH_SOON);
    ShowScreen(kWinScreen);
    won = true;
    hoveredZone = hoveredPlane = selectedPlane = -1;
}
