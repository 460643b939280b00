/*
 * The button callbacks of the menu. Each one receives the clicked button, which may be nullptr,
 * since HandleEscape calls Exit(nullptr), and reaches the menu through g_menu. They change profile
 * store settings and switch screens through cMenu's Show operations, some directly and some inside
 * a fade through black. A confirmation box disables the screen behind it while open, and its
 * answer is told apart by comparing the button with the box's yesButton.
 */
#include "menu/MenuActions.h"

#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "core/Application.h"
#include "core/FadeScreen.h"
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "game/model/Progression.h"
#include "gfx/Renderer.h"
#include "menu/Menu.h"
#include "platform/Process.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowFlags.h"
#include "ui/WindowMessageBox.h"

#include <algorithm>
#include <string>

namespace
{
const cColor kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const cColor kClear(0.0f, 0.0f, 0.0f, 0.0f);
constexpr int kVolumeStep = 10;
constexpr int kVolumeMax = 100;

// Dereferences g_menu, so every callback needs the menu mode to exist.
cMenu& Menu()
{
    return *g_menu;
}

// Puts the clicked button back to its plain look before its screen goes away.
void Reset(cWindowButton* button)
{
    // The null check lets callers such as HandleEscape pass no button.
    if (button != nullptr)
    {
        button->SetState(cWindowButton::Normal);
    }
}

// A confirmation box opens over its screen, which stops taking the mouse until the box closes.
void OpenBox(cWindowMessageBox& box, cWindowContainer& behind)
{
    // Disabling the screen behind also keeps HandleEscape from treating the main menu as active
    // while the exit box is open.
    SetFlag(behind, IWindowObject::Disabled);
    ClearFlag(box);
    g_soundManager->PlaySound("messageBox", false);
}

void CloseBox(cWindowMessageBox& box, cWindowContainer& behind)
{
    SetFlag(box);
    ClearFlag(behind, IWindowObject::Disabled);
}

// The music or effects setting one step up or down, 0 ... 100; stored as 8 bits, so computed wider.
uint8_t StepVolume(uint8_t setting, int step)
{
    // The upward step is capped, so 95 + 10 gives 100; a step that would go below 0 leaves the
    // setting as it was.
    const int value = setting + step;
    if (value < 0)
    {
        return setting;
    }
    return static_cast<uint8_t>(std::min(value, kVolumeMax));
}

void ChangeMusic(int step)
{
    g_profileStore.musicVolumeSetting = StepVolume(g_profileStore.musicVolumeSetting, step);
    // The new volume takes effect at once.
    g_musicPlayer->SetMusicVolume(g_profileStore.musicVolumeSetting / 100.0f);
}

void ChangeEffects(int step)
{
    g_profileStore.effectsVolumeSetting = StepVolume(g_profileStore.effectsVolumeSetting, step);
    g_soundManager->SetEffectsVolume(g_profileStore.effectsVolumeSetting / 100.0f);
}

// A screen switch inside a fade to black and back, the music kept as it is.
template <typename Switch> void FadeThrough(cWindowButton* button, Switch change)
{
    // The clicked button is reset and the screen switched while the picture is black.
    FadeScreen(kClear, kBlack, 1.0f, 0.0f);
    Reset(button);
    change();
    FadeScreen(kBlack, kClear, 1.0f, 0.0f);
}
} // namespace

namespace menuaction
{
void NewGame(cWindowButton* button)
{
    Reset(button);
    Menu().ShowDifficulty();
}

void Continue(cWindowButton* button)
{
    FadeThrough(button,
                []
                {
                    // The demo-end check runs after the map is shown so that its screen lies over
                    // the fresh map.
                    Menu().ShowMap();
                    Menu().CheckDemoEnd();
                });
}

void OpenOptions(cWindowButton* button)
{
    Reset(button);
    Menu().ShowOptions();
}

void OpenHallOfFame(cWindowButton* button)
{
    Reset(button);
    Menu().ShowHallOfFame();
}

void OpenProfiles(cWindowButton* button)
{
    Reset(button);
    Menu().ShowProfiles();
}

void Exit(cWindowButton* button)
{
    Reset(button);
    OpenBox(*Menu().exitBox, Menu().Screen(cMenu::kMainMenuScreen));
}

void ExitConfirmation(cWindowButton* button)
{
    Reset(button);
    // The box closes and the main menu is enabled again before the answer acts; any button other
    // than yes only closes it.
    CloseBox(*Menu().exitBox, Menu().Screen(cMenu::kMainMenuScreen));
    if (button == Menu().exitBox->yesButton.get())
    {
        Menu().ExitOrDemoEnd();
    }
}

void ApplyOptions(cWindowButton* button)
{
    Reset(button);
    g_profileStore.Save();
    // Device resources are released before the full-screen switch and restored after it.
    ReleaseDeviceResources();
    cRenderer::GetInstance()->SetFullScreen(g_profileStore.fullScreen != 0);
    RestoreDeviceResources();
    Menu().ShowMainMenu();
}

void MusicDown(cWindowButton*)
{
    ChangeMusic(-kVolumeStep);
}

void MusicUp(cWindowButton*)
{
    ChangeMusic(kVolumeStep);
}

void EffectsDown(cWindowButton*)
{
    ChangeEffects(-kVolumeStep);
}

void EffectsUp(cWindowButton*)
{
    ChangeEffects(kVolumeStep);
}

void FullScreenToggle(cWindowButton* button)
{
    // Only stores the choice, read from the button's state after the click; ApplyOptions applies
    // it.
    g_profileStore.fullScreen = button->GetState() == cWindowButton::Selected ? 1 : 0;
}

void UnitsChoice(cWindowButton* button)
{
    const auto& units = Menu().unitButtons;
    // The unit buttons work as a radio group, and the clicked one's index becomes speedUnits.
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (units[i] == button)
        {
            g_profileStore.speedUnits = static_cast<uint8_t>(i);
            units[i]->SetState(cWindowButton::Selected);
        }
        else
        {
            units[i]->SetState(cWindowButton::Normal);
        }
    }
}

void BackFromHallOfFame(cWindowButton* button)
{
    Reset(button);
    Menu().ShowMainMenu();
}

void NextPage(cWindowButton*)
{
    Menu().TurnPage(1);
}

void PreviousPage(cWindowButton*)
{
    Menu().TurnPage(-1);
}

void SelectProfile(cWindowButton* button)
{
    Menu().SelectProfile(button);
}

void ProfilesOk(cWindowButton* button)
{
    Reset(button);
    // A name still being typed is created first; the screen is left only when some profile is
    // current.
    if (Menu().nameEntryActive)
    {
        Menu().CreateProfile(Menu().CreateEntry());
    }
    if (g_profileStore.CurrentProfile() != nullptr)
    {
        g_profileStore.Save();
        Menu().ShowMainMenu();
    }
}

void DeleteProfile(cWindowButton* button)
{
    // With no current profile nothing happens, and the button is not reset.
    if (g_profileStore.CurrentProfile() == nullptr)
    {
        return;
    }
    Reset(button);
    OpenBox(*Menu().deleteProfileBox, Menu().Screen(cMenu::kProfilesScreen));
}

void DeleteConfirmation(cWindowButton* button)
{
    Reset(button);
    CloseBox(*Menu().deleteProfileBox, Menu().Screen(cMenu::kProfilesScreen));
    if (button == Menu().deleteProfileBox->yesButton.get())
    {
        // The list is rebuilt so the deleted profile's slot and the create entry move up.
        g_profileStore.DeleteCurrentProfile();
        Menu().RefreshProfileList();
    }
}

void Level(cWindowButton* button)
{
    Menu().ClickLevel(button);
}

void BackToMainMenu(cWindowButton* button)
{
    FadeThrough(button, [] { Menu().ShowMainMenu(); });
}

void Difficulty(cWindowButton* button)
{
    const auto& buttons = Menu().difficultyButtons;
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    Profile* profile = g_profileStore.CurrentProfile();
    if (found == buttons.end() || profile == nullptr)
    {
        return;
    }
    // The button's index in difficultyButtons becomes the difficulty; an unknown button or no
    // profile does nothing.
    profile->difficulty = static_cast<uint8_t>(found - buttons.begin());
    FadeThrough(button,
                [profile]
                {
                    // The first level is marked opened before the map is shown, so the main menu
                    // later offers Continue.
                    profile->levelsOpened |= 1u << progression::kFirstLevel;
                    Menu().ShowMap();
                });
}

void NoticeOk(cWindowButton* button)
{
    Reset(button);
    // Closes the map tutorial and enables the map again.
    SetFlag(Menu().Screen(cMenu::kMenuTutorialScreen));
    ClearFlag(Menu().Screen(cMenu::kMapScreen), IWindowObject::Disabled);
}

void DemoEndOk(cWindowButton* button)
{
    Reset(button);
    SetFlag(Menu().Screen(cMenu::kDemoEndScreen));
    ClearFlag(Menu().Screen(cMenu::kMapScreen), IWindowObject::Disabled);
}

void NoticeBoxOk(cWindowButton* button)
{
    Reset(button);
    Menu().CloseNotice();
}

void OpenLink(cWindowButton* button)
{
    Reset(button);
    const std::u16string url = g_localization->GetText("downloadLink");
    // A language file without the address gives back the reference name: then there is nowhere to go.
    if (url != u"downloadLink")
    {
        plat::OpenUrl(url);
    }
}
} // namespace menuaction
