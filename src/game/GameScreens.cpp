/*
 * Builds and drives the game's overlay windows: the HUD with its speed buttons, the pause, win,
 * crash and error-points panels, the tutorial bubble, the score summary and the welcome message
 * box. BuildScreens creates them all once. After that, each window is shown or hidden by toggling
 * its Hidden flag through ShowScreen, HideScreen and the welcome-box methods, never by rebuilding
 * it. The button handlers in the anonymous namespace are plain functions that reach the game and
 * the menu through g_game and g_menuMode. Handlers that leave the level do so inside
 * SwitchModeThroughBlack, so the restart or the menu switch happens during the fade.
 * ShowScoreSummary restarts the count-up timer that the summary's drawing, sound and OK button all
 * read, then calls ScoreLevel.
 */
#include "audio/SoundManager.h"
#include "core/Application.h"
#include "core/ModeSwitch.h"
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "data/WideText.h"
#include "game/Game.h"
#include "game/model/Progression.h"
#include "gfx/TextureManager.h"
#include "gfx/TextureTable.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowFlags.h"
#include "ui/WindowMessageBox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// Localisation keys of the airports, one per level.
constexpr const char* kAirportNames[kLevelCount] = {
    "Antalya", "Bali",       "New York", "Tokyo", "Barcelona", "Bergamo",   "Berlin", "Frankfurt",
    "Hamburg", "Copenhagen", "London",   "Paris", "Roma",      "Stockholm", "Moscow", "Amsterdam"};
// Each welcome line is cut to 127 UTF-16 code units and the joined text to 255; see
// BuildWelcomeText.
constexpr size_t kWelcomeLineLimit = 127;
constexpr size_t kWelcomeTextLimit = 255;
} // namespace

namespace
{
// Text colour given to the welcome message box in BuildScreens.
constexpr uint32_t kMessageTextColour = 0xFF003263u;
// The in-game panels: their width, and the distance from their edge to the inside of their frame.
constexpr int kPanelWidth = 256;
constexpr int kPanelInset = 12;

int Width(const atlas::cTexRect& image)
{
    return static_cast<int>(image.w);
}

// Each panel gets its background texture by name; its size is passed in, not read from the
// texture.
std::unique_ptr<cWindowContainer> MakeScreen(int x, int y, int width, int height, const char* background)
{
    return std::make_unique<cWindowContainer>(x, y, width, height,
                                              g_textureManager->GetTexture(background, false));
}

// A sprite inside a screen, centred at an offset from the screen's corner.
cSprite* AddSprite(cWindowContainer& screen, float offsetX, float offsetY, const atlas::cTexRect& source,
                   const char* texture)
{
    // The sprite is handed to the screen with AddSprite. Its pointer is returned so cGame can
    // later retexture, move or hide it, as with levelPlate, noErrorMarker and tutorialBubble.
    auto* sprite = new cSprite();
    sprite->texture = g_textureManager->GetTexture(texture, false);
    sprite->width = static_cast<int>(source.w);
    sprite->height = static_cast<int>(source.h);
    // The screen's corner is truncated before the offset is added: a screen at x 530.7 with an
    // offset of 154 puts the sprite at 684.
    sprite->position = {std::trunc(screen.x) + offsetX, std::trunc(screen.y) + offsetY};
    sprite->SetTextureOffset(source.x, source.y);
    sprite->CreateResources();
    screen.AddSprite(sprite);
    return sprite;
}

// The menu shows its screen and becomes the active mode with its own music.
template <typename ShowMenuScreen> void ReturnToMenu(ShowMenuScreen show)
{
    // The menu screen is chosen before the mode switch, so the menu becomes active already showing
    // it.
    show(*g_menuMode);
    ActivateMode(g_menuMode, "sound/music/menu.ogg");
}

// Leaving a level for a menu screen, through a fade.
template <typename ShowMenuScreen> void LeaveForMenu(cWindowButton* button, ShowMenuScreen show)
{
    // The callback runs from the switch through black; the button's state is reset there, together
    // with the move to the menu.
    SwitchModeThroughBlack(
        [button, &show]
        {
            button->SetState(cWindowButton::Normal);
            ReturnToMenu(show);
        });
}

void OnResume(cWindowButton* button)
{
    button->SetState(cWindowButton::Normal);
    g_game->Resume();
}

void OnContinue(cWindowButton* button)
{
    button->SetState(cWindowButton::Normal);
    g_game->ShowScoreSummary();
}

// A level file changed on disk since the level started may no longer be flown: then the map shows why.
void OnRestart(cWindowButton* button)
{
    SwitchModeThroughBlack(
        [button]
        {
            button->SetState(cWindowButton::Normal);
            // Only when StartLevel returns false does control go to the menu's map, where the
            // problem is listed.
            if (!g_game->StartLevel(cGame::kCurrentLevel))
            {
                ReturnToMenu([](IMenuMode& menu) { menu.ShowMap(); });
            }
        });
}

void OnBackToMenu(cWindowButton* button)
{
    LeaveForMenu(button, [](IMenuMode& menu) { menu.ShowMainMenu(); });
}

// During the count-up the first click shows every line; the next one leaves.
void OnSummaryOk(cWindowButton* button)
{
    // While summaryTimer is below kSummarySeconds the lines are still counting up. Setting it to
    // the end makes DrawSummaryLines draw every line up to kSummarySeconds and stops
    // UpdateSummaryCountUp; this click does nothing else.
    if (g_game->summaryTimer < cGame::kSummarySeconds)
    {
        g_game->summaryTimer = cGame::kSummarySeconds;
        return;
    }
    // Once the count-up is over, the profile decides between the final-win screen and the map.
    // When the map is shown, the menu also checks for the demo's end.
    if (progression::FinalWinDue(g_profileStore.CurrentProfile()))
    {
        LeaveForMenu(button, [](IMenuMode& menu) { menu.ShowFinalWin(); });
    }
    else
    {
        LeaveForMenu(button,
                     [](IMenuMode& menu)
                     {
                         menu.ShowMap();
                         menu.CheckDemoEnd();
                     });
    }
}

void OnTutorialOk(cWindowButton* button)
{
    button->SetState(cWindowButton::Normal);
    g_game->HideScreen(cGame::kTutorialScreen);
    // Clearing stopped lets UpdateFrame run the level again; RunTutorialStep set it when it showed
    // the bubble.
    g_game->stopped = false;
}

// The level's first tutorial starts with the level.
void OnWelcomeOk(cWindowButton* button)
{
    button->SetState(cWindowButton::Normal);
    g_game->HideWelcomeBox();
    g_game->stopped = false;
    // Only level indexes 5, 8 and 14 open with a tutorial, at steps 0, 6 and 8; any other level
    // leaves tutorialStep unchanged.
    switch (g_game->levelIndex)
    {
    case 5:
        g_game->tutorialStep = 0;
        break;
    case 8:
        g_game->tutorialStep = 6;
        break;
    case 14:
        g_game->tutorialStep = 8;
        break;
    default:
        break;
    }
}

void OnSlower(cWindowButton*)
{
    g_game->Slower();
}

void OnFaster(cWindowButton*)
{
    g_game->Faster();
}
} // namespace

void cGame::BuildScreens()
{
    BuildHud();
    plat::cTexture* buttons = g_textureManager->GetTexture("buttons", false);
    using namespace atlas::buttons;

    // The pause and the three result panels all share one place and size: 256 by 316 at (555,
    // 225).
    screens[kPauseScreen] = MakeScreen(555, 225, kPanelWidth, 316, "game_paused");
    AddPictureButton(*screens[kPauseScreen], 63, 44, resumeNormal, resumeHover, buttons, OnResume);
    AddPictureButton(*screens[kPauseScreen], 63, 75, restartNormal, restartHover, buttons, OnRestart);
    AddPictureButton(*screens[kPauseScreen], 63, 105, menuNormal, menuHover, buttons, OnBackToMenu);

    // The result screens' buttons sit inside the panel's frame: centred on the win screen, to the right of
    // the crash picture and to the left of the error sign.
    screens[kWinScreen] = MakeScreen(555, 225, kPanelWidth, 316, "win");
    // Centred in the panel with (256 - width) / 2, so a 128-wide button would sit at x 64.
    AddPictureButton(*screens[kWinScreen], (kPanelWidth - Width(continueNormal)) / 2, 260, continueNormal,
                     continueHover, buttons, OnContinue);

    screens[kCrashScreen] = MakeScreen(555, 225, kPanelWidth, 316, "lose_planecrash");
    // Right-aligned against the frame with 256 - 12 - width, so a 100-wide button starts at 144
    // and ends 12 short of the panel's edge.
    AddPictureButton(*screens[kCrashScreen], kPanelWidth - kPanelInset - Width(restartLeftNormal), 150,
                     restartLeftNormal, restartLeftHover, buttons, OnRestart);
    AddPictureButton(*screens[kCrashScreen], kPanelWidth - kPanelInset - Width(menuNormal), 180, menuNormal,
                     menuHover, buttons, OnBackToMenu);

    screens[kErrorPointsScreen] = MakeScreen(555, 225, kPanelWidth, 316, "lose_errorPoints");
    // Left-aligned at the frame's inner edge, 12 units in.
    AddPictureButton(*screens[kErrorPointsScreen], kPanelInset, 234, restartRightNormal, restartRightHover,
                     buttons, OnRestart);
    AddPictureButton(*screens[kErrorPointsScreen], kPanelInset, 264, menuNormal, menuHover, buttons,
                     OnBackToMenu);
    // The loop hides the panels by index range, so it relies on kPauseScreen to kErrorPointsScreen
    // being consecutive in the screen enumeration. The tutorial and summary screens, built after
    // it, are not touched.
    for (int screen = kPauseScreen; screen <= kErrorPointsScreen; ++screen)
    {
        SetFlag(*screens[static_cast<size_t>(screen)]);
    }

    BuildTutorialScreen();
    BuildSummaryScreen();

    // The message box starts hidden; ShowWelcomeBox fills and shows it, and its button runs
    // OnWelcomeOk.
    messageBox = std::make_unique<cWindowMessageBox>(false);
    messageBox->SetCallback(OnWelcomeOk);
    messageBox->textStyle.colour = kMessageTextColour;
    SetFlag(*messageBox);
}

void cGame::BuildHud()
{
    plat::cTexture* hudTexture = g_textureManager->GetTexture("hud", false);
    // The HUD strip is 865 by 128 at (501, 0); its buttons and counters are placed relative to its
    // corner.
    hud = std::make_unique<cWindowContainer>(501, 0, 865, 128, hudTexture);
    AddPictureButton(*hud, 91, 11, atlas::hud::slowerNormal, atlas::hud::slowerHover, hudTexture, OnSlower);
    AddPictureButton(*hud, 165, 11, atlas::hud::fasterNormal, atlas::hud::fasterHover, hudTexture, OnFaster);

    // The wind arrow is a sprite owned by cGame, not added to the HUD container, so Render draws
    // it after the HUD and its counters. It sits 809, 53 from the HUD's corner.
    windArrow = std::make_unique<cSprite>();
    windArrow->texture = hudTexture;
    windArrow->width = static_cast<int>(atlas::hud::windArrow.w);
    windArrow->height = static_cast<int>(atlas::hud::windArrow.h);
    windArrow->position = {hud->x + 809.0f, hud->y + 53.0f};
    windArrow->SetTextureOffset(atlas::hud::windArrow.x, atlas::hud::windArrow.y);
    windArrow->CreateResources();
}

void cGame::BuildTutorialScreen()
{
    // Both the OK button and the bubble start at the origin with step10's picture;
    // SetUpTutorialStep moves both and swaps the bubble's picture for each step.
    screens[kTutorialScreen] = std::make_unique<cWindowContainer>();
    tutorialOkButton = AddPictureButton(*screens[kTutorialScreen], 0, 0, atlas::buttons::tutorialOkNormal,
                                        atlas::buttons::tutorialOkHover,
                                        g_textureManager->GetTexture("buttons", false), OnTutorialOk);
    tutorialBubble = AddSprite(*screens[kTutorialScreen], 0.0f, 0.0f, atlas::tutorials::step10, "tutorials");
}

void cGame::BuildSummaryScreen()
{
    // The summary panel is 305 by 440 at (530, 162); the OK button's x, 305 / 2 - 32, is 120 in
    // integer arithmetic.
    screens[kSummaryScreen] = MakeScreen(530, 162, 305, 440, "score_summary");
    cWindowContainer& summary = *screens[kSummaryScreen];
    AddPictureButton(summary, 305 / 2 - 32, 396, atlas::buttons::okNormal, atlas::buttons::okHover,
                     g_textureManager->GetTexture("buttons", false), OnSummaryOk);
    // levelPlate and noErrorMarker are kept for later use. ShowScoreSummary retextures the plate
    // for each level and hides the marker, and DrawSummaryLines shows the marker again.
    levelPlate = AddSprite(summary, 154.0f, 65.0f, atlas::buttons::levelPlates[0], "buttons");
    noErrorMarker = AddSprite(summary, 250.0f, 164.0f, atlas::buttons::noErrorMarker, "buttons");
}

void cGame::ShowScreen(int screen)
{
    // Indexes outside 0 to kScreenCount - 1 are ignored here and in HideScreen; IsScreenVisible
    // reports them as not visible.
    if (screen >= 0 && screen < kScreenCount)
    {
        ClearFlag(*screens[static_cast<size_t>(screen)]);
    }
}

void cGame::HideScreen(int screen)
{
    if (screen >= 0 && screen < kScreenCount)
    {
        SetFlag(*screens[static_cast<size_t>(screen)]);
    }
}

void cGame::HideAllScreens()
{
    for (int screen = 0; screen < kScreenCount; ++screen)
    {
        HideScreen(screen);
    }
}

bool cGame::IsScreenVisible(int screen) const
{
    return screen >= 0 && screen < kScreenCount &&
           (screens[static_cast<size_t>(screen)]->flags & IWindowObject::Hidden) == 0;
}

void cGame::ShowWelcomeBox(const std::u16string& text)
{
    messageBox->SetTextW(text.c_str());
    ClearFlag(*messageBox);
}

void cGame::HideWelcomeBox()
{
    SetFlag(*messageBox);
}

bool cGame::IsWelcomeBoxVisible() const
{
    return (messageBox->flags & IWindowObject::Hidden) == 0;
}

// "Welcome to <airport> Airport!" and "You have to land <n> airplanes.", a blank line between.
std::u16string cGame::BuildWelcomeText() const
{
    // A level index past the table falls back to an empty localisation key rather than reading
    // beyond kAirportNames.
    const char* airport = levelIndex < kLevelCount ? kAirportNames[levelIndex] : "";
    std::u16string welcome = FillPlaceholders(g_localization->GetText("Welcome to %s Airport!"),
                                              {g_localization->GetText(airport)});
    std::u16string task = FillPlaceholders(g_localization->GetText("You have to land %d airplanes."),
                                           {Utf8ToWide(std::to_string(level.numAirplanesToLand))});
    // Each line is cut before the join and the whole text after it. Two full lines give 127 + 2 +
    // 127 = 256, so the last cut then drops the task line's final unit.
    welcome.resize(std::min(welcome.size(), kWelcomeLineLimit));
    task.resize(std::min(task.size(), kWelcomeLineLimit));
    std::u16string text = welcome + u"\n\n" + task;
    text.resize(std::min(text.size(), kWelcomeTextLimit));
    return text;
}

void cGame::NoticeLevelProblem(const sLevelProblem& problem)
{
    // The reason of each kind of problem, in the order of the kinds.
    constexpr const char* kReasons[] = {"levelUnreadable", "levelNothingToLand", "levelNoLandingZone",
                                        "levelNoEnterZone", "levelCountOutOfRange"};
    // The static_assert ties the table's length to the last kind, CountOutOfRange, so a new kind
    // added without a reason string stops the build.
    static_assert(std::size(kReasons) == static_cast<size_t>(sLevelProblem::eKind::CountOutOfRange) + 1);
    const char* reason = kReasons[static_cast<size_t>(problem.kind)];
    // The reason is filled with the problem's detail, wrapped into the levelCannotBeFlown text and
    // posted on the menu with the level's file name.
    const std::u16string why =
        FillPlaceholders(g_localization->GetText(reason), {Utf8ToWide(problem.detail)});
    g_menuMode->AddNotice(FillPlaceholders(g_localization->GetText("levelCannotBeFlown"), {why}),
                          Utf8ToWide(problem.file));
}

void cGame::ShowScoreSummary()
{
    // Hiding every screen first also removes the win panel whose Continue button leads here.
    HideAllScreens();
    ShowScreen(kSummaryScreen);
    // The final airport has its own plate.
    if (levelIndex >= atlas::buttons::levelPlateCount)
    {
        levelPlate->texture = g_textureManager->GetTexture("finalLevel", false);
        levelPlate->SetTextureOffset(atlas::finalLevel::plate.x, atlas::finalLevel::plate.y);
    }
    else
    {
        levelPlate->texture = g_textureManager->GetTexture("buttons", false);
        levelPlate->SetTextureOffset(atlas::buttons::levelPlates[levelIndex].x,
                                     atlas::buttons::levelPlates[levelIndex].y);
    }
    // The no-error marker starts hidden for each summary; DrawSummaryLines shows it once the
    // penalty line appears with a zero penalty.
    noErrorMarker->flags |= cSprite::kFlagHidden;
    // Resetting the timer restarts the one-line-a-second count-up read by UpdateSummaryCountUp,
    // DrawSummaryLines and OnSummaryOk.
    summaryTimer = 0.0f;
    ScoreLevel();
}
