#pragma once

#include "core/Application.h"
#include "game/model/LevelModel.h"
#include "gfx/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class cWindowButton;
class cWindowContainer;
class cWindowMessageBox;
namespace plat
{
class cTexture;
}

// The sprites the game view draws with, each placed anew before it is drawn. Player control reads the
// selected airplane's arrow and altitude marker where the last frame left them.
struct GameViewSprites
{
    std::array<cSprite, kCloudTypeCount> clouds;
    cSprite numberPanelA;
    cSprite numberPanelB;
    cSprite landingArrow;
    cSprite landingBubble;
    cSprite entryIndicator;
    cSprite marker;
    cSprite headingArrow;
    cSprite targetArrow;
    cSprite altitudeRuler;
    cSprite landingAltitudeMark;
    cSprite altitudeMarker;
    cSprite targetAltitudeMarker;
    cSprite circle;
    cSprite fuelIcon;
    cSprite warningCaption;
    cSprite touchdownCaption;
};

// The two sprites an airplane is drawn with: its body and its blinking lights.
struct AirplaneSprites
{
    cSprite body;
    cSprite lights;
};

// The game mode: runs one level at a time. The level model it derives from holds the zones, clouds and
// airplanes and judges them; the game adds the player's control, the view, the screens, the tutorial and the
// sound.
class cGame : public IGameMode, public cLevelModel
{
public:
    static constexpr int kScreenCount = 6;
    // The summary's six result lines appear one a second.
    static constexpr float kSummarySeconds = 6.0f;

    cGame();
    ~cGame() override;
    cGame(const cGame&) = delete;
    cGame& operator=(const cGame&) = delete;

    // One frame with the timer's step.
    void Update() override;
    void Render() override;
    void HandleInput() override;
    void OnChar(char) override {}
    // The game's sprites are restored through the sprite registry.
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    // One frame with the given unscaled frame time; Update passes the timer's. Tests drive time with it.
    void UpdateFrame(float dtReal);

    // kCurrentLevel restarts the current level. False, with a notice for the menu, when the level file cannot
    // be flown.
    bool StartLevel(uint8_t level) override;
    void Pause();
    void Resume();
    // One step of the game speed (1, 1.5, 2, 3) up or down; the ends stay.
    void Faster();
    void Slower();
    // The screen follows after a short delay; the effects stop and the loss music starts.
    void LoseLevel(int screen) override;
    void WinLevel() override;
    void ShowScoreSummary() override;
    void PlayEffect(const char* name) override;
    void OnAirplanePlaced(const cAirplane& airplane, float dt) override;
    void OnAirplaneRemoved(const cAirplane& airplane) override;

    // Screen visibility through the screens' Hidden bits.
    void ShowScreen(int screen);
    void HideScreen(int screen);
    void HideAllScreens();
    bool IsScreenVisible(int screen) const;
    void ShowWelcomeBox(const std::u16string& text);
    void HideWelcomeBox();
    bool IsWelcomeBoxVisible() const;

    float summaryTimer = 0.0f;
    plat::cTexture* overTexture = nullptr;
    plat::cTexture* selectionTexture = nullptr;
    std::unique_ptr<cSprite> background;
    uint8_t dragMode = 0;
    int alarmChannel = -1;
    float alarmFade = 0.0f;
    float tutorialTimer = 0.0f;

    // The in-game window objects, built once by the constructor.
    std::array<std::unique_ptr<cWindowContainer>, kScreenCount> screens;
    std::unique_ptr<cWindowMessageBox> messageBox;
    std::unique_ptr<cWindowContainer> hud;
    std::unique_ptr<cSprite> windArrow;
    cWindowButton* tutorialOkButton = nullptr; // owned by the tutorial screen
    cSprite* tutorialBubble = nullptr;         // owned by the tutorial screen
    cSprite* levelPlate = nullptr;             // owned by the summary screen
    cSprite* noErrorMarker = nullptr;          // owned by the summary screen
    GameViewSprites view;
    // Each airplane's sprites, made when it is first placed or drawn.
    std::unordered_map<const cAirplane*, std::unique_ptr<AirplaneSprites>> airplaneSprites;

private:
    // The frame's screens and sound around the level model's part.
    void UpdatePendingScreen(float dtReal);
    void UpdateSummaryCountUp(float dtReal);
    void UpdateAlarm(bool anyWarning, float dtReal);
    void SetAlarmVolumes();
    void ResetAlarm();

    // Screens.
    void BuildScreens();
    void BuildHud();
    void BuildTutorialScreen();
    void BuildSummaryScreen();
    std::u16string BuildWelcomeText() const;
    // Tells the player, through the menu, why the level file cannot be flown.
    static void NoticeLevelProblem(const sLevelProblem& problem);

    // Tutorial: false when a message was shown and the rest of the frame is skipped.
    bool RunTutorialStep(float dtReal);
    void SetUpTutorialStep(uint8_t step);

    // Player control.
    void RouteMouseWhileStopped(int mx, int my, bool clicked);
    bool RouteMouseToResultScreen(int mx, int my, bool clicked);
    void ChooseGameSpeed();
    void PickAirplane(int mx, int my, bool clicked);
    void GrabControl(int mx, int my);
    void DragAltitude(int my);
    void DragHeading(int mx, int my);

    // The game view, in drawing order.
    void BuildViewSprites();
    AirplaneSprites& SpritesOf(const cAirplane& airplane);
    void DrawEnterZones();
    void DrawLandingArrows();
    void DrawAirplaneBodies();
    void DrawCallSign(const cAirplane& airplane);
    void DrawClouds();
    void DrawLights();
    void DrawHoveredZone();
    void DrawSelectedAirplane();
    void DrawSelectedReadouts(const cAirplane& airplane, int rx, int ry);
    void DrawHoveredMarker();
    void DrawWarningsAndTouchdowns();
    void DrawScoreTexts();
    void DrawHudCounters();
    void DrawSummaryLines();

    // Reused for the wide texts of the view, so drawing a frame allocates nothing once it has run.
    std::u16string wideText;
};

// The game mode, created at start-up.
extern cGame* g_game;
