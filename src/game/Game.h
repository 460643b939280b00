#pragma once

#include "core/Application.h"
#include "data/GameConfigResource.h"
#include "data/GameTuning.h"
#include "data/LevelConfigResource.h"
#include "data/LevelSetup.h"
#include "game/Airplane.h"
#include "gfx/Sprite.h"

#include <array>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

// The game mode: runs one level at a time. It owns the level's zones, clouds and airplanes, judges conflicts,
// runway crossings and landings, keeps the scores and decides winning and losing.
class cGame : public IGameMode
{
public:
    // The in-game screens, in the order of their array; kNoScreen = nothing pending.
    enum eScreen : int
    {
        kPauseScreen = 0,
        kWinScreen = 1,
        kCrashScreen = 2,
        kErrorPointsScreen = 3,
        kTutorialScreen = 4,
        kSummaryScreen = 5,
        kNoScreen = 6,
    };
    static constexpr int kScreenCount = 6;
    // An enter zone's countdown when it has no more airplanes to send.
    static constexpr float NoMorePlanes = FLT_MAX;
    static constexpr uint8_t kCurrentLevel = 255;
    static constexpr uint8_t kNoTutorial = 255;
    static constexpr uint8_t kTutorialLevel = 5;
    static constexpr size_t kMaxScoreTexts = 255;
    static constexpr size_t kMaxAirplanes = 255;
    // The summary's six result lines appear one a second.
    static constexpr float kSummarySeconds = 6.0f;
    // Every error charge is scaled by the difficulty: Easy forgives almost everything.
    static constexpr float kDifficultyErrorFactor[kDifficultyCount] = {0.1f, 1.0f, 1.25f, 1.5f};

    // A floating number on the map.
    struct ScoreText
    {
        int x = 0;
        int y = 0;
        float age = 0.0f;
        uint32_t colour = 0; // 0xRRGGBB; the alpha is computed when drawn
        int value = 0;
    };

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

    // kCurrentLevel restarts the current level.
    void StartLevel(uint8_t level) override;
    void Pause();
    void Resume();
    // One step of the game speed (1, 1.5, 2, 3) up or down; the ends stay.
    void Faster();
    void Slower();
    // screen: kCrashScreen or kErrorPointsScreen, shown by the next update.
    void LoseLevel(int screen);
    void WinLevel();
    void ShowScoreSummary();
    void AddErrorPoints(float amount, bool showText, int x, int y);
    void AddScoreText(int value, int x, int y, uint32_t colour);
    cAirplane* SpawnAirplane(EnterZone& zone);
    void RemoveAirplane(const cAirplane* airplane);

    // The current profile's difficulty, 0 (Easy) ... 3 (Impossible); Easy without a profile.
    int Difficulty() const;

    // Screen visibility through the screens' Hidden bits.
    void ShowScreen(int screen);
    void HideScreen(int screen);
    void HideAllScreens();
    bool IsScreenVisible(int screen) const;
    void ShowWelcomeBox(const std::u16string& text);
    void HideWelcomeBox();
    bool IsWelcomeBoxVisible() const;

    bool stopped = true;
    uint8_t tutorialStep = kNoTutorial;
    float summaryTimer = 0.0f;
    float timeScale = 1.0f;
    plat::cTexture* overTexture = nullptr;
    plat::cTexture* selectionTexture = nullptr;
    std::unique_ptr<cSprite> background;
    cGameConfigResource gameConfig;
    cLevelConfigResource levelConfig;
    GameTuning tuning;
    // Zones, clouds, wind and the entry ranges of the current level.
    LevelSetup level;
    uint32_t totalScore = 0;
    int errorPenalty = 0;
    int zoneBonus = 0;
    uint8_t levelIndex = 0;
    float landingScore = 0.0f;
    float fuelBonus = 0.0f;
    int errorEvents = 0;
    float errorPoints = 0.0f;
    float errorBlinkTimer = 0.0f;
    int landedCount = 0;
    std::vector<std::unique_ptr<cAirplane>> airplanes; // in entry order
    uint8_t dragMode = 0;
    int hoveredZone = -1;
    int hoveredPlane = -1;
    int selectedPlane = -1;
    int alarmChannel = -1;
    float alarmFade = 0.0f;
    float tutorialTimer = 0.0f;
    float pendingScreenDelay = 0.0f;
    int pendingScreen = kNoScreen;
    std::vector<ScoreText> scoreTexts;
    bool won = false;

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

private:
    // Level simulation.
    void UpdatePendingScreen(float dtReal);
    void AdvanceLandingArrows(float dtReal);
    void UpdateSummaryCountUp(float dtReal);
    void UpdateErrorBlink(float dt);
    void AgeScoreTexts(float dtReal);
    // False when the frame ended early (a loss).
    bool UpdateAirplanes(float dt, float dtReal, bool& anyWarning);
    // False on a collision.
    bool CheckTraffic(size_t i, float dt, bool& near);
    void UpdateConflictWarning(cAirplane& airplane, bool near);
    void TrackRunway(cAirplane& airplane, size_t zone);
    void LandIfReady(size_t i, size_t zone);
    void CheckWin();
    void UpdateAlarm(bool anyWarning, float dtReal);
    void SetAlarmVolumes();
    void ResetAlarm();

    // Arrivals and clouds.
    void MoveClouds(float dt);
    void RunSosClock(float dt);
    void UpdateEnterZones(float dt, float dtReal);
    void UpdateEnterZone(EnterZone& zone, float dt, float dtReal);
    void EnterAirplane(EnterZone& zone);
    void MakeSosAirplane(cAirplane& airplane);

    // Screens.
    void BuildScreens();
    void BuildHud();
    void BuildTutorialScreen();
    void BuildSummaryScreen();
    std::u16string BuildWelcomeText() const;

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

// Whole tenths of a second in [min, max): min itself when the bounds leave no tenth to draw.
float DrawInterval(float min, float max);
// min, or rand() % (max - min) + min; min itself when max <= min.
int DrawInRange(int min, int max);
