// Drawing of the menu: the screens, then the texts and marks of the visible one, then the boxes.
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "game/model/Progression.h"
#include "gfx/FixedPitchText.h"
#include "gfx/FontManager.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureTable.h"
#include "math/Geometry.h"
#include "math/VirtualScreen.h"
#include "menu/Menu.h"
#include "platform/TextFormat.h"
#include "ui/WindowButton.h"
#include "ui/WindowContainer.h"
#include "ui/WindowMessageBox.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{
constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGreetingColour = 0xFFFFA200u;
constexpr uint32_t kTableColour = 0xFFF0FF00u;
constexpr uint32_t kDemoEndColour = 0xFF003263u;
// The name or words a notice is about, in the pale orange panel below its text.
constexpr uint32_t kNoticeHighlightColour = 0xFF8A3300u;
// Hall of fame rows start kTableTop below the screen's top and step by kTableRowPitch, so row 3
// sits at Top + 88 + 90 = Top + 178.
constexpr int kTableRows = 10;
constexpr int kTableTop = 88;
constexpr int kTableRowPitch = 30;
constexpr int kNameColumn = 30;
constexpr int kScoreColumn = 222;
constexpr int kLastDigitColumn = 366;
// The credits have kCreditsLines lines kCreditsPitch apart; each fades over kCreditsFade pixels at
// either edge of the credits area.
constexpr int kCreditsLines = 14;
constexpr int kCreditsPitch = 45;
constexpr float kCreditsFade = 20.0f;
// The locked levels that show how many perfect levels they still need, and that number with none yet.
constexpr int kLockedCountLevels = 4;
// Indexed by level; LockedDigit subtracts the profile's perfect count from these.
constexpr int kPerfectNeeded[kLockedCountLevels] = {5, 3, 9, 7};

// A format with one number into a string; the buffer is far wider than any number the game prints.
template <typename Number> std::string Format(const char* format, Number value)
{
    // snprintf cuts any longer text to 63 characters and always ends it with a terminator.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::u16string Widen(const std::string& text)
{
    // Widens char by char with no UTF-8 decoding, unlike the Utf8ToWide used for notices; the
    // greeting uses it for the profile name.
    return std::u16string(text.begin(), text.end());
}

// Screen positions are floats; this and Top cut them to whole pixels for the text calls.
int Left(const cWindowContainer& screen)
{
    return static_cast<int>(screen.x);
}

int Top(const cWindowContainer& screen)
{
    return static_cast<int>(screen.y);
}

// The mark sprites are shared by all levels, so each draw first moves the sprite to where it is
// wanted.
void DrawMark(cSprite& sprite, float x, float y)
{
    sprite.position = cVector2(x, y);
    cRenderer::GetInstance()->DrawSprite(&sprite);
}
} // namespace

// Puts a space before each digit that starts a run of a multiple of three digits to the end.
// 1234567 has seven digits, so spaces go before index 1 (six left) and index 4 (three left),
// giving 1 234 567. Values below 1000 come back unchanged.
std::string cMenu::GroupDigits(uint64_t value)
{
    const std::string digits = std::to_string(value);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i)
    {
        if (i != 0 && (digits.size() - i) % 3 == 0)
        {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return grouped;
}

// Alpha rises at twice the timer's rate to 1 at 0.5, is clamped to 1 until 1.0, then falls to 0 at
// 2.0. For example, 0.25 and 1.5 both give 0.5, and timers past 2 give 0.
float cMenu::NewLevelMarkAlpha(float timer)
{
    const float alpha = timer < 1.0f ? 2.0f * timer : 2.0f - timer;
    return Clamp(alpha, 0.0f, 1.0f);
}

// Only levels 0 to kLockedCountLevels - 1 can show a count. The difference is taken in uint8_t, so
// having more perfect levels than needed wraps to a large value. That value, like 0 or anything
// above 9, yields 0, meaning no digit. For example, level 2 needs 9, so with 2 perfect levels the
// digit is 7.
int cMenu::LockedDigit(int level, uint8_t perfect)
{
    if (level < 0 || level >= kLockedCountLevels)
    {
        return 0;
    }
    const uint8_t missing = static_cast<uint8_t>(kPerfectNeeded[level] - perfect);
    return missing >= 1 && missing <= 9 ? missing : 0;
}

// Selection sort by descending bestScoreSum: each row takes the first untaken profile with the
// highest total. Totals {50, 80, 50} give {1, 0, 2}, and an empty list gives an empty order. The
// cost grows with the square of the profile count.
std::vector<size_t> cMenu::OverallRanking(const std::vector<Profile>& profiles)
{
    std::vector<size_t> order;
    std::vector<bool> taken(profiles.size(), false);
    for (size_t row = 0; row < profiles.size(); ++row)
    {
        size_t best = profiles.size();
        for (size_t i = 0; i < profiles.size(); ++i)
        {
            // Only a strictly higher total replaces the candidate, so equal totals keep their order.
            if (!taken[i] &&
                (best == profiles.size() || profiles[i].bestScoreSum > profiles[best].bestScoreSum))
            {
                best = i;
            }
        }
        taken[best] = true;
        order.push_back(best);
    }
    return order;
}

void cMenu::Render()
{
    cRenderer* renderer = cRenderer::GetInstance();
    // While the logo sprite exists, it is the only thing drawn.
    if (logoSprite)
    {
        renderer->DrawSprite(logoSprite.get());
        return;
    }
    renderer->DrawSprite(backgroundSprite.get());
    // Screens draw in index order up to kFinalWinScreen, skipping the tutorial screen. That
    // screen, the demo end screen and the boxes are drawn after the menu texts, so they cover
    // them.
    for (int screen = 0; screen <= kFinalWinScreen; ++screen)
    {
        if (screen != kMenuTutorialScreen)
        {
            Screen(screen).Render();
        }
    }
    RenderTexts();
    Screen(kMenuTutorialScreen).Render();
    Screen(kDemoEndScreen).Render();
    // Without the picture, the demo end screen is the large box, and its lines are drawn here.
    if (IsVisible(kDemoEndScreen) && !hasDemoEndPicture)
    {
        RenderDemoEndTexts();
    }
    deleteProfileBox->Render();
    exitBox->Render();
    // The notice text goes after its box so that it lands on the box's picture.
    if (IsNoticeShown())
    {
        noticeBox->Render();
        RenderNotice();
    }
}

// Only the first of these screens found visible gets its texts.
void cMenu::RenderTexts()
{
    if (IsVisible(kMainMenuScreen))
    {
        RenderGreeting();
    }
    else if (IsVisible(kOptionsScreen))
    {
        RenderVolumes();
    }
    else if (IsVisible(kHallOfFameScreen))
    {
        RenderHallOfFame();
    }
    else if (IsVisible(kMapScreen))
    {
        RenderMap();
    }
    else if (IsVisible(kFinalWinScreen))
    {
        RenderCredits();
    }
}

void cMenu::RenderGreeting() const
{
    const Profile* profile = g_profileStore.CurrentProfile();
    // Without a current profile, the greeting is the welcome text followed by a space and nothing
    // else.
    const std::string name = profile != nullptr ? NameOf(profile->name) : std::string();
    const std::u16string text = std::u16string(g_localization->GetText("Welcome")) + u" " + Widen(name);
    const cWindowContainer& screen = Screen(kMainMenuScreen);
    const atlas::cTexRect& area = atlas::mainMenu::greeting;
    DrawTextW(text.c_str(), 0, kCentred, kGreetingColour, Left(screen) + static_cast<int>(area.x),
              Top(screen) + static_cast<int>(area.y), static_cast<int>(area.w), static_cast<int>(area.h),
              false);
}

void cMenu::RenderVolumes() const
{
    const cWindowContainer& screen = Screen(kOptionsScreen);
    const auto draw = [&](int setting, const atlas::cTexRect& area)
    {
        // %% prints a literal percent sign, so a setting of 70 shows as 70 %.
        DrawTextA(Format("%d %%", setting).c_str(), 0, kCentred, kWhite,
                  Left(screen) + static_cast<int>(area.x), Top(screen) + static_cast<int>(area.y),
                  static_cast<int>(area.w), static_cast<int>(area.h), false);
    };
    draw(g_profileStore.musicVolumeSetting, atlas::options::musicValue);
    draw(g_profileStore.effectsVolumeSetting, atlas::options::effectsValue);
}

void cMenu::RenderHallOfFame() const
{
    const cWindowContainer& screen = Screen(kHallOfFameScreen);
    const int names = Left(screen) + kNameColumn;
    const int scores = Left(screen) + kScoreColumn;
    const auto rowY = [&](size_t row)
    { return Top(screen) + kTableTop + kTableRowPitch * static_cast<int>(row); };
    // kPageLevels maps the page to a level; values at or above kOverallRanking show the profile
    // totals instead of one level's table.
    const uint8_t level = kPageLevels[hallOfFamePage];
    if (level >= kOverallRanking)
    {
        const auto& profiles = g_profileStore.Profiles();
        const std::vector<size_t> order = OverallRanking(profiles);
        // The page has room for ten rows; a save file may hold more profiles than the screen can create.
        for (size_t row = 0; row < order.size() && row < kTableRows; ++row)
        {
            const Profile& profile = profiles[order[row]];
            DrawFixedPitchText(NameOf(profile.name).c_str(), names, rowY(row), kTableColour);
            DrawFixedPitchText(
                Format("%10llu", static_cast<unsigned long long>(profile.bestScoreSum)).c_str(), scores,
                rowY(row), kTableColour);
        }
        return;
    }
    // Rows with a score of 0 count as empty and show the fixed placeholder name with a single 0 at
    // kLastDigitColumn.
    const auto& entries = g_profileStore.hallOfFame[level];
    for (size_t row = 0; row < entries.size(); ++row)
    {
        if (entries[row].score != 0)
        {
            DrawFixedPitchText(NameOf(entries[row].name).c_str(), names, rowY(row), kTableColour);
            DrawFixedPitchText(Format("%10u", entries[row].score).c_str(), scores, rowY(row), kTableColour);
        }
        else
        {
            DrawFixedPitchText("Anonymus", names, rowY(row), kTableColour);
            DrawFixedPitchText("0", Left(screen) + kLastDigitColumn, rowY(row), kTableColour);
        }
    }
}

void cMenu::RenderMap()
{
    for (int i = 0; i < kLevelCount; ++i)
    {
        RenderLevelMarks(i, atlas::map::buttonPosition[i][0], atlas::map::buttonPosition[i][1]);
    }
    const Profile* profile = g_profileStore.CurrentProfile();
    const atlas::cTexRect& area = atlas::map::totalScoreCounter;
    DrawTextA(GroupDigits(profile != nullptr ? profile->bestScoreSum : 0).c_str(), 0, kCentred, kWhite,
              static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
              static_cast<int>(area.h), false);
}

// The final level's picture is drawn whenever that level is available, on top of the cases below.
// The selected level shows its best score and plane count and nothing else. An available level
// shows the blinking new mark until it is opened, then the completed mark plus the perfect mark. A
// locked level gets a count digit and label when LockedDigit gives one.
void cMenu::RenderLevelMarks(int level, float px, float py)
{
    cRenderer* renderer = cRenderer::GetInstance();
    const uint8_t index = static_cast<uint8_t>(level);
    const Profile* profile = g_profileStore.CurrentProfile();
    if (index == progression::kFinalLevel && progression::IsLevelAvailable(profile, index))
    {
        // Depth testing is off only while the final level picture and its button draw, and is
        // turned back on right after.
        renderer->SetDepthTest(false);
        renderer->DrawSprite(finalLevelSprite.get());
        levelButtons[index]->Render();
        renderer->SetDepthTest(true);
    }
    if (index == selectedLevel)
    {
        const uint32_t best = profile != nullptr ? profile->bestScore[index] : 0;
        // The texts sit 28 pixels right of the button's position, the score 32 and the plane count
        // 70 below it.
        const int x = static_cast<int>(px) + 28;
        DrawFixedPitchText(Format("%8u", best).c_str(), x, static_cast<int>(py) + 32, kTableColour);
        DrawFixedPitchText(Format("   %02d", selectedLevelPlanes).c_str(), x, static_cast<int>(py) + 70,
                           kTableColour);
        return;
    }
    // One bit per level index in the profile's opened, completed and perfect masks.
    const uint32_t bit = 1u << index;
    if (progression::IsLevelAvailable(profile, index))
    {
        // Without a profile, every available level counts as unopened.
        if (profile == nullptr || (profile->levelsOpened & bit) == 0)
        {
            newLevelMark->SetColor(1.0f, 1.0f, 1.0f, NewLevelMarkAlpha(mapTimer));
            DrawMark(*newLevelMark, px + 87.0f, py + 60.0f);
        }
        else if ((profile->levelsCompleted & bit) != 0)
        {
            DrawMark(*completedMark, px + 88.0f, py + 61.0f);
            if ((profile->levelsPerfect & bit) != 0)
            {
                DrawMark(*perfectMark, px + 87.0f, py + 61.0f);
            }
        }
        return;
    }
    // digitSprites[0] is never built; a 0 from LockedDigit means no digit, so that slot is never
    // read.
    const int digit = LockedDigit(level, perfectCount);
    if (digit != 0)
    {
        DrawMark(*digitSprites[static_cast<size_t>(digit)], px + 30.0f, py + 30.0f);
        DrawMark(*lockedLabel, px + 97.0f, py + 30.0f);
    }
}

// Line n sits at the rounded scroll value plus kCreditsPitch times n. Lines not strictly inside
// the area are skipped. Near an edge, the alpha is the distance to that edge over kCreditsFade:
// with the top at 100, a line at y = 110 gets alpha 0.5. The alpha goes into the colour's top
// byte.
void cMenu::RenderCredits() const
{
    const int top = static_cast<int>(atlas::finalWin::creditsArea.y);
    const int bottom = top + static_cast<int>(atlas::finalWin::creditsArea.h);
    const int first = static_cast<int>(std::lround(creditsScroll));
    for (int n = 0; n < kCreditsLines; ++n)
    {
        const int y = first + kCreditsPitch * n;
        if (y <= top || y >= bottom)
        {
            continue;
        }
        float alpha = 1.0f;
        if (y < top + kCreditsFade)
        {
            alpha = static_cast<float>(y - top) / kCreditsFade;
        }
        else if (y > bottom - kCreditsFade)
        {
            alpha = static_cast<float>(bottom - y) / kCreditsFade;
        }
        alpha = Clamp(alpha, 0.0f, 1.0f);
        const uint32_t colour = (static_cast<uint32_t>(alpha * 255.0f) << 24) | 0xFFFFFFu;
        const std::string key = Format("creditsLine%d", n);
        DrawTextW(g_localization->GetText(key), 3, kCentred, colour, static_cast<int>(kScreenCentreX), y, 0,
                  0, false);
    }
}

// The first line is drawn in font 1 at the text area's top. The other three follow in font 0 from
// 96 pixels below the screen's top, with an empty line before the last one.
void cMenu::RenderDemoEndTexts() const
{
    const cWindowContainer& screen = Screen(kDemoEndScreen);
    const atlas::cTexRect& area = atlas::messageBox2::text;
    const int x = Left(screen) + static_cast<int>(area.x);
    const int w = static_cast<int>(area.w);
    const int h = static_cast<int>(area.h);
    DrawTextW(g_localization->GetText("demoEndLine0"), 1, DT_CENTER | DT_WORDBREAK, kDemoEndColour, x,
              Top(screen) + static_cast<int>(area.y), w, h, false);
    const std::u16string lines = std::u16string(g_localization->GetText("demoEndLine1")) + u"\n" +
                                 g_localization->GetText("demoEndLine2") + u"\n\n" +
                                 g_localization->GetText("demoEndLine3");
    DrawTextW(lines.c_str(), 0, DT_CENTER | DT_WORDBREAK, kDemoEndColour, x, Top(screen) + 96, w, h, false);
}

// The text wraps inside the box's text area, while the highlight stays on one line in the link
// panel's area.
void cMenu::RenderNotice() const
{
    const atlas::cTexRect& area = atlas::messageBox2::text;
    const atlas::cTexRect& panel = atlas::messageBox2::link;
    DrawTextW(shownNotice.text.c_str(), 0, DT_CENTER | DT_VCENTER | DT_WORDBREAK, kDemoEndColour,
              Left(*noticeBox) + static_cast<int>(area.x), Top(*noticeBox) + static_cast<int>(area.y),
              static_cast<int>(area.w), static_cast<int>(area.h), false);
    DrawTextW(shownNotice.highlight.c_str(), 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
              kNoticeHighlightColour, Left(*noticeBox) + static_cast<int>(panel.x),
              Top(*noticeBox) + static_cast<int>(panel.y), static_cast<int>(panel.w),
              static_cast<int>(panel.h), false);
}
