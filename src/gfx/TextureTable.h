/*
 * Describes texture layouts as compile-time data. Each texture's namespace builds a rects array of
 * cTexRect values with List, Grid, Join or small constexpr helpers such as LevelPlate, Digit and
 * Locked. kTextures then pairs each file name and pixel size with a span over that array, and
 * FindTexture looks a file up by exact name. Single rectangles stay reachable as namespace
 * constants, so code can use them without searching. Everything is constexpr and holds no run-time
 * state.
 */
#pragma once

// Every texture the game loads, its size, and every source rectangle the game code reads from it, each named
// after its use. The game draws and the generator paints from these rectangles, so a layout change is one
// edit here; the content tests check the table and the files. It needs nothing but the standard library.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace atlas
{

// One named rectangle in texture pixels: x and y give the top-left corner, w and h the size.
// Floats allow fractional pitches such as the level plates' 31.15. The use string is the file's
// stem, a dot and a name.
struct cTexRect
{
    const char* use = nullptr;
    float x = 0, y = 0, w = 0, h = 0;
};

// Ties a file to its expected pixel size and a view of its rectangles. The span refers to a
// namespace-level constexpr array, which lives for the whole program.
struct cTextureEntry
{
    const char* file;
    int width, height;
    std::span<const cTexRect> rects;
};

// Concatenates arrays into one whose size is the sum of theirs. The comma fold runs left to right,
// so parts keep their order. Each step copies one part at offset at, then sets at to the end of
// what was written; joining 15 level plates and 9 digits puts the first digit at index 15.
template <std::size_t... N> constexpr auto Join(const std::array<cTexRect, N>&... parts)
{
    std::array<cTexRect, (N + ...)> out{};
    std::size_t at = 0;
    ((at = static_cast<std::size_t>(std::copy(parts.begin(), parts.end(), out.begin() + at) - out.begin())),
     ...);
    return out;
}

// One entry per argument, in argument order; each argument must convert to cTexRect.
template <typename... R> constexpr std::array<cTexRect, sizeof...(R)> List(const R&... rects)
{
    return {rects...};
}

// A row-major grid of equal cells, named by the given names.
template <std::size_t N>
constexpr std::array<cTexRect, N> Grid(const std::array<const char*, N>& names, int columns, float w, float h)
{
    std::array<cTexRect, N> out{};
    for (std::size_t i = 0; i < N; ++i)
    {
        // Cell i sits at column i mod columns and row i div columns, so columns must be positive.
        // For the clouds (4 columns of 256), type5 lands at (256, 256).
        const std::size_t column = i % columns;
        const std::size_t row = i / columns;
        out[i] = {names[i], static_cast<float>(column) * w, static_cast<float>(row) * h, w, h};
    }
    return out;
}

// ---------------------------------------------------------------- airplane and map overlays
namespace cursor
{
inline constexpr cTexRect arrow{"cursor.arrow", 0, 0, 32, 32};
// The pixel inside the 32 x 32 arrow that marks the pointer position: 3 right of its top-left
// corner.
inline constexpr int hotX = 3, hotY = 0;
// Each namespace ends in a rects array that kTextures points at. A rectangle defined but left out
// of rects can still be used by name, but it is absent from the table entry.
inline constexpr auto rects = List(arrow);
} // namespace cursor

namespace icon
{
inline constexpr cTexRect image{"icon.image", 0, 0, 64, 64};
inline constexpr auto rects = List(image);
} // namespace icon

namespace plane
{
// The body is drawn at heading + 180 degrees: the picture points to -x.
inline constexpr cTexRect body{"plane.body", 0, 0, 64, 64};
inline constexpr auto rects = List(body);
} // namespace plane

namespace planeLight
{
// 4 x 4 cells of 64 fill the 256 x 256 texture exactly. The Grid call reuses columns, so the names
// and the grid shape stay tied.
inline constexpr int columns = 4, rows = 4;
// frameNN sits at column NN mod 4, row NN div 4, so frame06 is at (128, 64).
inline constexpr auto rects =
    Grid<16>({"planeLight.frame00", "planeLight.frame01", "planeLight.frame02", "planeLight.frame03",
              "planeLight.frame04", "planeLight.frame05", "planeLight.frame06", "planeLight.frame07",
              "planeLight.frame08", "planeLight.frame09", "planeLight.frame10", "planeLight.frame11",
              "planeLight.frame12", "planeLight.frame13", "planeLight.frame14", "planeLight.frame15"},
             columns, 64, 64);
} // namespace planeLight

namespace clouds
{
// Ten 256-pixel cells in 4 columns take 3 rows. The last row holds only type8 at (0, 512) and
// type9 at (256, 512), and the rest of that row in the 1024 x 768 texture is unnamed.
inline constexpr auto rects =
    Grid<10>({"clouds.type0", "clouds.type1", "clouds.type2", "clouds.type3", "clouds.type4", "clouds.type5",
              "clouds.type6", "clouds.type7", "clouds.type8", "clouds.type9"},
             4, 256, 256);
} // namespace clouds

namespace numberBck
{
inline constexpr cTexRect readoutPanel{"numberBck.readoutPanel", 0, 0, 46, 35};
// The two panels are stacked: the readout covers rows 0 to 34 and the call sign rows 44 to 63, the
// last row of the 64-high texture.
inline constexpr cTexRect callSignPanel{"numberBck.callSignPanel", 0, 44, 46, 20};
inline constexpr auto rects = List(readoutPanel, callSignPanel);
} // namespace numberBck

namespace landingArrow
{
// Drawn at the landing direction + 180 degrees: the picture points to -x.
inline constexpr cTexRect arrow{"landingArrow.arrow", 32, 0, 32, 32};
// The arrow rectangle takes only the right half of the 64 x 32 texture, x 32 to 63.
inline constexpr auto rects = List(arrow);
} // namespace landingArrow

namespace landingBubble
{
inline constexpr cTexRect bubble{"landingBubble.bubble", 0, 0, 86, 60};
// The text area keeps 4-pixel margins on both sides: 4 + 78 + 4 = 86, the bubble width.
inline constexpr cTexRect limitsText{"landingBubble.limitsText", 4, 5, 78, 24};
inline constexpr auto rects = List(bubble, limitsText);
} // namespace landingBubble

namespace zone
{
// Stretched along any screen edge by len / 206 and squeezed across it to 0.3: only the outer band shows.
inline constexpr cTexRect indicator{"zone.indicator", 0, 0, 206, 206};
inline constexpr auto rects = List(indicator);
} // namespace zone

namespace over
{
inline constexpr cTexRect marker{"over.marker", 0, 0, 80, 80};
inline constexpr auto rects = List(marker);
} // namespace over

namespace selection
{
inline constexpr cTexRect marker{"selection.marker", 0, 0, 80, 80};
inline constexpr auto rects = List(marker);
} // namespace selection

namespace arrow
{
// 60 units long at scale 1; the view stretches it to the speed's length.
inline constexpr cTexRect heading{"arrow.heading", 0, 0, 60, 28};
inline constexpr auto rects = List(heading);
} // namespace arrow

namespace arrow2
{
inline constexpr cTexRect target{"arrow2.target", 0, 0, 60, 28};
inline constexpr auto rects = List(target);
} // namespace arrow2

namespace altRuler
{
// Ruler rows 15 (altitude 2000) to 115 (altitude 0), 20 altitude units per row.
inline constexpr cTexRect ruler{"altRuler.ruler", 0, 10, 16, 108};
// At 20 altitude units per row, altitude a lies at row 115 - a / 20, so 1000 is row 65. The ruler
// rectangle, rows 10 to 117, holds rows 15 to 115. The 2-pixel mark takes rows 126 and 127, the
// last two rows of the 128-high texture.
inline constexpr cTexRect landingAltMark{"altRuler.landingAltMark", 0, 126, 16, 2};
inline constexpr auto rects = List(ruler, landingAltMark);
} // namespace altRuler

namespace altArrow
{
inline constexpr cTexRect marker{"altArrow.marker", 0, 0, 16, 16};
inline constexpr auto rects = List(marker);
} // namespace altArrow

namespace altArrow2
{
inline constexpr cTexRect marker{"altArrow2.marker", 0, 0, 16, 16};
inline constexpr auto rects = List(marker);
} // namespace altArrow2

namespace circle
{
// White: the view tints it red for warnings and green for touchdowns.
inline constexpr cTexRect ring{"circle.ring", 0, 0, 96, 96};
inline constexpr auto rects = List(ring);
} // namespace circle

namespace fuel
{
inline constexpr cTexRect icon{"fuel.icon", 0, 0, 32, 20};
inline constexpr auto rects = List(icon);
} // namespace fuel

namespace texts
{
inline constexpr cTexRect warningCaption{"texts.warningCaption", 0, 0, 256, 31};
// The captions are stacked 32 pixels apart and are 31 high, so one row separates them in the 256 x
// 64 texture.
inline constexpr cTexRect touchdownCaption{"texts.touchdownCaption", 0, 32, 256, 31};
inline constexpr auto rects = List(warningCaption, touchdownCaption);
} // namespace texts

// ---------------------------------------------------------------- HUD
namespace hud
{
// The panel covers x 0 to 864 of the 1024-wide texture. The button images and the wind arrow, at x
// 900 and beyond, lie to its right, outside it.
inline constexpr cTexRect panel{"hud.panel", 0, 0, 865, 128};
// The slot, counter and dial rectangles lie inside the panel. Since the panel starts at (0, 0),
// their x and y are also offsets from its corner.
inline constexpr cTexRect slowerButtonSlot{"hud.slowerButtonSlot", 91, 11, 15, 15};
inline constexpr cTexRect fasterButtonSlot{"hud.fasterButtonSlot", 165, 11, 15, 15};
inline constexpr cTexRect timeScaleCounter{"hud.timeScaleCounter", 123, 11, 26, 15};
inline constexpr cTexRect landedCounter{"hud.landedCounter", 360, 11, 44, 15};
inline constexpr cTexRect errorCounter{"hud.errorCounter", 530, 11, 44, 15};
inline constexpr cTexRect scoreCounter{"hud.scoreCounter", 665, 11, 64, 15};
inline constexpr cTexRect windCounter{"hud.windCounter", 797, 64, 28, 9};
inline constexpr cTexRect windDial{"hud.windDial", 777, 21, 64, 64};
// The 15 x 15 button images share one column at x 1003: faster normal at row 39, slower normal at
// 61, slower hover at 84 and faster hover at 106.
inline constexpr cTexRect slowerNormal{"hud.slowerNormal", 1003, 61, 15, 15};
inline constexpr cTexRect slowerHover{"hud.slowerHover", 1003, 84, 15, 15};
inline constexpr cTexRect fasterNormal{"hud.fasterNormal", 1003, 39, 15, 15};
inline constexpr cTexRect fasterHover{"hud.fasterHover", 1003, 106, 15, 15};
inline constexpr cTexRect windArrow{"hud.windArrow", 900, 20, 64, 64};
inline constexpr auto rects = List(panel, slowerButtonSlot, fasterButtonSlot, timeScaleCounter, landedCounter,
                                   errorCounter, scoreCounter, windCounter, windDial, slowerNormal,
                                   slowerHover, fasterNormal, fasterHover, windArrow);
// The lower outline of the panel that airplanes bounce off, in panel pixels (the panel sits at x = 501).
inline constexpr float outline[8][2] = {{6, 0},    {6, 38},    {747, 38},  {753, 75},
                                        {768, 98}, {801, 112}, {837, 106}, {865, 106}};
} // namespace hud

// ---------------------------------------------------------------- buttons atlas
namespace buttons
{
inline constexpr int levelPlateCount = 15;
constexpr cTexRect LevelPlate(const char* use, int level)
{
    // Plates step 31.15 pixels down from y 17. Level 14 starts at 17 + 436.1 = 453.1 and ends at
    // 483.1, so fractional coordinates reach the drawing code.
    return {use, 0, static_cast<float>(level) * 31.15f + 17, 165, 30};
}
inline constexpr std::array<cTexRect, levelPlateCount> levelPlates = {
    LevelPlate("buttons.levelPlate00", 0),  LevelPlate("buttons.levelPlate01", 1),
    LevelPlate("buttons.levelPlate02", 2),  LevelPlate("buttons.levelPlate03", 3),
    LevelPlate("buttons.levelPlate04", 4),  LevelPlate("buttons.levelPlate05", 5),
    LevelPlate("buttons.levelPlate06", 6),  LevelPlate("buttons.levelPlate07", 7),
    LevelPlate("buttons.levelPlate08", 8),  LevelPlate("buttons.levelPlate09", 9),
    LevelPlate("buttons.levelPlate10", 10), LevelPlate("buttons.levelPlate11", 11),
    LevelPlate("buttons.levelPlate12", 12), LevelPlate("buttons.levelPlate13", 13),
    LevelPlate("buttons.levelPlate14", 14)};
// overallPlate and hallOfFamePlate name the same rectangle, (0, 589, 165, 30), under two uses.
inline constexpr cTexRect overallPlate{"buttons.overallPlate", 0, 589, 165, 30};

constexpr cTexRect Digit(const char* use, int n)
{
    // Digits step 21.4 pixels right from 295: digit 1 starts at 316.4 and digit 9 at 487.6, ending
    // at 510.6 inside the 512-wide texture. The 23-pixel width overlaps each neighbour by 1.6.
    return {use, 295 + 21.4f * static_cast<float>(n), 542, 23, 26};
}
// Entry 0 is never drawn; digits 1 to 9 tell how many perfect levels a locked level still needs.
inline constexpr std::array<cTexRect, 9> digits = {
    Digit("buttons.digit1", 1), Digit("buttons.digit2", 2), Digit("buttons.digit3", 3),
    Digit("buttons.digit4", 4), Digit("buttons.digit5", 5), Digit("buttons.digit6", 6),
    Digit("buttons.digit7", 7), Digit("buttons.digit8", 8), Digit("buttons.digit9", 9)};

// Small buttons are 64 x 34, with each hover image 42 rows below its normal one: yes at x 192,
// rows 207 and 249.
inline constexpr cTexRect yesNormal{"buttons.yesNormal", 192, 207, 64, 34};
inline constexpr cTexRect yesHover{"buttons.yesHover", 192, 249, 64, 34};
inline constexpr cTexRect noNormal{"buttons.noNormal", 264, 207, 64, 34};
inline constexpr cTexRect noHover{"buttons.noHover", 264, 249, 64, 34};
inline constexpr cTexRect okNormal{"buttons.okNormal", 264, 291, 64, 34};
inline constexpr cTexRect okHover{"buttons.okHover", 264, 333, 64, 34};
inline constexpr cTexRect deleteNormal{"buttons.deleteNormal", 192, 291, 64, 34};
inline constexpr cTexRect deleteHover{"buttons.deleteHover", 192, 333, 64, 34};
// The wide OK pair differs: its hover at x 338 lies left of its normal at x 413, on the same row.
inline constexpr cTexRect okWideNormal{"buttons.okWideNormal", 413, 333, 64, 34};
inline constexpr cTexRect okWideHover{"buttons.okWideHover", 338, 333, 64, 34};
// The tutorial OK images are 62 wide. Hover starts at row 545, which is also the last row of
// normal (512 + 34 - 1).
inline constexpr cTexRect tutorialOkNormal{"buttons.tutorialOkNormal", 192, 512, 62, 34};
inline constexpr cTexRect tutorialOkHover{"buttons.tutorialOkHover", 192, 545, 62, 34};

// Wide buttons are 135 x 30, normal at x 174 and hover at x 321, one pair per row from y 374.
inline constexpr cTexRect resumeNormal{"buttons.resumeNormal", 174, 374, 135, 30};
inline constexpr cTexRect resumeHover{"buttons.resumeHover", 321, 374, 135, 30};
inline constexpr cTexRect menuNormal{"buttons.menuNormal", 174, 408, 135, 30};
inline constexpr cTexRect menuHover{"buttons.menuHover", 321, 408, 135, 30};
inline constexpr cTexRect restartNormal{"buttons.restartNormal", 174, 441, 135, 29};
inline constexpr cTexRect restartHover{"buttons.restartHover", 321, 441, 135, 29};
// The crash screen shows the left 101 pixels of the restart image, the error-points screen the right 101.
inline constexpr cTexRect restartLeftNormal{"buttons.restartLeftNormal", 174, 441, 101, 30};
inline constexpr cTexRect restartLeftHover{"buttons.restartLeftHover", 321, 441, 101, 30};
inline constexpr cTexRect restartRightNormal{"buttons.restartRightNormal", 208, 441, 101, 30};
// The right crop starts at 174 + 135 - 101 = 208, so it ends at 309, the full image's right edge.
// Likewise the right hover crop starts at 355 and ends at 456.
inline constexpr cTexRect restartRightHover{"buttons.restartRightHover", 355, 441, 101, 30};
inline constexpr cTexRect continueNormal{"buttons.continueNormal", 174, 474, 135, 30};
inline constexpr cTexRect continueHover{"buttons.continueHover", 321, 474, 135, 30};

// Main-menu buttons are 108 x 23, normal at x 168 and hover at x 284, on rows 27 pixels apart from
// y 61.
inline constexpr cTexRect newGameNormal{"buttons.newGameNormal", 168, 61, 108, 23};
inline constexpr cTexRect newGameHover{"buttons.newGameHover", 284, 61, 108, 23};
inline constexpr cTexRect optionsNormal{"buttons.optionsNormal", 168, 88, 108, 23};
inline constexpr cTexRect optionsHover{"buttons.optionsHover", 284, 88, 108, 23};
inline constexpr cTexRect hallOfFameNormal{"buttons.hallOfFameNormal", 168, 115, 108, 23};
inline constexpr cTexRect hallOfFameHover{"buttons.hallOfFameHover", 284, 115, 108, 23};
inline constexpr cTexRect profilesNormal{"buttons.profilesNormal", 168, 142, 108, 23};
inline constexpr cTexRect profilesHover{"buttons.profilesHover", 284, 142, 108, 23};
inline constexpr cTexRect exitNormal{"buttons.exitNormal", 168, 169, 108, 23};
inline constexpr cTexRect exitHover{"buttons.exitHover", 284, 169, 108, 23};
// continueGame stacks normal and hover in one column at x 399, 28 rows apart, unlike the
// side-by-side menu pairs above.
inline constexpr cTexRect continueGameNormal{"buttons.continueGameNormal", 399, 142, 108, 23};
inline constexpr cTexRect continueGameHover{"buttons.continueGameHover", 399, 170, 108, 23};

// Page arrows are 59 x 35: normal at x 170 and 232, hover at x 299 and 361, all on row 15.
inline constexpr cTexRect previousPageNormal{"buttons.previousPageNormal", 170, 15, 59, 35};
inline constexpr cTexRect previousPageHover{"buttons.previousPageHover", 299, 15, 59, 35};
inline constexpr cTexRect nextPageNormal{"buttons.nextPageNormal", 232, 15, 59, 35};
inline constexpr cTexRect nextPageHover{"buttons.nextPageHover", 361, 15, 59, 35};

// Volume and check boxes are 24 x 22. Volume hover lies 25 rows below normal, while the three
// check states sit side by side on row 107.
inline constexpr cTexRect volumeDownNormal{"buttons.volumeDownNormal", 438, 55, 24, 22};
inline constexpr cTexRect volumeDownHover{"buttons.volumeDownHover", 438, 80, 24, 22};
inline constexpr cTexRect volumeUpNormal{"buttons.volumeUpNormal", 462, 55, 24, 22};
inline constexpr cTexRect volumeUpHover{"buttons.volumeUpHover", 462, 80, 24, 22};
inline constexpr cTexRect checkNormal{"buttons.checkNormal", 438, 107, 24, 22};
inline constexpr cTexRect checkHover{"buttons.checkHover", 463, 107, 24, 22};
inline constexpr cTexRect checkSelected{"buttons.checkSelected", 488, 107, 24, 22};

inline constexpr cTexRect backNormal{"buttons.backNormal", 26, 495, 115, 34};
inline constexpr cTexRect backHover{"buttons.backHover", 26, 538, 115, 34};
// levelSelected has the 175 x 121 size of the map thumbnails.
inline constexpr cTexRect levelSelected{"buttons.levelSelected", 332, 204, 175, 121};
inline constexpr cTexRect newLevelMark{"buttons.newLevelMark", 421, 0, 90, 55};
inline constexpr cTexRect hallOfFamePlate{"buttons.hallOfFamePlate", 0, 589, 165, 30};
// The no-error marker is the badge at the start of the locked-level label, one pixel further in.
inline constexpr cTexRect lockedLabel{"buttons.lockedLabel", 310, 516, 130, 26};
inline constexpr cTexRect noErrorMarker{"buttons.noErrorMarker", 311, 516, 33, 26};

// Order: the 15 level plates at indices 0 to 14, the 9 digits at 15 to 23, then the 55 listed
// rectangles from overallPlate at 24; 79 in all.
inline constexpr auto rects = Join(
    levelPlates, digits,
    List(overallPlate, yesNormal, yesHover, noNormal, noHover, okNormal, okHover, deleteNormal, deleteHover,
         okWideNormal, okWideHover, tutorialOkNormal, tutorialOkHover, resumeNormal, resumeHover, menuNormal,
         menuHover, restartNormal, restartHover, restartLeftNormal, restartLeftHover, restartRightNormal,
         restartRightHover, continueNormal, continueHover, newGameNormal, newGameHover, optionsNormal,
         optionsHover, hallOfFameNormal, hallOfFameHover, profilesNormal, profilesHover, exitNormal,
         exitHover, continueGameNormal, continueGameHover, previousPageNormal, previousPageHover,
         nextPageNormal, nextPageHover, volumeDownNormal, volumeDownHover, volumeUpNormal, volumeUpHover,
         checkNormal, checkHover, checkSelected, backNormal, backHover, levelSelected, newLevelMark,
         hallOfFamePlate, lockedLabel, noErrorMarker));
} // namespace buttons

// ---------------------------------------------------------------- tutorial bubbles
namespace tutorials
{
// Only steps 0 to 4, 6, 8 and 10 are named. step1 reaches row 925 and levelNotice row 1019 of the
// 1024-high texture.
inline constexpr cTexRect step0{"tutorials.step0", 340, 460, 280, 116};
inline constexpr cTexRect step1{"tutorials.step1", 0, 660, 378, 266};
inline constexpr cTexRect step2{"tutorials.step2", 678, 240, 340, 286};
inline constexpr cTexRect step3{"tutorials.step3", 340, 260, 338, 186};
inline constexpr cTexRect step4{"tutorials.step4", 0, 240, 340, 406};
inline constexpr cTexRect step6{"tutorials.step6", 340, 0, 338, 222};
inline constexpr cTexRect step8{"tutorials.step8", 678, 0, 340, 222};
inline constexpr cTexRect step10{"tutorials.step10", 0, 0, 340, 222};
inline constexpr cTexRect levelNotice{"tutorials.levelNotice", 678, 710, 340, 310};
inline constexpr auto rects = List(step0, step1, step2, step3, step4, step6, step8, step10, levelNotice);
} // namespace tutorials

// ---------------------------------------------------------------- menu screens
namespace difficulty
{
// The screen image covers x 0 to 255 and rows 0 to 284; the buttons below it start at row 292.
inline constexpr cTexRect screen{"difficulty.screen", 0, 0, 256, 285};
// Normal buttons step 24 or 25 rows down from 292, and each hover image lies exactly 100 rows
// below its normal one.
inline constexpr cTexRect easyNormal{"difficulty.easyNormal", 66, 292, 107, 23};
inline constexpr cTexRect normalNormal{"difficulty.normalNormal", 66, 317, 107, 23};
inline constexpr cTexRect hardNormal{"difficulty.hardNormal", 66, 341, 107, 23};
inline constexpr cTexRect impossibleNormal{"difficulty.impossibleNormal", 66, 366, 107, 23};
inline constexpr cTexRect easyHover{"difficulty.easyHover", 66, 392, 107, 23};
inline constexpr cTexRect normalHover{"difficulty.normalHover", 66, 417, 107, 23};
inline constexpr cTexRect hardHover{"difficulty.hardHover", 66, 441, 107, 23};
inline constexpr cTexRect impossibleHover{"difficulty.impossibleHover", 66, 466, 107, 23};
inline constexpr auto rects = List(screen, easyNormal, normalNormal, hardNormal, impossibleNormal, easyHover,
                                   normalHover, hardHover, impossibleHover);
} // namespace difficulty

namespace finalLevel
{
inline constexpr cTexRect picture{"finalLevel.picture", 0, 0, 220, 202};
// The plate is 165 x 30, the size of the level plates in buttons.tga.
inline constexpr cTexRect plate{"finalLevel.plate", 0, 226, 165, 30};
inline constexpr auto rects = List(picture, plate);
} // namespace finalLevel

namespace map
{
// The screen covers x 0 to 1365 and rows 0 to 767, the virtual screen size. The counter and slot
// rectangles lie inside it, while marks and thumbnails lie right of x 1366 or below row 768.
inline constexpr cTexRect screen{"map.screen", 0, 0, 1366, 768};
inline constexpr cTexRect totalScoreCounter{"map.totalScoreCounter", 1123, 10, 90, 15};
inline constexpr cTexRect backButtonSlot{"map.backButtonSlot", 1232, 1, 115, 34};
// The two marks sit side by side: 1580 + 175 = 1755.
inline constexpr cTexRect completedMark{"map.completedMark", 1580, 51, 175, 121};
inline constexpr cTexRect perfectMark{"map.perfectMark", 1755, 51, 175, 121};
// buttonPosition has 16 entries, while thumbnails and lockedThumbnails have 15, so only levels 0
// to 14 index all three.
inline constexpr int levelCount = 16;
// Button position of each level on the map screen (level 15, the final airport, has no thumbnail).
inline constexpr float buttonPosition[levelCount][2] = {
    {885, 554}, {1085, 643}, {792, 426}, {1181, 440}, {40, 645},  {423, 495}, {514, 238},  {397, 367},
    {244, 229}, {332, 66},   {14, 245},  {139, 482},  {496, 645}, {639, 5},   {1055, 201}, {592, 369}};
inline constexpr std::array<cTexRect, 15> thumbnails = {{
    {"map.thumbnail00", 530, 778, 175, 121},
    {"map.thumbnail01", 4, 778, 175, 121},
    {"map.thumbnail02", 355, 778, 175, 121},
    {"map.thumbnail03", 180, 778, 175, 121},
    {"map.thumbnail04", 880, 778, 175, 121},
    {"map.thumbnail05", 1405, 778, 175, 121},
    {"map.thumbnail06", 1580, 294, 175, 121},
    {"map.thumbnail07", 1580, 536, 175, 121},
    {"map.thumbnail08", 1755, 778, 175, 121},
    {"map.thumbnail09", 1230, 778, 175, 121},
    {"map.thumbnail10", 1580, 778, 175, 121},
    {"map.thumbnail11", 1755, 536, 175, 121},
    {"map.thumbnail12", 1055, 778, 175, 121},
    {"map.thumbnail13", 1755, 294, 175, 121},
    {"map.thumbnail14", 705, 778, 175, 121},
}};
// The locked picture of each level lies 121 pixels below its thumbnail.
constexpr std::array<cTexRect, 15> Locked(const std::array<const char*, 15>& names)
{
    // Level 0's thumbnail at (530, 778) gives a locked picture at (530, 899) ending at row 1019;
    // level 6 moves from row 294 to 415.
    std::array<cTexRect, 15> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {names[i], thumbnails[i].x, thumbnails[i].y + 121, 175, 121};
    return out;
}
inline constexpr auto lockedThumbnails =
    Locked({"map.locked00", "map.locked01", "map.locked02", "map.locked03", "map.locked04", "map.locked05",
            "map.locked06", "map.locked07", "map.locked08", "map.locked09", "map.locked10", "map.locked11",
            "map.locked12", "map.locked13", "map.locked14"});
// 35 rectangles: the five listed, then thumbnails at indices 5 to 19 and locked pictures at 20 to
// 34.
inline constexpr auto rects =
    Join(List(screen, totalScoreCounter, backButtonSlot, completedMark, perfectMark), thumbnails,
         lockedThumbnails);
} // namespace map

namespace menu
{
inline constexpr cTexRect background{"menu.background", 0, 0, 1366, 768};
inline constexpr auto rects = List(background);
} // namespace menu

namespace velotarLogo
{
inline constexpr cTexRect logo{"velotar_logo.logo", 0, 0, 1366, 768};
inline constexpr auto rects = List(logo);
} // namespace velotarLogo

namespace finalWin
{
inline constexpr cTexRect screen{"final_win.screen", 0, 0, 1366, 768};
// The credits area lies inside the screen: 283 + 800 = 1083 across and 222 + 448 = 670 down.
inline constexpr cTexRect creditsArea{"final_win.creditsArea", 283, 222, 800, 448};
// Same rectangle as map.backButtonSlot, in a different file.
inline constexpr cTexRect backButtonSlot{"final_win.backButtonSlot", 1232, 1, 115, 34};
inline constexpr auto rects = List(screen, creditsArea, backButtonSlot);
} // namespace finalWin

namespace mainMenu
{
inline constexpr cTexRect screen{"main_menu.screen", 0, 0, 256, 316};
inline constexpr cTexRect greeting{"main_menu.greeting", 9, 54, 225, 24};
inline constexpr auto rects = List(screen, greeting);
} // namespace mainMenu

namespace options
{
inline constexpr cTexRect screen{"options.screen", 0, 0, 256, 350};
// The music and effects values are 58 rows apart. The toggle and unit entries match the 24 x 22
// check-box size in buttons.tga.
inline constexpr cTexRect musicValue{"options.musicValue", 85, 110, 82, 20};
inline constexpr cTexRect effectsValue{"options.effectsValue", 85, 168, 82, 20};
inline constexpr cTexRect fullScreenToggle{"options.fullScreenToggle", 109, 221, 24, 22};
inline constexpr cTexRect metricEntry{"options.metricEntry", 37, 282, 24, 22};
inline constexpr cTexRect imperialEntry{"options.imperialEntry", 184, 282, 24, 22};
inline constexpr auto rects =
    List(screen, musicValue, effectsValue, fullScreenToggle, metricEntry, imperialEntry);
} // namespace options

namespace hallOfFame
{
inline constexpr cTexRect screen{"hall_of_fame.screen", 0, 0, 410, 440};
inline constexpr cTexRect plate{"hall_of_fame.plate", 122, 48, 165, 30};
// Ten rows of names (x 30) and scores (x 222), 30 pixels apart from y 88.
inline constexpr cTexRect rows{"hall_of_fame.rows", 30, 88, 352, 283};
inline constexpr auto rects = List(screen, plate, rows);
} // namespace hallOfFame

namespace profiles
{
inline constexpr cTexRect screen{"profiles.screen", 0, 0, 256, 390};
// The entry list lies inside the 256 x 390 screen: x 50 to 190, rows 106 to 329.
inline constexpr cTexRect entries{"profiles.entries", 50, 106, 141, 224};
inline constexpr auto rects = List(screen, entries);
} // namespace profiles

namespace messageBox
{
inline constexpr cTexRect box{"messageBox.box", 0, 0, 425, 220};
// The text area keeps 26-pixel side margins: 26 + 373 + 26 = 425, the box width.
inline constexpr cTexRect text{"messageBox.text", 26, 99, 373, 54};
inline constexpr auto rects = List(box, text);
} // namespace messageBox

namespace messageBox2
{
inline constexpr cTexRect box{"messageBox2.box", 0, 0, 580, 256};
// The same 26-pixel left margin applies, and 26 + 512 = 538 leaves 42 on the right of the 580-wide
// box. The link line sits just under the text, on rows 165 to 179.
inline constexpr cTexRect text{"messageBox2.text", 26, 66, 512, 96};
inline constexpr cTexRect link{"messageBox2.link", 76, 165, 412, 15};
inline constexpr auto rects = List(box, text, link);
} // namespace messageBox2

// ---------------------------------------------------------------- in-game screens
namespace gamePaused
{
// The four in-game screens share the 256 x 316 size of the main menu, each in its own file.
inline constexpr cTexRect screen{"game_paused.screen", 0, 0, 256, 316};
inline constexpr auto rects = List(screen);
} // namespace gamePaused

namespace win
{
inline constexpr cTexRect screen{"win.screen", 0, 0, 256, 316};
inline constexpr auto rects = List(screen);
} // namespace win

namespace losePlaneCrash
{
inline constexpr cTexRect screen{"lose_planecrash.screen", 0, 0, 256, 316};
inline constexpr auto rects = List(screen);
} // namespace losePlaneCrash

namespace loseErrorPoints
{
inline constexpr cTexRect screen{"lose_errorPoints.screen", 0, 0, 256, 316};
inline constexpr auto rects = List(screen);
} // namespace loseErrorPoints

namespace scoreSummary
{
inline constexpr cTexRect screen{"score_summary.screen", 0, 0, 305, 440};
inline constexpr cTexRect levelPlate{"score_summary.levelPlate", 72, 50, 165, 30};
// Six result lines of eight 16-pixel cells from (92, 108), 50 pixels apart; the no-error marker beside
// line 1.
inline constexpr cTexRect lines{"score_summary.lines", 92, 108, 128, 263};
inline constexpr cTexRect noErrorMarker{"score_summary.noErrorMarker", 234, 151, 33, 26};
inline constexpr auto rects = List(screen, levelPlate, lines, noErrorMarker);
} // namespace scoreSummary

// ---------------------------------------------------------------- the whole table
inline constexpr cTextureEntry kTextures[] = {
    {"cursor.tga", 32, 32, cursor::rects},
    {"icon.tga", 64, 64, icon::rects},
    {"plane.tga", 64, 64, plane::rects},
    {"planeLight.tga", 256, 256, planeLight::rects},
    {"clouds.tga", 1024, 768, clouds::rects},
    {"numberBck.tga", 64, 64, numberBck::rects},
    {"landingArrow.tga", 64, 32, landingArrow::rects},
    {"landingBubble.tga", 86, 60, landingBubble::rects},
    {"zone.tga", 206, 206, zone::rects},
    {"over.tga", 80, 80, over::rects},
    {"selection.tga", 80, 80, selection::rects},
    {"arrow.tga", 60, 28, arrow::rects},
    {"arrow2.tga", 60, 28, arrow2::rects},
    {"altRuler.tga", 16, 128, altRuler::rects},
    {"altArrow.tga", 16, 16, altArrow::rects},
    {"altArrow2.tga", 16, 16, altArrow2::rects},
    {"circle.tga", 96, 96, circle::rects},
    {"fuel.tga", 32, 20, fuel::rects},
    {"texts.tga", 256, 64, texts::rects},
    {"hud.tga", 1024, 128, hud::rects},
    {"buttons.tga", 512, 640, buttons::rects},
    {"tutorials.tga", 1024, 1024, tutorials::rects},
    {"difficulty.tga", 256, 512, difficulty::rects},
    {"finalLevel.tga", 256, 256, finalLevel::rects},
    {"map.tga", 2048, 1024, map::rects},
    {"menu.tga", 1366, 768, menu::rects},
    {"velotar_logo.tga", 1366, 768, velotarLogo::rects},
    {"final_win.tga", 1366, 768, finalWin::rects},
    {"main_menu.tga", 256, 316, mainMenu::rects},
    {"options.tga", 256, 350, options::rects},
    {"hall_of_fame.tga", 410, 440, hallOfFame::rects},
    {"profiles.tga", 256, 390, profiles::rects},
    {"messageBox.tga", 425, 220, messageBox::rects},
    {"messageBox2.tga", 580, 256, messageBox2::rects},
    {"game_paused.tga", 256, 316, gamePaused::rects},
    {"win.tga", 256, 316, win::rects},
    {"lose_planecrash.tga", 256, 316, losePlaneCrash::rects},
    {"lose_errorPoints.tga", 256, 316, loseErrorPoints::rects},
    {"score_summary.tga", 305, 440, scoreSummary::rects},
};

// The entry of a file name, or null.
constexpr const cTextureEntry* FindTexture(const char* file)
{
    // Walks kTextures in order and returns the first entry whose file equals the argument. Being
    // constexpr, it can run at compile time on literal names.
    for (const cTextureEntry& texture : kTextures)
    {
        const char* a = texture.file;
        const char* b = file;
        while (*a != 0 && *a == *b)
        {
            ++a;
            ++b;
        }
        // The loop stops at the end of the table name or at the first difference, so equal
        // characters here mean both strings have ended. For example, "hud" stops at '.' against
        // its terminator, so it does not match "hud.tga".
        if (*a == *b)
            return &texture;
    }
    return nullptr;
}

} // namespace atlas
