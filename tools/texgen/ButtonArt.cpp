// The buttons atlas: every picture button of the menus and in-game screens in its normal and hover look,
// the level name plates, the map's marks and digits, and the difficulty screen with its own buttons.

#include "Airports.h"
#include "Generators.h"

#include <cctype>
#include <cmath>

namespace texgen
{
namespace
{

// Returns an upper-cased copy byte by byte; the cast to unsigned char keeps bytes above 127 within
// the range std::toupper accepts.
std::string Upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Forwards a rectangle's four fields to ButtonFace; the default size of 13 is the label's font
// size, which the main-menu buttons below rely on.
void Face(cairo_t* cr, const cTexRect& r, eLook look, const std::string& label, double size = 13)
{
    ButtonFace(cr, r.x, r.y, r.w, r.h, look, label, size);
}

// Paints the same label into two atlas cells, normal look first and hover second, at one font size
// so the text keeps its size when the game swaps cells.
void FacePair(cairo_t* cr, const cTexRect& normal, const cTexRect& hover, const std::string& label,
              double size = 13)
{
    Face(cr, normal, eLook::Normal, label, size);
    Face(cr, hover, eLook::Hover, label, size);
}

// A plate with a name; one transparent row above and below, since plates are sampled at fractional rows.
void Plate(cairo_t* cr, const cTexRect& r, const std::string& name)
{
    // The clip keeps the band's 2-pixel border stroke and any text overhang inside this cell so it
    // cannot bleed into a neighbouring plate; cairo_restore lifts the clip again. The band is
    // inset 2 pixels at the sides and 1.5 at top and bottom, so a 30-row plate gets a 27-row band.
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    TitleBand(cr, r.x + 2, r.y + 1.5, r.w - 4, r.h - 3, Upper(name), 15);
    cairo_restore(cr);
}

// Centres the numeral in its cell in gold with a 3.5-pixel outline; digit n goes into digits[n -
// 1].
void Digit(cairo_t* cr, const cTexRect& r, int n)
{
    cTextStyle style;
    style.font.size = 22;
    style.fill = palette::kGold;
    style.outlineWidth = 3.5;
    Text(cr, std::to_string(n), r.x + r.w / 2, r.y + r.h / 2, style);
}

// Builds a filled triangle whose tip points right for direction 1 and left for -1. With size 14
// and direction 1 the tip is at cx + 7 and the base at cx - 5.6, spanning cy - 8.4 to cy + 8.4.
// The final cairo_new_path drops the preserved path so the next drawing starts clean.
void ArrowGlyph(cairo_t* cr, double cx, double cy, double size, int direction)
{
    cairo_move_to(cr, cx + direction * size * 0.5, cy);
    cairo_line_to(cr, cx - direction * size * 0.4, cy - size * 0.6);
    cairo_line_to(cr, cx - direction * size * 0.4, cy + size * 0.6);
    cairo_close_path(cr);
    SetColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::kInk, 1.2);
    cairo_new_path(cr);
}

void PageButtons(cairo_t* cr)
{
    // Each entry holds a reference to an atlas rectangle plus the look and arrow direction, so one
    // loop paints all four page cells.
    const struct
    {
        const cTexRect& rect;
        eLook look;
        int direction;
    } pages[] = {{buttons::previousPageNormal, eLook::Normal, -1},
                 {buttons::previousPageHover, eLook::Hover, -1},
                 {buttons::nextPageNormal, eLook::Normal, 1},
                 {buttons::nextPageHover, eLook::Hover, 1}};
    for (const auto& p : pages)
    {
        // An empty label makes ButtonFace skip its text, leaving a bare face; the arrow sits one
        // pixel above centre, where ButtonFace centres a label (y + (h - 2) / 2).
        Face(cr, p.rect, p.look, "");
        ArrowGlyph(cr, p.rect.x + p.rect.w / 2, p.rect.y + p.rect.h / 2 - 1, 14, p.direction);
    }
}

// Round minus and plus buttons for the volumes.
void VolumeButton(cairo_t* cr, const cTexRect& r, bool plus, eLook look)
{
    Face(cr, r, look, "");
    // The bar is 10 pixels long and raised by one pixel like a label. Stroking the same path first
    // in 4.5-wide ink and then in 2.4-wide white gives a white bar with a dark outline; the plus
    // adds a second sub-path so both bars share that outline.
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2 - 1;
    cairo_move_to(cr, cx - 5, cy);
    cairo_line_to(cr, cx + 5, cy);
    if (plus)
    {
        cairo_move_to(cr, cx, cy - 5);
        cairo_line_to(cr, cx, cy + 5);
    }
    Stroke(cr, palette::kInk, 4.5);
    Stroke(cr, palette::kWhite, 2.4);
    cairo_new_path(cr);
}

void CheckBox(cairo_t* cr, const cTexRect& r, eLook look)
{
    // The box is a fixed 20-pixel square two pixels from the left and one from the top, whatever
    // the cell's size. Only the hover look gets the warm gradient and brown edge; normal and
    // selected share the blue box, and selected adds the green tick.
    const double x = r.x + 2, y = r.y + 1, s = 20;
    DropShadow(
        cr, [&](cairo_t* c) { RoundedRect(c, x, y, s, s, 5); }, 2, 0, 1, 0.4);
    RoundedRect(cr, x, y, s, s, 5);
    const bool hover = look == eLook::Hover;
    FillVertical(cr, y, y + s, hover ? Rgb(0xFFF1D0) : Rgb(0xF4FAFF), hover ? Rgb(0xFFC46B) : Rgb(0xB9D9F2));
    Stroke(cr, hover ? Rgb(0x6B2E00) : palette::kInk, 1.6);
    cairo_new_path(cr);
    if (look == eLook::Selected)
    {
        cairo_move_to(cr, x + 4.5, y + 10.5);
        cairo_line_to(cr, x + 8.5, y + 15);
        cairo_line_to(cr, x + 16, y + 5);
        Stroke(cr, Rgb(0x0F3D14), 5);
        Stroke(cr, palette::kGreen, 3);
        cairo_new_path(cr);
    }
}

void BackButton(cairo_t* cr, const cTexRect& r, eLook look)
{
    // The arrow is centred 22 pixels from the left edge and the word 68 pixels in, both one pixel
    // above centre to match ButtonFace's label line.
    Face(cr, r, look, "");
    ArrowGlyph(cr, r.x + 22, r.y + r.h / 2 - 1, 12, -1);
    cTextStyle style;
    style.font.size = 15;
    style.outline = look == eLook::Hover ? Rgb(0x6B2E00) : palette::kInk;
    Text(cr, "Back", r.x + 68, r.y + r.h / 2 - 1, style);
}

// Shown instead of the thumbnail of the chosen level: the game writes the best score and the number of
// airplanes into the two wells; a second click starts the level.
void LevelSelectedCard(cairo_t* cr)
{
    // A shadow of 0 makes Panel skip its blurred shadow, so nothing spills outside this cell; the
    // panel is inset one pixel so its 3-pixel border stays inside too. The two wells are painted
    // empty.
    const cTexRect& r = buttons::levelSelected;
    const double x = r.x, y = r.y;
    cPanelStyle style;
    style.top = Rgb(0x1E5A9C, 0.95);
    style.bottom = Rgb(0x0A2548, 0.95);
    style.border = palette::kOrange;
    style.borderWidth = 3;
    style.radius = 12;
    style.shadow = 0;
    Panel(cr, x + 1, y + 1, r.w - 2, r.h - 2, style);
    cTextStyle caption;
    caption.font.size = 10;
    caption.fill = Rgb(0xA9DBFF);
    caption.outlineWidth = 2;
    Text(cr, "BEST SCORE", x + r.w / 2, y + 18, caption);
    Inset(cr, x + 22, y + 27, 134, 23, 6, 0.7);
    Text(cr, "AIRPLANES TO LAND", x + r.w / 2, y + 60, caption);
    Inset(cr, x + 70, y + 66, 44, 21, 6, 0.7);
    cTextStyle hint;
    hint.font.size = 11;
    hint.fill = palette::kOrangeLight;
    hint.outlineWidth = 2.5;
    Text(cr, "Click again to fly!", x + r.w / 2, y + 102, hint);
}

void NewLevelMark(cairo_t* cr)
{
    const cTexRect& r = buttons::newLevelMark;
    // The 14-point burst, outer radius 26 and inner 20, is stretched 1.55 times sideways, about 80
    // by 52 pixels. The shadow and path are built under a temporary translate and scale.
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.55, 1.0);
    auto burst = [](cairo_t* c) { StarPath(c, 0, 0, 26, 20, 14); };
    DropShadow(cr, burst, 2, 0, 1, 0.5);
    burst(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.55, 1.0);
    burst(cr);
    cairo_restore(cr);
    // Cairo keeps the path in device space, so filling and stroking after cairo_restore uses the
    // unscaled matrix: the 1.5-pixel stroke stays even all round instead of being widened 1.55
    // times at the sides, and the gradient runs from the cell's top to its bottom.
    FillVertical(cr, r.y, r.y + r.h, Rgb(0xFFF07A), palette::kOrange);
    Stroke(cr, Rgb(0x6B2E00), 1.5);
    cairo_new_path(cr);
    cTextStyle style;
    style.font.size = 18;
    style.outline = Rgb(0x7A2A00);
    style.outlineWidth = 3.5;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Rotates the text about the burst's centre by -0.12 radians, a slight upward tilt.
    cairo_rotate(cr, -0.12);
    Text(cr, "NEW!", 0, 0, style);
    cairo_restore(cr);
}

// A star badge followed by the words; its first 33 pixels double as the score summary's no-error marker.
void LockedLabel(cairo_t* cr)
{
    const cTexRect& r = buttons::lockedLabel;
    const cTexRect& badge = buttons::noErrorMarker;
    // The badge, radius 12, is centred in the no-error marker's rectangle. The two lines start two
    // pixels past that rectangle's right edge, left-aligned, with their cap heights centred on
    // rows 8 and 19 of the label.
    StarBadge(cr, badge.x + badge.w / 2 - 0.5, badge.y + badge.h / 2, 12);
    cTextStyle style;
    style.font.size = 10;
    style.outlineWidth = 2.5;
    style.align = eAlign::Left;
    const double textX = badge.x + badge.w + 2;
    Text(cr, "PERFECT LEVELS", textX, r.y + 8, style);
    Text(cr, "TO UNLOCK", textX, r.y + 19, style);
}

void PaintButtons(cOutput& out)
{
    // The canvas takes its size from the texture table entry of the same name, and every cell
    // below is painted into this one cairo context before a single write.
    const cTextureEntry& texture = TextureEntry("buttons.tga");
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    // kAirportNames is indexed by plate, so it must hold at least levelPlateCount names.
    for (int level = 0; level < buttons::levelPlateCount; ++level)
        Plate(cr, buttons::levelPlates[level], kAirportNames[level]);
    Plate(cr, buttons::overallPlate, "Overall ranking");
    for (int n = 1; n <= 9; ++n)
        Digit(cr, buttons::digits[n - 1], n);

    FacePair(cr, buttons::yesNormal, buttons::yesHover, "Yes", 15);
    FacePair(cr, buttons::noNormal, buttons::noHover, "No", 15);
    FacePair(cr, buttons::okNormal, buttons::okHover, "OK", 15);
    FacePair(cr, buttons::okWideNormal, buttons::okWideHover, "OK", 15);
    FacePair(cr, buttons::deleteNormal, buttons::deleteHover, "Delete", 13);
    // The two tutorial OK images share a row; each keeps to its own 33.
    ButtonFace(cr, buttons::tutorialOkNormal.x, buttons::tutorialOkNormal.y, buttons::tutorialOkNormal.w, 33,
               eLook::Normal, "OK", 15);
    // Both tutorial OK faces use a fixed height of 33 instead of their rectangles' heights; the
    // hover face starts one row below its rectangle's y.
    ButtonFace(cr, buttons::tutorialOkHover.x, buttons::tutorialOkHover.y + 1, buttons::tutorialOkHover.w, 33,
               eLook::Hover, "OK", 15);

    FacePair(cr, buttons::resumeNormal, buttons::resumeHover, "Resume", 14);
    FacePair(cr, buttons::menuNormal, buttons::menuHover, "Main menu", 14);
    FacePair(cr, buttons::continueNormal, buttons::continueHover, "Continue", 14);
    // Restart sits in the 67 pixels that both its left and right cut-outs show.
    const double restartLeft = buttons::restartRightNormal.x - buttons::restartNormal.x;
    // For example, if the right cut-out starts 40 pixels into the normal cell and the left cut-out
    // is 107 wide, the face starts 40 pixels in and is 67 wide. Normal and hover use the same
    // offset and width so the two looks line up.
    const double restartWidth = buttons::restartLeftNormal.w - restartLeft;
    ButtonFace(cr, buttons::restartNormal.x + restartLeft, buttons::restartNormal.y, restartWidth, 29,
               eLook::Normal, "Restart", 13);
    ButtonFace(cr, buttons::restartHover.x + restartLeft, buttons::restartHover.y, restartWidth, 29,
               eLook::Hover, "Restart", 13);

    FacePair(cr, buttons::newGameNormal, buttons::newGameHover, "New game");
    FacePair(cr, buttons::continueGameNormal, buttons::continueGameHover, "Continue");
    FacePair(cr, buttons::optionsNormal, buttons::optionsHover, "Options");
    FacePair(cr, buttons::hallOfFameNormal, buttons::hallOfFameHover, "Hall of fame");
    FacePair(cr, buttons::profilesNormal, buttons::profilesHover, "Profiles");
    FacePair(cr, buttons::exitNormal, buttons::exitHover, "Exit");

    // The small controls each draw their own glyph over a bare or custom face.
    PageButtons(cr);
    VolumeButton(cr, buttons::volumeDownNormal, false, eLook::Normal);
    VolumeButton(cr, buttons::volumeDownHover, false, eLook::Hover);
    VolumeButton(cr, buttons::volumeUpNormal, true, eLook::Normal);
    VolumeButton(cr, buttons::volumeUpHover, true, eLook::Hover);
    CheckBox(cr, buttons::checkNormal, eLook::Normal);
    CheckBox(cr, buttons::checkHover, eLook::Hover);
    CheckBox(cr, buttons::checkSelected, eLook::Selected);
    BackButton(cr, buttons::backNormal, eLook::Normal);
    BackButton(cr, buttons::backHover, eLook::Hover);

    LevelSelectedCard(cr);
    NewLevelMark(cr);
    LockedLabel(cr);
    out.Write("buttons.tga", c);
}

// A coloured light, green to red, tells the four levels of difficulty apart at a glance.
void DifficultyButton(cairo_t* cr, const cTexRect& r, eLook look, const std::string& label, int level)
{
    // The label is centred eight pixels right of the middle to leave room for the light, a
    // 4.5-radius disc 12 pixels from the left edge. Its gradient starts 40 percent of the way
    // toward white and ends at the full colour; level must be 0 to 3, indexing the four colours.
    Face(cr, r, look, "");
    cTextStyle style;
    style.font.size = 13;
    style.outline = look == eLook::Hover ? Rgb(0x6B2E00) : palette::kInk;
    style.outlineWidth = 2.6;
    Text(cr, label, r.x + r.w / 2 + 8, r.y + r.h / 2 - 1, style);
    const cRgba colours[4] = {palette::kGreen, palette::kGold, palette::kOrange, palette::kRed};
    cairo_arc(cr, r.x + 12, r.y + r.h / 2 - 1, 4.5, 0, 2 * M_PI);
    FillVertical(cr, r.y + 5, r.y + r.h - 5, Mix(colours[level], palette::kWhite, 0.4), colours[level]);
    Stroke(cr, palette::kInk, 1.2);
    cairo_new_path(cr);
}

void PaintDifficulty(cOutput& out)
{
    // A separate texture with its own canvas. The panel uses the default style, inset 4 pixels at
    // the sides, 2 at the top and 6 at the bottom, and the subtitle wraps to the screen width less
    // 20 pixels a side.
    const cTextureEntry& texture = TextureEntry("difficulty.tga");
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    const cTexRect& s = difficulty::screen;
    Panel(cr, s.x + 4, s.y + 2, s.w - 8, s.h - 8, cPanelStyle{});
    TitleBand(cr, 24, 10, s.w - 48, 30, "DIFFICULTY", 16);
    cTextStyle sub;
    sub.font.size = 13;
    sub.fill = Rgb(0xD6EEFF);
    sub.outlineWidth = 2.5;
    TextBlock(cr, "How busy is your sky?", 20, 70, s.w - 40, 16, sub);
    const char* labels[4] = {"Easy", "Normal", "Hard", "Impossible"};
    const cTexRect* normal[4] = {&difficulty::easyNormal, &difficulty::normalNormal, &difficulty::hardNormal,
                                 &difficulty::impossibleNormal};
    const cTexRect* hover[4] = {&difficulty::easyHover, &difficulty::normalHover, &difficulty::hardHover,
                                &difficulty::impossibleHover};
    // Index d ties each label to its two rectangles and picks the light, so Easy gets green and
    // Impossible red.
    for (int d = 0; d < 4; ++d)
    {
        DifficultyButton(cr, *normal[d], eLook::Normal, labels[d], d);
        DifficultyButton(cr, *hover[d], eLook::Hover, labels[d], d);
    }
    out.Write("difficulty.tga", c);
}

} // namespace

// Paints and writes the two textures in turn; each owns its canvas, which is freed when its
// painter returns.
void PaintButtonArt(cOutput& out)
{
    PaintButtons(out);
    PaintDifficulty(out);
}

} // namespace texgen
