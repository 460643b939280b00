/*
 * Runs the menu mode. The constructor loads the profile store, applies its display and volume
 * settings, and builds fonts, sprites, screens and sounds; the destructor removes the sounds.
 * Update runs the blocking intro once, brings up waiting notices and advances the timer of the
 * visible timed screen. HandleInput passes input to the notice box first, then to Escape, the
 * demo-end keys, the mouse (boxes before screens) and finally Enter for a typed name. Each Show...
 * calls HideAll and then unhides one screen.
 */
#include "menu/Menu.h"

#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "core/FadeScreen.h"
#include "core/ModeSwitch.h"
#include "core/Timer.h"
#include "core/WindowProcedure.h"
#include "data/ConfigReader.h"
#include "data/LevelConfigResource.h"
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "game/model/Progression.h"
#include "gfx/FontManager.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureManager.h"
#include "gfx/TextureTable.h"
#include "input/Input.h"
#include "math/VirtualScreen.h"
#include "menu/MenuActions.h"
#include "platform/InputDevices.h"
#include "platform/Messages.h"
#include "platform/TextFormat.h"
#include "platform/portable/FileSystem.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowFlags.h"
#include "ui/WindowMessageBox.h"

#include <bit>
#include <cstdio>

namespace
{
// Colour pairs for FadeScreen: kBlack to kClear fades the picture in, and kClear to kBlack fades
// it out.
const cColor kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const cColor kClear(0.0f, 0.0f, 0.0f, 0.0f);
// The caret blinks over a 1.2 s period: '_' for the first 0.6 s, then a blank.
constexpr float kCaretPeriod = 1.2f;
constexpr float kCaretOn = 0.6f;
constexpr float kMapCycle = 2.0f;
// Credits rise 70 units per second from 700 and restart once they pass -376, which is 1076 units
// or about 15.4 s per pass.
constexpr float kCreditsSpeed = 70.0f;
constexpr float kCreditsTop = -376.0f;
constexpr float kCreditsStart = 700.0f;
constexpr float kLogoFade = 1.5f;
constexpr float kLogoHold = 2.0f;
constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER;
constexpr uint32_t kNoticeSeenBit = 0x1000;
// These are exactly the sounds the constructor registers; the destructor removes them by these
// names, so the two lists must change together.
const char* const kMenuSounds[] = {"menu_move", "menu_select", "messageBox"};

// Tests for a file by opening it for binary reading and closing it at once; a file that cannot be
// opened counts as absent.
bool FileOpens(const char* path)
{
    FILE* file = plat::OpenFile(path, "rb");
    if (file == nullptr)
    {
        return false;
    }
    std::fclose(file);
    return true;
}

// Only ASCII letters and digits may go into a profile name.
bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

cMenu::cMenu()
{
    // The store must be loaded first, since the full-screen flag and both volumes below are read
    // from it; settings of 0 to 100 become 0.0 to 1.0.
    g_profileStore.Load();
    cRenderer* renderer = cRenderer::GetInstance();
    renderer->SetFullScreen(g_profileStore.fullScreen != 0);
    g_soundManager->SetEffectsVolume(g_profileStore.effectsVolumeSetting / 100.0f);
    g_musicPlayer->SetVolumeFactor(0.5f);
    g_musicPlayer->SetMusicVolume(g_profileStore.musicVolumeSetting / 100.0f);
    renderer->SetCursorTexture(g_textureManager->GetTexture("cursor.tga", false), atlas::cursor::hotX,
                               atlas::cursor::hotY);

    g_fontManager->AddFont(nullptr, 0, "Tahoma", 14, 700);
    g_fontManager->AddFont(nullptr, 1, "Tahoma", 18, 700);
    g_fontManager->AddFont("data/accid.ttf", 2, "Accidental Presidency", 22, 300);
    g_fontManager->AddFont("data/accid.ttf", 3, "Accidental Presidency", 40, 300);
    g_fontManager->AddFont(nullptr, 4, "Tahoma", 42, 500);

    BuildSprites();
    hasDemoEndPicture = FileOpens("textures\\demoEnd.tga");
    BuildScreens();

    g_soundManager->AddSound("menu_move", "sound/menu_move.wav", 1.0f);
    g_soundManager->AddSound("menu_select", "sound/menu_select.wav", 1.0f);
    g_soundManager->AddSound("messageBox", "sound/messageBox.wav", 1.0f);
}

cMenu::~cMenu()
{
    for (const char* sound : kMenuSounds)
    {
        g_soundManager->RemoveSound(sound);
    }
}

bool cMenu::IsVisible(int screen) const
{
    // Only the Hidden flag counts, so a screen that is merely Disabled, such as the map under its
    // tutorial, is still visible.
    return (Screen(screen).flags & IWindowObject::Hidden) == 0;
}

cWindowButton* cMenu::CreateEntry() const
{
    // With n profiles the create entry is profileButtons[n]; for example, 3 profiles give entry 3.
    // When the profiles fill every button, nullptr comes back.
    const size_t count = g_profileStore.ProfileCount();
    return count < profileButtons.size() ? profileButtons[count] : nullptr;
}

// ---------------------------------------------------------------- per frame

void cMenu::Update()
{
    const float dt = g_timer->GetDelta();
    // ShowLogo leaves introState at kIntroOver, so the blocking intro runs on the first update
    // only.
    if (introState == kIntroNotRun)
    {
        RunIntro();
    }
    ShowWaitingNotice();
    // Only one timer moves per frame, checked in the order profiles, map, credits; the map timer
    // wraps to 0 once it passes 2 s.
    if (IsVisible(kProfilesScreen))
    {
        UpdateCaret(dt);
    }
    else if (IsVisible(kMapScreen))
    {
        mapTimer += dt;
        if (mapTimer > kMapCycle)
        {
            mapTimer = 0.0f;
        }
    }
    else if (IsVisible(kFinalWinScreen))
    {
        creditsScroll -= kCreditsSpeed * dt;
        if (creditsScroll < kCreditsTop)
        {
            creditsScroll = kCreditsStart;
        }
    }
}

void cMenu::RunIntro()
{
    if (FileOpens("textures\\publisher_logo.tga"))
    {
        ShowLogo("publisher_logo", kLogoFade, kLogoHold);
    }
    ShowLogo("velotar_logo", kLogoFade, kLogoHold);
    // The screen is chosen while the picture is black after the last logo's fade-out; the final
    // fade brings it in.
    g_musicPlayer->PlayMusic("sound/music/menu.ogg", cMusicPlayer::MODE_SWITCH_NOW);
    if (g_profileStore.CurrentProfile() != nullptr)
    {
        ShowMainMenu();
    }
    else
    {
        ShowProfiles();
    }
    FadeScreen(kBlack, kClear, 1.0f, 1.0f);
}

void cMenu::UpdateCaret(float dt)
{
    // Resetting the timer while no name is being typed makes the caret start visible when typing
    // begins.
    cWindowButton* entry = CreateEntry();
    if (!nameEntryActive || entry == nullptr)
    {
        caretTimer = 0.0f;
        return;
    }
    caretTimer += dt;
    if (caretTimer > kCaretPeriod)
    {
        caretTimer = 0.0f;
    }
    // At 0.3 s the name 'bob' shows as 'bob_', and at 0.9 s as 'bob '.
    entry->SetText((newProfileName + (caretTimer < kCaretOn ? '_' : ' ')).c_str());
}

void cMenu::ShowLogo(const char* name, float fadeSeconds, float holdSeconds)
{
    // OnChar ends the hold only in kLogoHeld, so keys typed while the logo fades in are ignored.
    introState = kIntroNotRun;
    logoSprite = std::make_unique<cSprite>();
    logoSprite->width = kVirtualWidth;
    logoSprite->height = kVirtualHeight;
    logoSprite->position = cVector2(kScreenCentreX, kScreenCentreY);
    logoSprite->texture = g_textureManager->GetTexture(name, false);
    logoSprite->CreateResources();
    FadeScreen(kBlack, kClear, fadeSeconds, 1.0f);

    cRenderer* renderer = cRenderer::GetInstance();
    float elapsed = 0.0f;
    introState = kLogoHeld;
    // Each pass ticks the timer itself, handles at most one message and draws a frame if
    // BeginFrame succeeds. The loop ends after holdSeconds or when OnChar sets kIntroOver.
    while (elapsed < holdSeconds && introState == kLogoHeld)
    {
        g_timer->Tick();
        elapsed += g_timer->GetDelta();
        plat::sMessage message;
        if (NextMessage(message))
        {
            if (message.message == plat::kMsgQuit)
            {
                // Closing the window during the intro must still end the program: end the hold and leave the
                // quit for the main loop.
                plat::PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            WindowProcedure(message);
        }
        if (renderer->BeginFrame() == plat::kOk)
        {
            Render();
            renderer->EndFrame();
        }
    }
    // The sprite and its texture are freed only after the fade-out.
    introState = kIntroOver;
    FadeScreen(kClear, kBlack, fadeSeconds, -1.0f);
    logoSprite.reset();
    g_textureManager->RemoveTexture(name);
}

void cMenu::HandleInput()
{
    // An open notice box takes all input.
    if (IsNoticeShown())
    {
        HandleNoticeInput();
        return;
    }
    const bool demoEndPicture = IsVisible(kDemoEndScreen) && hasDemoEndPicture;
    if (g_input->IsKeyPressed(plat::DIK_ESCAPE))
    {
        HandleEscape();
        return;
    }
    if (demoEndPicture && (g_input->IsKeyPressed(plat::DIK_RETURN) || g_input->IsKeyPressed(plat::DIK_SPACE)))
    {
        LeaveDemoEnd();
        return;
    }

    const bool clicked = g_input->IsMouseButtonClicked(0);
    int x = 0;
    int y = 0;
    g_input->GetMousePosition(x, y);
    // The mouse is offered only on a click or a move, to the boxes first; once any box or screen
    // returns a handler, the rest are not asked, and Enter is not checked this frame.
    if (clicked || g_input->GetMouseDelta(0) != 0 || g_input->GetMouseDelta(1) != 0)
    {
        bool handled = false;
        for (cWindowMessageBox* box : Boxes())
        {
            handled = handled || box->HandleMouse(x, y, clicked) != nullptr;
        }
        for (int screen = 0; screen < kScreenCount && !handled; ++screen)
        {
            handled = Screen(screen).HandleMouse(x, y, clicked) != nullptr;
        }
        if (handled)
        {
            return;
        }
    }

    // CreateProfile ignores a missing create entry.
    if (nameEntryActive &&
        (g_input->IsKeyPressed(plat::DIK_RETURN) || g_input->IsKeyPressed(plat::DIK_NUMPADENTER)))
    {
        CreateProfile(CreateEntry());
    }
}

// Escape goes back the way a player sees: the box on top answers with its no, the main menu asks whether to
// quit, the end-of-demo picture leaves, and any other screen takes its way back; the difficulty screen, which
// has no button for it, returns to the main menu.
void cMenu::HandleEscape()
{
    for (cWindowMessageBox* box : Boxes())
    {
        if (box->HandleEscape())
        {
            return;
        }
    }
    // The main menu counts only when it is shown and not disabled; while the exit box is open it
    // is disabled.
    if ((Screen(kMainMenuScreen).flags & (IWindowObject::Hidden | IWindowObject::Disabled)) == 0)
    {
        menuaction::Exit(nullptr);
        return;
    }
    if (IsVisible(kDemoEndScreen) && hasDemoEndPicture)
    {
        LeaveDemoEnd();
        return;
    }
    // Screens are asked in index order, and the first one that takes Escape ends the search.
    for (const auto& screen : screens)
    {
        if (screen->HandleEscape())
        {
            return;
        }
    }
    if (IsVisible(kDifficultyScreen))
    {
        g_soundManager->PlaySound("menu_select", false);
        ShowMainMenu();
    }
}

void cMenu::OnChar(char c)
{
    if (introState == kLogoHeld)
    {
        introState = kIntroOver;
        return;
    }
    // Typing needs the create entry active, the profiles screen visible and no notice box open.
    if (!nameEntryActive || !IsVisible(kProfilesScreen) || IsNoticeShown())
    {
        return;
    }
    if (IsNameCharacter(c))
    {
        // At 11 characters the last one is replaced: 'abcdefghijk' plus 'z' becomes 'abcdefghijz'.
        if (newProfileName.size() >= kMaxNameLength)
        {
            newProfileName.resize(kMaxNameLength - 1);
        }
        newProfileName += c;
    }
    else if (c == '\b' && !newProfileName.empty())
    {
        newProfileName.pop_back();
    }
    // Any character that reaches this point, kept or not, restarts the caret so it shows at once.
    caretTimer = 0.0f;
}

// ---------------------------------------------------------------- screens

void cMenu::HideAll()
{
    for (auto& screen : screens)
    {
        SetFlag(*screen);
    }
}

void cMenu::ShowMainMenu()
{
    HideAll();
    ClearFlag(Screen(kMainMenuScreen));
    const Profile* profile = g_profileStore.CurrentProfile();
    // A profile with any opened level gets Continue instead of New game; with no profile at all,
    // New game shows.
    const bool begun = profile != nullptr && profile->levelsOpened != 0;
    if (begun)
    {
        SetFlag(*newGameButton);
        ClearFlag(*continueButton);
    }
    else
    {
        ClearFlag(*newGameButton);
        SetFlag(*continueButton);
    }
}

void cMenu::ShowOptions()
{
    HideAll();
    ClearFlag(Screen(kOptionsScreen));
    // speedUnits is the index of its unit button, so a value past the last button leaves all of
    // them Normal.
    fullScreenToggle->SetState(g_profileStore.fullScreen != 0 ? cWindowButton::Selected
                                                              : cWindowButton::Normal);
    for (size_t i = 0; i < unitButtons.size(); ++i)
    {
        unitButtons[i]->SetState(i == g_profileStore.speedUnits ? cWindowButton::Selected
                                                                : cWindowButton::Normal);
    }
}

void cMenu::ShowHallOfFame()
{
    HideAll();
    ClearFlag(Screen(kHallOfFameScreen));
    // Step 0 stays on page 0 and only sets the plate for it.
    hallOfFamePage = 0;
    TurnPage(0);
}

void cMenu::ShowProfiles()
{
    HideAll();
    ClearFlag(Screen(kProfilesScreen));
    RefreshProfileList();
}

void cMenu::RefreshProfileList()
{
    // Every slot is hidden and reset first, so slots of deleted profiles do not keep old names or
    // selection.
    for (cWindowButton* entry : profileButtons)
    {
        SetFlag(*entry);
        entry->SetState(cWindowButton::Normal);
    }
    const auto& profiles = g_profileStore.Profiles();
    const Profile* current = g_profileStore.CurrentProfile();
    size_t i = 0;
    for (; i < profiles.size() && i < profileButtons.size(); ++i)
    {
        cWindowButton* entry = profileButtons[i];
        ClearFlag(*entry);
        entry->SetText(NameOf(profiles[i].name).c_str());
        entry->SetTextFormat(kCentred, cWindowButton::kAllStates);
        // The current profile is matched by address within the store's own list.
        if (&profiles[i] == current)
        {
            entry->SetState(cWindowButton::Selected);
        }
    }
    // With every slot used by a profile, no create entry appears.
    if (i < profileButtons.size())
    {
        cWindowButton* entry = profileButtons[i];
        ClearFlag(*entry);
        entry->SetTextW(g_localization->GetText("(create a new profile)"));
        entry->SetTextFormat(kCentred, cWindowButton::kAllStates);
    }
}

void cMenu::ShowMap()
{
    HideAll();
    ClearFlag(Screen(kMapScreen));
    selectedLevel = kNoLevel;
    Profile* profile = g_profileStore.CurrentProfile();
    const uint32_t perfect = profile != nullptr ? profile->levelsPerfect : 0;
    // Counts the perfect levels among the low 16 bits; for example, 0b1011 gives 3.
    perfectCount = static_cast<uint8_t>(std::popcount(perfect & 0xFFFFu));
    for (uint8_t i = 0; i < kLevelCount; ++i)
    {
        cWindowButton& button = *levelButtons[i];
        if (progression::IsLevelAvailable(profile, i))
        {
            ClearFlag(button, IWindowObject::Disabled);
            button.SetState(cWindowButton::Normal);
        }
        else
        {
            button.SetState(cWindowButton::Unavailable);
            SetFlag(button, IWindowObject::Disabled);
        }
    }
    mapTimer = 1.0f;
    // The map tutorial opens once per profile, after the first level is perfect. The map is
    // disabled beneath it, and the seen bit is saved at once so it does not open again.
    if (profile != nullptr && (profile->tutorialsSeen & kNoticeSeenBit) == 0 &&
        (perfect & (1u << progression::kFirstLevel)) != 0)
    {
        SetFlag(Screen(kMapScreen), IWindowObject::Disabled);
        ClearFlag(Screen(kMenuTutorialScreen));
        profile->tutorialsSeen |= kNoticeSeenBit;
        g_profileStore.Save();
    }
}

void cMenu::ShowDifficulty()
{
    HideAll();
    ClearFlag(Screen(kDifficultyScreen));
}

void cMenu::ShowFinalWin()
{
    HideAll();
    ClearFlag(Screen(kFinalWinScreen));
    creditsScroll = kCreditsStart;
    if (Profile* profile = g_profileStore.CurrentProfile())
    {
        profile->finalScreenSeen = 1;
    }
    // The store is saved even when no profile is current.
    g_profileStore.Save();
}

void cMenu::CheckDemoEnd()
{
    if (!progression::DemoCompleted(g_profileStore.CurrentProfile()))
    {
        return;
    }
    ClearFlag(Screen(kDemoEndScreen));
    // With the picture, the map is hidden behind the demo-end screen; without it, the map stays
    // shown but disabled until DemoEndOk enables it.
    SetFlag(Screen(kMapScreen), hasDemoEndPicture ? IWindowObject::Hidden : IWindowObject::Disabled);
}

void cMenu::ExitOrDemoEnd()
{
    // With the picture, the main menu gives way to the demo-end screen inside a fade, and leaving
    // that screen later quits.
    if (hasDemoEndPicture)
    {
        FadeScreen(kClear, kBlack, 1.0f, -1.0f);
        SetFlag(Screen(kMainMenuScreen));
        ClearFlag(Screen(kDemoEndScreen));
        FadeScreen(kBlack, kClear, 1.0f, 1.0f);
        quitAfterDemoEnd = true;
        return;
    }
    FadeScreen(kClear, kBlack, 2.0f, -1.0f);
    plat::PostQuitMessage(0);
}

void cMenu::LeaveDemoEnd()
{
    // When reached through the exit box, leaving the picture quits; otherwise it returns to the
    // map through black.
    if (quitAfterDemoEnd)
    {
        FadeScreen(kClear, kBlack, 2.0f, -1.0f);
        plat::PostQuitMessage(0);
        return;
    }
    FadeScreen(kClear, kBlack, 1.0f, 0.0f);
    ShowMap();
    FadeScreen(kBlack, kClear, 1.0f, 0.0f);
}

// ---------------------------------------------------------------- actions with state

void cMenu::SelectProfile(cWindowButton* clicked)
{
    // Any current profile is dropped first, so clicking the create entry leaves no profile
    // selected.
    g_profileStore.DeselectProfile();
    const size_t count = g_profileStore.ProfileCount();
    for (size_t i = 0; i < count && i < profileButtons.size(); ++i)
    {
        if (clicked == profileButtons[i])
        {
            nameEntryActive = false;
            g_profileStore.SelectProfile(static_cast<uint8_t>(i));
            profileButtons[i]->SetState(cWindowButton::Selected);
        }
        else
        {
            profileButtons[i]->SetState(cWindowButton::Normal);
        }
    }
    cWindowButton* entry = CreateEntry();
    if (entry == nullptr)
    {
        return;
    }
    // Clicking the create entry turns typing on or off to match the state the button has after the
    // click.
    if (clicked == entry)
    {
        nameEntryActive = entry->GetState() == cWindowButton::Selected;
    }
    if (nameEntryActive)
    {
        // Left-aligned while the name is typed into it.
        entry->SetTextFormat(DT_VCENTER, cWindowButton::kAllStates);
        return;
    }
    // Otherwise the entry gets its centred placeholder back, and any typed name is discarded,
    // including when another profile was clicked mid-typing.
    entry->SetTextW(g_localization->GetText("(create a new profile)"));
    entry->SetState(cWindowButton::Normal);
    entry->SetTextFormat(kCentred, cWindowButton::kAllStates);
    newProfileName.clear();
}

void cMenu::CreateProfile(cWindowButton* entry)
{
    if (entry == nullptr)
    {
        return;
    }
    // Typing ends before the store is asked, so for an empty or refused name SelectProfile finds
    // the entry Normal, keeps typing off and restores the placeholder.
    entry->SetState(cWindowButton::Normal);
    nameEntryActive = false;
    if (newProfileName.empty() || !g_profileStore.CreateProfile(newProfileName))
    {
        SelectProfile(entry);
        return;
    }
    // The rebuilt list moves the create entry one slot down, or removes it once every slot holds a
    // profile.
    newProfileName.clear();
    RefreshProfileList();
}

void cMenu::ClickLevel(cWindowButton* clicked)
{
    uint8_t level = 0;
    while (level < kLevelCount && levelButtons[level] != clicked)
    {
        ++level;
    }
    if (level == kLevelCount)
    {
        return;
    }
    // A button that reads Selected becomes the only chosen level, and that level file's
    // numAirplanesToLand is kept in selectedLevelPlanes.
    if (clicked->GetState() == cWindowButton::Selected)
    {
        for (cWindowButton* other : levelButtons)
        {
            if (other != clicked)
            {
                other->SetState(cWindowButton::Normal);
            }
        }
        selectedLevel = level;
        cConfigReader reader;
        reader.Load(LevelFilePath(level));
        selectedLevelPlanes = reader.GetInt("numAirplanesToLand");
        return;
    }
    // Otherwise the button is shown Selected again and the level starts through black; the lambda
    // reads selectedLevel at the moment it runs.
    clicked->SetState(cWindowButton::Selected);
    SwitchModeThroughBlack(
        [this]
        {
            // A level that cannot be flown leaves the map as it was, with a notice saying why; nothing is
            // recorded.
            if (!g_gameMode->StartLevel(selectedLevel))
            {
                return;
            }
            if (Profile* profile = g_profileStore.CurrentProfile())
            {
                profile->levelsOpened |= 1u << selectedLevel;
            }
            g_profileStore.Save();
        });
}

void cMenu::TurnPage(int step)
{
    // Going forward, the pages run 0, 1, 2, 7 and back to 0: page 3 jumps to 7, and page 8 to 0.
    if (step > 0)
    {
        hallOfFamePage = static_cast<uint8_t>((hallOfFamePage + 1) % kPageCount);
        // Only the overall ranking and the three demo levels have pages.
        if (hallOfFamePage == 3)
        {
            hallOfFamePage = 7;
        }
        else if (hallOfFamePage == 8)
        {
            hallOfFamePage = 0;
        }
    }
    else if (step < 0)
    {
        // Going backward, they run 0, 7, 2, 1, 0: from 0 the step lands on 16 and then on 7, and
        // page 6 jumps to 2.
        hallOfFamePage = hallOfFamePage == 0 ? kOverallRanking : static_cast<uint8_t>(hallOfFamePage - 1);
        if (hallOfFamePage == kOverallRanking)
        {
            hallOfFamePage = 7;
        }
        else if (hallOfFamePage == 6)
        {
            hallOfFamePage = 2;
        }
    }
    // The final level takes its own texture; any index above it takes the overall plate, and the
    // rest take their plate in the buttons atlas.
    const uint8_t level = kPageLevels[hallOfFamePage];
    if (level == progression::kFinalLevel)
    {
        hallOfFamePlate->texture = g_textureManager->GetTexture("finalLevel", false);
        hallOfFamePlate->SetTextureOffset(atlas::finalLevel::plate.x, atlas::finalLevel::plate.y);
        return;
    }
    hallOfFamePlate->texture = g_textureManager->GetTexture("buttons", false);
    const atlas::cTexRect& plate =
        level > progression::kFinalLevel ? atlas::buttons::overallPlate : atlas::buttons::levelPlates[level];
    hallOfFamePlate->SetTextureOffset(plate.x, plate.y);
}
