// Construction of the menu's sprites, screens, buttons and boxes.
#include "data/Localization.h"
#include "gfx/Sprite.h"
#include "gfx/TextureManager.h"
#include "gfx/TextureTable.h"
#include "math/VirtualScreen.h"
#include "menu/Menu.h"
#include "menu/MenuActions.h"
#include "platform/TextFormat.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

namespace
{
using atlas::cTexRect;

// Text colour of the two confirmation boxes.
constexpr uint32_t kBoxTextColour = 0xFF003263u;

// Screen corners (top-left) on the virtual screen.
constexpr int kPanelX = 553;
// The main menu, options, difficulty and profiles screens all use this top edge; among them only
// profiles has its own left, kProfilesX.
constexpr int kPanelY = 240;
constexpr int kHallOfFameX = 478;
constexpr int kHallOfFameY = 190;
constexpr int kProfilesX = 552;
constexpr int kDemoEndBoxX = 427;
constexpr int kDemoEndBoxY = 256;
// Centres a 580 by 256 area on the virtual screen; the notice box is built at this corner.
constexpr int kNoticeBoxX = (kVirtualWidth - 580) / 2;
constexpr int kNoticeBoxY = (kVirtualHeight - 256) / 2;
// Top of the OK button inside the large message box, shared by the notice box and the box form of
// the demo end screen.
constexpr int kBoxOkTop = 205;

// Button offsets inside their screens.
constexpr int kMenuButtonX = 66;
// One row per main menu button; new game and continue both take the first row.
constexpr int kMenuButtonRows[] = {106, 146, 187, 227, 269};
// Indexed by difficulty button, as is the images array in BuildDifficulty, so difficultyButtons
// must hold at most four.
constexpr int kDifficultyRows[] = {105, 146, 186, 226};
constexpr int kProfileEntryX = 50;
constexpr int kProfileEntryY = 106;
// Profile entry i is placed at kProfileEntryY + kProfileEntryPitch * i, so entry 2 sits 186 below
// the screen's top.
constexpr int kProfileEntryPitch = 40;
constexpr int kProfileEntryWidth = 141;
constexpr int kProfileEntryHeight = 24;
constexpr uint32_t kProfileHoverColour = 0xFFFFC000u;
constexpr uint32_t kProfileSelectedColour = 0xFF24FF00u;
constexpr int kVolumeDownX = 35;
constexpr int kVolumeUpX = 183;
constexpr int kMusicRowY = 110;
constexpr int kEffectsRowY = 168;
// Centre of the overall plate relative to the hall of fame's corner; the sprite lands at 478 + 204
// = 682 and 190 + 63 = 253.
constexpr float kPlateCentreX = 204.0f;
constexpr float kPlateCentreY = 63.0f;
// Centre of the tutorial notice picture; its OK button is centred on this x and placed
// kNoticeOkBelowCentre below this y.
constexpr float kNoticeCentreX = 560.0f;
constexpr float kNoticeCentreY = 360.0f;
constexpr int kNoticeOkBelowCentre = 60;

// Holds references to atlas rectangles, not copies, so the rectangles must outlive any use of it.
struct sImages
{
    const cTexRect& normal;
    const cTexRect& hover;
};

plat::cTexture* Texture(const char* name)
{
    return g_textureManager->GetTexture(name, false);
}

// A picture button of the atlas `texture` at an offset inside its screen; its size is its normal image's.
cWindowButton* AddImageButton(cWindowContainer& screen, int ox, int oy, sImages images,
                              cWindowButton::Callback action, const char* texture = "buttons")
{
    return AddPictureButton(screen, ox, oy, images.normal, images.hover, Texture(texture), action);
}

// A latching check box of the options screen, with its ticked picture as the Selected image.
cWindowButton* AddCheckBox(cWindowContainer& screen, const cTexRect& slot, cWindowButton::Callback action)
{
    using namespace atlas::buttons;
    // One texture serves all three states, read at the check image offsets; the position is the
    // screen's corner plus the slot offset.
    plat::cTexture* t = Texture("buttons");
    auto* button = new cWindowButton(static_cast<int>(screen.x + slot.x), static_cast<int>(screen.y + slot.y),
                                     static_cast<int>(slot.w), static_cast<int>(slot.h), nullptr, t, t, t,
                                     checkNormal.x, checkNormal.y, checkHover.x, checkHover.y,
                                     checkSelected.x, checkSelected.y, 0.0f, 0.0f);
    button->toggle = true;
    button->callback = action;
    screen.AddButton(button);
    return button;
}

// A label-only button; its colours are set per state by the caller.
cWindowButton* AddTextButton(cWindowContainer& screen, int ox, int oy, int width, int height, uint8_t font,
                             cWindowButton::Callback action)
{
    // No textures at all, so only the label is drawn. The screen's corner is added here, so the
    // button's position is absolute, taken from where the screen is at this moment.
    auto* button =
        new cWindowButton(static_cast<int>(screen.x) + ox, static_cast<int>(screen.y) + oy, width, height,
                          nullptr, nullptr, nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    button->SetTextFont(font, cWindowButton::kAllStates);
    button->callback = action;
    screen.AddButton(button);
    return button;
}

// The download link of the end-of-demo screen.
void AddLink(cWindowContainer& screen, const cTexRect& area, uint8_t font, uint32_t normal, uint32_t hover)
{
    // Only the normal and hover colours are set; the label is the localized demoEndLineLink text.
    cWindowButton* link =
        AddTextButton(screen, static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                      static_cast<int>(area.h), font, menuaction::OpenLink);
    link->SetTextW(g_localization->GetText("demoEndLineLink"));
    link->SetTextColor(normal, cWindowButton::Normal);
    link->SetTextColor(hover, cWindowButton::Hover);
}

std::unique_ptr<cSprite> MakeSprite(const char* texture, const cTexRect& source, float cx, float cy)
{
    // Fills the texture, size and atlas offsets from the source rectangle and places the sprite at
    // the given point; only then does it call CreateResources.
    auto sprite = std::make_unique<cSprite>();
    sprite->texture = Texture(texture);
    sprite->width = static_cast<int>(source.w);
    sprite->height = static_cast<int>(source.h);
    sprite->offsetU = source.x;
    sprite->offsetV = source.y;
    sprite->position = cVector2(cx, cy);
    sprite->CreateResources();
    return sprite;
}

std::unique_ptr<cWindowContainer> MakeScreen(const char* texture, int x, int y, const cTexRect& size)
{
    // The screen takes its size from the atlas rectangle and its corner from the arguments.
    return std::make_unique<cWindowContainer>(x, y, static_cast<int>(size.w), static_cast<int>(size.h),
                                              Texture(texture));
}

// The large message box with its OK button centred at the bottom.
std::unique_ptr<cWindowContainer> MakeBoxWithOk(int x, int y, cWindowButton::Callback action)
{
    // The OK button's left is half the box width minus half its own; a 580-wide box and a 100-wide
    // button would give 240.
    auto box = MakeScreen("messageBox2", x, y, atlas::messageBox2::box);
    const cTexRect& ok = atlas::buttons::okNormal;
    // Its OK is also its way back.
    box->escapeButton =
        AddImageButton(*box, static_cast<int>(atlas::messageBox2::box.w) / 2 - static_cast<int>(ok.w) / 2,
                       kBoxOkTop, {ok, atlas::buttons::okHover}, action);
    return box;
}

std::unique_ptr<cWindowMessageBox> MakeConfirmation(const char* message, cWindowButton::Callback action)
{
    // The box starts hidden; the message is used as the localization reference name, and the text
    // is set once here.
    auto box = std::make_unique<cWindowMessageBox>(true);
    box->flags = IWindowObject::Hidden;
    box->textStyle.colour = kBoxTextColour;
    box->SetTextW(g_localization->GetText(message));
    box->SetCallback(action);
    return box;
}
} // namespace

void cMenu::BuildSprites()
{
    // The mark sprites start at 0, 0 and are moved to each level as they are drawn.
    backgroundSprite = MakeSprite("menu", atlas::menu::background, kScreenCentreX, kScreenCentreY);
    finalLevelSprite = MakeSprite("finalLevel", atlas::finalLevel::picture, kScreenCentreX, 410.0f);
    newLevelMark = MakeSprite("buttons", atlas::buttons::newLevelMark, 0.0f, 0.0f);
    completedMark = MakeSprite("map", atlas::map::completedMark, 0.0f, 0.0f);
    perfectMark = MakeSprite("map", atlas::map::perfectMark, 0.0f, 0.0f);
    lockedLabel = MakeSprite("buttons", atlas::buttons::lockedLabel, 0.0f, 0.0f);
    // Slot 0 stays empty; digit n uses the atlas image digits[n - 1].
    for (size_t n = 1; n < digitSprites.size(); ++n)
    {
        digitSprites[n] = MakeSprite("buttons", atlas::buttons::digits[n - 1], 0.0f, 0.0f);
    }
}

void cMenu::BuildScreens()
{
    BuildMainMenu();
    BuildOptions();
    BuildHallOfFame();
    BuildProfiles();
    BuildMap();
    BuildNotice();
    BuildDifficulty();
    BuildFinalWin();
    BuildDemoEnd();
    BuildBoxes();
}

void cMenu::BuildMainMenu()
{
    using namespace atlas::buttons;
    auto& screen = screens[kMainMenuScreen];
    // The screen is created before its buttons, whose positions are offset from its corner.
    screen = MakeScreen("main_menu", kPanelX, kPanelY, atlas::mainMenu::screen);
    // New game and continue share the first row; ShowMainMenu shows one of them.
    newGameButton = AddImageButton(*screen, kMenuButtonX, kMenuButtonRows[0], {newGameNormal, newGameHover},
                                   menuaction::NewGame);
    continueButton = AddImageButton(*screen, kMenuButtonX, kMenuButtonRows[0],
                                    {continueGameNormal, continueGameHover}, menuaction::Continue);
    AddImageButton(*screen, kMenuButtonX, kMenuButtonRows[1], {optionsNormal, optionsHover},
                   menuaction::OpenOptions);
    AddImageButton(*screen, kMenuButtonX, kMenuButtonRows[2], {hallOfFameNormal, hallOfFameHover},
                   menuaction::OpenHallOfFame);
    AddImageButton(*screen, kMenuButtonX, kMenuButtonRows[3], {profilesNormal, profilesHover},
                   menuaction::OpenProfiles);
    AddImageButton(*screen, kMenuButtonX, kMenuButtonRows[4], {exitNormal, exitHover}, menuaction::Exit);
}

void cMenu::BuildOptions()
{
    using namespace atlas::buttons;
    auto& screen = screens[kOptionsScreen];
    screen = MakeScreen("options", kPanelX, kPanelY, atlas::options::screen);
    // The wide OK button is the screen's escape button and applies the options.
    screen->escapeButton =
        AddImageButton(*screen, 154, 308, {okWideNormal, okWideHover}, menuaction::ApplyOptions);
    AddImageButton(*screen, kVolumeDownX, kMusicRowY, {volumeDownNormal, volumeDownHover},
                   menuaction::MusicDown);
    AddImageButton(*screen, kVolumeUpX, kMusicRowY, {volumeUpNormal, volumeUpHover}, menuaction::MusicUp);
    AddImageButton(*screen, kVolumeDownX, kEffectsRowY, {volumeDownNormal, volumeDownHover},
                   menuaction::EffectsDown);
    AddImageButton(*screen, kVolumeUpX, kEffectsRowY, {volumeUpNormal, volumeUpHover}, menuaction::EffectsUp);
    fullScreenToggle = AddCheckBox(*screen, atlas::options::fullScreenToggle, menuaction::FullScreenToggle);
    // Both unit boxes share one action; unitButtons keeps them in order, metric first.
    unitButtons[0] = AddCheckBox(*screen, atlas::options::metricEntry, menuaction::UnitsChoice);
    unitButtons[1] = AddCheckBox(*screen, atlas::options::imperialEntry, menuaction::UnitsChoice);
}

void cMenu::BuildHallOfFame()
{
    using namespace atlas::buttons;
    auto& screen = screens[kHallOfFameScreen];
    screen = MakeScreen("hall_of_fame", kHallOfFameX, kHallOfFameY, atlas::hallOfFame::screen);
    screen->escapeButton =
        AddImageButton(*screen, 324, 395, {okWideNormal, okWideHover}, menuaction::BackFromHallOfFame);
    AddImageButton(*screen, 38, 47, {previousPageNormal, previousPageHover}, menuaction::PreviousPage);
    AddImageButton(*screen, 309, 47, {nextPageNormal, nextPageHover}, menuaction::NextPage);
    // release hands the sprite to the screen, and hallOfFamePlate keeps a pointer to it without
    // owning it.
    auto plate = MakeSprite("buttons", overallPlate, static_cast<float>(kHallOfFameX) + kPlateCentreX,
                            static_cast<float>(kHallOfFameY) + kPlateCentreY);
    hallOfFamePlate = plate.get();
    screen->AddSprite(plate.release());
}

void cMenu::BuildProfiles()
{
    using namespace atlas::buttons;
    auto& screen = screens[kProfilesScreen];
    screen = MakeScreen("profiles", kProfilesX, kPanelY, atlas::profiles::screen);
    screen->escapeButton = AddImageButton(*screen, 125, 343, {okNormal, okHover}, menuaction::ProfilesOk);
    AddImageButton(*screen, 51, 343, {deleteNormal, deleteHover}, menuaction::DeleteProfile);
    for (size_t i = 0; i < profileButtons.size(); ++i)
    {
        cWindowButton* entry =
            AddTextButton(*screen, kProfileEntryX, kProfileEntryY + kProfileEntryPitch * static_cast<int>(i),
                          kProfileEntryWidth, kProfileEntryHeight, 0, menuaction::SelectProfile);
        // Entries are toggle buttons with their own hover and Selected text colours; there are as
        // many as profileButtons holds.
        entry->toggle = true;
        entry->SetTextColor(kProfileHoverColour, cWindowButton::Hover);
        entry->SetTextColor(kProfileSelectedColour, cWindowButton::Selected);
        profileButtons[i] = entry;
    }
}

void cMenu::BuildMap()
{
    using namespace atlas::map;
    auto& mapScreen = screens[kMapScreen];
    // The map starts at 0, 0, so level buttons are placed straight at buttonPosition, which
    // RenderLevelMarks also uses for the marks.
    mapScreen = MakeScreen("map", 0, 0, atlas::map::screen);
    mapScreen->escapeButton =
        AddImageButton(*mapScreen, static_cast<int>(backButtonSlot.x), static_cast<int>(backButtonSlot.y),
                       {atlas::buttons::backNormal, atlas::buttons::backHover}, menuaction::BackToMainMenu);
    plat::cTexture* mapTexture = Texture("map");
    plat::cTexture* buttons = Texture("buttons");
    const cTexRect& frame = atlas::buttons::levelSelected;
    for (int i = 0; i < kLevelCount; ++i)
    {
        const int x = static_cast<int>(buttonPosition[i][0]);
        const int y = static_cast<int>(buttonPosition[i][1]);
        const int w = static_cast<int>(frame.w);
        const int h = static_cast<int>(frame.h);
        cWindowButton* button = nullptr;
        // Levels with a thumbnail use it for normal and hover, the frame from the buttons texture
        // for Selected, and the locked thumbnail for the last state.
        if (i < static_cast<int>(thumbnails.size()))
        {
            const cTexRect& thumb = thumbnails[static_cast<size_t>(i)];
            const cTexRect& locked = lockedThumbnails[static_cast<size_t>(i)];
            button = new cWindowButton(x, y, w, h, nullptr, mapTexture, mapTexture, buttons, thumb.x, thumb.y,
                                       thumb.x, thumb.y, frame.x, frame.y, locked.x, locked.y);
        }
        else
        {
            // The final airport has no thumbnail: only its highlight frame is ever drawn.
            button = new cWindowButton(x, y, w, h, nullptr, nullptr, nullptr, buttons, 0.0f, 0.0f, 0.0f, 0.0f,
                                       frame.x, frame.y, 0.0f, 0.0f);
        }
        button->toggle = true;
        button->hoverHighlight = false;
        button->callback = menuaction::Level;
        mapScreen->AddButton(button);
        // levelButtons is indexed by level, which RenderLevelMarks relies on to draw the final
        // level's button.
        levelButtons[static_cast<size_t>(i)] = button;
    }
}

void cMenu::BuildNotice()
{
    auto& screen = screens[kMenuTutorialScreen];
    // The tutorial screen has no texture or size of its own; its picture is a sprite added after
    // the OK button.
    screen = std::make_unique<cWindowContainer>();
    const cTexRect& ok = atlas::buttons::tutorialOkNormal;
    screen->escapeButton =
        AddImageButton(*screen, static_cast<int>(kNoticeCentreX) - static_cast<int>(ok.w) / 2,
                       static_cast<int>(kNoticeCentreY) + kNoticeOkBelowCentre,
                       {ok, atlas::buttons::tutorialOkHover}, menuaction::NoticeOk);
    screen->AddSprite(
        MakeSprite("tutorials", atlas::tutorials::levelNotice, kNoticeCentreX, kNoticeCentreY).release());
}

void cMenu::BuildDifficulty()
{
    using namespace atlas::difficulty;
    auto& difficultyScreen = screens[kDifficultyScreen];
    difficultyScreen = MakeScreen("difficulty", kPanelX, kPanelY, atlas::difficulty::screen);
    const sImages images[] = {{easyNormal, easyHover},
                              {normalNormal, normalHover},
                              {hardNormal, hardHover},
                              {impossibleNormal, impossibleHover}};
    for (size_t d = 0; d < difficultyButtons.size(); ++d)
    {
        difficultyButtons[d] = AddImageButton(*difficultyScreen, kMenuButtonX, kDifficultyRows[d], images[d],
                                              menuaction::Difficulty, "difficulty");
    }
}

void cMenu::BuildFinalWin()
{
    auto& screen = screens[kFinalWinScreen];
    screen = MakeScreen("final_win", 0, 0, atlas::finalWin::screen);
    const cTexRect& slot = atlas::finalWin::backButtonSlot;
    screen->escapeButton =
        AddImageButton(*screen, static_cast<int>(slot.x), static_cast<int>(slot.y),
                       {atlas::buttons::backNormal, atlas::buttons::backHover}, menuaction::BackToMainMenu);
}

void cMenu::BuildDemoEnd()
{
    auto& screen = screens[kDemoEndScreen];
    // With the picture, the screen covers the whole virtual screen and its link gets an inline
    // rectangle and font 4. Otherwise it is the large box with an OK button, and
    // RenderDemoEndTexts draws its lines.
    if (hasDemoEndPicture)
    {
        screen = std::make_unique<cWindowContainer>(0, 0, kVirtualWidth, kVirtualHeight, Texture("demoEnd"));
        AddLink(*screen, {"demoEnd.link", 662, 287, 620, 60}, 4, 0xFF54535Du, 0xFF011138u);
        return;
    }
    screen = MakeBoxWithOk(kDemoEndBoxX, kDemoEndBoxY, menuaction::DemoEndOk);
    AddLink(*screen, atlas::messageBox2::link, 1, 0xFFFF5400u, 0xFFFF0800u);
}

void cMenu::BuildBoxes()
{
    // English sentences serve as the localization reference names of the confirmation texts.
    deleteProfileBox =
        MakeConfirmation("Are you sure you want to delete that profile?", menuaction::DeleteConfirmation);
    exitBox = MakeConfirmation("Are you sure you want to exit?", menuaction::ExitConfirmation);
    BuildNoticeBox();
}

void cMenu::BuildNoticeBox()
{
    // The notice box starts hidden, so IsNoticeShown is false until ShowWaitingNotice has
    // something to show.
    noticeBox = MakeBoxWithOk(kNoticeBoxX, kNoticeBoxY, menuaction::NoticeBoxOk);
    noticeBox->flags = IWindowObject::Hidden;
}
