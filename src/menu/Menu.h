#pragma once

#include "core/Application.h"
#include "data/ProfileStore.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class cSprite;
class cWindowButton;
class cWindowContainer;
class cWindowMessageBox;
struct Profile;
struct sSaveNotice;

// The menu mode: the intro logos, nine full-screen menu screens (one shown at a time) and two confirmation
// boxes, the texts drawn over them, profile-name typing, and the hand-over to the game when a level starts.
// Screens are built once here; the button actions switch them through the Show... operations.
class cMenu : public IMenuMode
{
public:
    enum eScreen : int
    {
        kMainMenuScreen = 0,
        kOptionsScreen = 1,
        kHallOfFameScreen = 2,
        kProfilesScreen = 3,
        kMapScreen = 4,
        kMenuTutorialScreen = 5,
        kDifficultyScreen = 6,
        kFinalWinScreen = 7,
        kDemoEndScreen = 8,
        kScreenCount = 9,
    };
    static constexpr int kMaxProfiles = static_cast<int>(kMaxProfileCount);
    static constexpr uint8_t kNoLevel = 255;
    static constexpr size_t kMaxNameLength = 11;
    // Hall-of-fame page → level index; 16 is the overall ranking of the profiles.
    static constexpr int kPageCount = 17;
    static constexpr uint8_t kOverallRanking = 16;
    static constexpr std::array<uint8_t, kPageCount> kPageLevels = {16, 5,  8,  14, 6, 13, 9, 4, 12,
                                                                    7,  11, 10, 1,  0, 3,  2, 15};
    // intro states
    static constexpr uint8_t kIntroNotRun = 0;
    static constexpr uint8_t kLogoHeld = 1;
    static constexpr uint8_t kIntroOver = 2;

    cMenu();
    ~cMenu() override;
    cMenu(const cMenu&) = delete;
    cMenu& operator=(const cMenu&) = delete;

    void Update() override;
    void Render() override;
    void HandleInput() override;
    void OnChar(char c) override;
    // The menu's sprites are restored by the sprite registry, its window objects live in managed memory.
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    // Screen operations: each Show... hides every screen, then shows its own.
    void ShowMainMenu() override;
    void ShowOptions();
    void ShowHallOfFame();
    void ShowProfiles();
    void RefreshProfileList();
    void ShowMap() override;
    void ShowDifficulty();
    void ShowFinalWin() override;
    void CheckDemoEnd() override;
    // The exit confirmation's yes: the end-of-demo picture first when it ships, else fade out and quit.
    void ExitOrDemoEnd();
    // Blocking: fades a full-screen logo in, holds it (a typed key ends the hold) and fades it out.
    void ShowLogo(const char* name, float fadeSeconds, float holdSeconds);

    // What the buttons do beyond switching screens (their callbacks call these).
    void SelectProfile(cWindowButton* clicked);
    void CreateProfile(cWindowButton* entry);
    void ClickLevel(cWindowButton* clicked);
    void TurnPage(int step);
    void LeaveDemoEnd();

    // A message for the player in a box over the menu, with the name or words it is about below it.
    struct sNotice
    {
        std::u16string text;
        std::u16string highlight;

        bool operator==(const sNotice&) const = default;
    };
    // At most this many notices wait; one equal to a waiting notice is not queued again.
    static constexpr size_t kMaxWaitingNotices = 8;
    void AddNotice(const std::u16string& text, const std::u16string& highlight) override;
    bool IsNoticeShown() const;
    // Hides the notice box; the next waiting notice, if any, follows at the next update.
    void CloseNotice();
    // The notice the menu shows for what happened to the save file.
    static sNotice DescribeSaveNotice(const sSaveNotice& notice);

    bool IsVisible(int screen) const;
    // The confirmation boxes in the order they take input: a shown box answers the mouse and Escape first.
    auto Boxes() const { return std::array{deleteProfileBox.get(), exitBox.get()}; }
    cWindowContainer& Screen(int screen) const { return *screens[static_cast<size_t>(screen)]; }
    // The entry of profileButtons that creates a profile (the one after the last profile).
    cWindowButton* CreateEntry() const;

    // Shown on the map: the total score with a blank before every group of three digits ("1 234 567").
    static std::string GroupDigits(uint64_t value);
    // Alpha of the new-level mark over its two-second cycle: in within 0.5 s, held, out over the second half.
    static float NewLevelMarkAlpha(float mapTimer);
    // The digit a locked level shows (perfect levels still missing), 0 for none.
    static int LockedDigit(int level, uint8_t perfectCount);
    // Profile indexes by best-score total, highest first; equal totals keep their order.
    static std::vector<size_t> OverallRanking(const std::vector<Profile>& profiles);

    std::array<std::unique_ptr<cWindowContainer>, kScreenCount> screens;
    std::unique_ptr<cWindowMessageBox> deleteProfileBox;
    std::unique_ptr<cWindowMessageBox> exitBox;
    // Over everything else while it is shown; it alone takes the input then.
    std::unique_ptr<cWindowContainer> noticeBox;
    std::deque<sNotice> waitingNotices;
    sNotice shownNotice;
    // Owned by their screens.
    std::array<cWindowButton*, kMaxProfiles> profileButtons{};
    cWindowButton* fullScreenToggle = nullptr;
    std::array<cWindowButton*, 2> unitButtons{};
    std::array<cWindowButton*, kLevelCount> levelButtons{};
    std::array<cWindowButton*, 4> difficultyButtons{};
    cWindowButton* newGameButton = nullptr;
    cWindowButton* continueButton = nullptr;
    cSprite* hallOfFamePlate = nullptr;
    // At most kMaxNameLength characters.
    std::string newProfileName;
    bool nameEntryActive = false;
    uint8_t hallOfFamePage = 0;
    uint8_t selectedLevel = kNoLevel;
    int selectedLevelPlanes = 0;
    std::unique_ptr<cSprite> logoSprite;
    std::unique_ptr<cSprite> backgroundSprite;
    std::unique_ptr<cSprite> finalLevelSprite;
    std::unique_ptr<cSprite> newLevelMark;
    std::unique_ptr<cSprite> completedMark;
    std::unique_ptr<cSprite> perfectMark;
    std::unique_ptr<cSprite> lockedLabel;
    // Entry n shows the digit n; entry 0 stays empty.
    std::array<std::unique_ptr<cSprite>, 10> digitSprites;
    float caretTimer = 0.0f;
    float mapTimer = 0.0f;
    float creditsScroll = 0.0f;
    uint8_t introState = kIntroNotRun;
    uint8_t perfectCount = 0;
    bool hasDemoEndPicture = false;
    bool quitAfterDemoEnd = false;

private:
    // Construction (MenuScreens.cpp).
    void BuildSprites();
    void BuildScreens();
    void BuildMainMenu();
    void BuildOptions();
    void BuildHallOfFame();
    void BuildProfiles();
    void BuildMap();
    void BuildNotice();
    void BuildDifficulty();
    void BuildFinalWin();
    void BuildDemoEnd();
    void BuildBoxes();
    void BuildNoticeBox();

    void HideAll();
    void HandleEscape();
    void RunIntro();
    void UpdateCaret(float dt);
    // Notices (MenuNotices.cpp): the store's are gathered, the first waiting one is shown when none is.
    void ShowWaitingNotice();
    void HandleNoticeInput();

    // Drawing (MenuRender.cpp).
    void RenderTexts();
    void RenderGreeting() const;
    void RenderVolumes() const;
    void RenderHallOfFame() const;
    void RenderMap();
    void RenderLevelMarks(int level, float px, float py);
    void RenderCredits() const;
    void RenderDemoEndTexts() const;
    void RenderNotice() const;
};

// The menu mode, created at start-up.
extern cMenu* g_menu;
