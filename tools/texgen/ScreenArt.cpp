// Backgrounds of the menu screens, the in-game screens and the two message boxes. Buttons draw themselves on
// top (buttons atlas); the game writes its texts into the wells painted here.

#include "Generators.h"

#include <cmath>

namespace texgen
{
namespace
{

// The title size for every ribbon drawn by ScreenPanel; the hall of fame and results screens pass
// their own size of 15.
constexpr double kTitleSize = 16;

// Caption gives outlined light-blue labels set above wells, and Body gives outlined near-white
// running text; only the size differs between calls.
cTextStyle Caption(double size = 11)
{
    cTextStyle style;
    style.font.size = size;
    style.fill = Rgb(0xA9DBFF);
    style.outlineWidth = 2.5;
    return style;
}

cTextStyle Body(double size = 13)
{
    cTextStyle style;
    style.font.size = size;
    style.fill = Rgb(0xEAF6FF);
    style.outlineWidth = 2.5;
    return style;
}

// A screen-sized blue panel with its title ribbon; the texture is the screen's exact size.
void ScreenPanel(cairo_t* cr, const cTexRect& s, const std::string& title)
{
    // Both are placed relative to the screen rectangle. The panel is 4 pixels in from each side
    // and 2 from the top, leaving 6 at the bottom. The ribbon is 24 in from each side, 9 from the
    // top and 28 high.
    Panel(cr, s.x + 4, s.y + 2, s.w - 8, s.h - 8, cPanelStyle{});
    TitleBand(cr, s.x + 24, s.y + 9, s.w - 48, 28, title, kTitleSize);
}

void Well(cairo_t* cr, const cTexRect& r, double pad = 3)
{
    // The well is grown by pad on every side, so the game's text rectangle sits inside its sunken
    // rim; pad 3 turns a 100x20 rectangle into 106x26.
    Inset(cr, r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad, 6, 0.6);
}

void PaintMainMenu(cOutput& out)
{
    const cTexRect& s = mainMenu::screen;
    // The canvas is the screen rectangle's size, truncated to whole pixels; Write expects it to
    // match the table's size for the file.
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "MAIN MENU");
    // The greeting well uses a pad of 1 instead of the default 3, so it hugs the greeting
    // rectangle.
    Well(cr, mainMenu::greeting, 1);
    out.Write("main_menu.tga", c);
}

void PaintOptions(cOutput& out)
{
    const cTexRect& s = options::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "OPTIONS");
    // Labels are centred on the screen and set a fixed distance above the top of the rectangle
    // they name.
    Text(cr, "MUSIC", s.w / 2, options::musicValue.y - 12, Caption());
    Well(cr, options::musicValue);
    Text(cr, "SOUND EFFECTS", s.w / 2, options::effectsValue.y - 12, Caption());
    Well(cr, options::effectsValue);
    Text(cr, "FULL SCREEN", s.w / 2, options::fullScreenToggle.y - 11, Caption());
    Text(cr, "UNITS", s.w / 2, options::metricEntry.y - 14, Caption());
    cTextStyle unit = Body(12);
    // The unit labels sit outside their entries. The metric one is left-aligned 4 pixels right of
    // its entry, and the reused style is then right-aligned so the imperial one ends 4 pixels left
    // of its entry.
    unit.align = eAlign::Left;
    Text(cr, "km/h, m", options::metricEntry.x + options::metricEntry.w + 4, options::metricEntry.y + 11,
         unit);
    unit.align = eAlign::Right;
    Text(cr, "knots, ft", options::imperialEntry.x - 4, options::imperialEntry.y + 11, unit);
    out.Write("options.tga", c);
}

void PaintHallOfFame(cOutput& out)
{
    const cTexRect& s = hallOfFame::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    Panel(cr, s.x + 4, s.y + 2, s.w - 8, s.h - 8, cPanelStyle{});
    // The ribbon's position and size are fixed numbers here rather than derived from the screen as
    // in ScreenPanel.
    TitleBand(cr, 110, 8, 190, 26, "HALL OF FAME", 15);
    const cTexRect& rows = hallOfFame::rows;
    cTextStyle rank = Caption(10);
    rank.align = eAlign::Right;
    // Ten rows are placed 30 pixels apart from rows.y. Each band starts 7 above its row and is 27
    // high, leaving 3-pixel gaps, and the bands alternate dark and light.
    for (int r = 0; r < 10; ++r)
    {
        const double y = rows.y + 30 * r;
        RoundedRect(cr, 12, y - 7, s.w - 24, 27, 6);
        SetColor(cr, r % 2 == 0 ? Rgb(0x000000, 0.28) : Rgb(0xFFFFFF, 0.06));
        cairo_fill(cr);
        const cRgba medal[3] = {palette::kGold, Rgb(0xD8E2EA), Rgb(0xE09A5A)};
        // The first three ranks get a disc in one of the medal colours with the rank number
        // centred in ink. From rank 4 on, the number is right-aligned at x 26 in the caption
        // style.
        if (r < 3)
        {
            cairo_arc(cr, 19, y + 6.5, 6.5, 0, 2 * M_PI);
            SetColor(cr, medal[r]);
            cairo_fill_preserve(cr);
            Stroke(cr, palette::kInk, 1);
            // Drops any path left over before the rank number is drawn.
            cairo_new_path(cr);
            cTextStyle n = rank;
            n.fill = palette::kInk;
            n.outlineWidth = 0;
            n.align = eAlign::Centre;
            Text(cr, std::to_string(r + 1), 19, y + 6.5, n);
        }
        else
            Text(cr, std::to_string(r + 1), 26, y + 6.5, rank);
    }
    out.Write("hall_of_fame.tga", c);
}

void PaintProfiles(cOutput& out)
{
    const cTexRect& s = profiles::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "PROFILES");
    TextBlock(cr, "Who is flying today?", 20, 70, s.w - 40, 16, Body(13));
    const cTexRect& e = profiles::entries;
    // Six entry slots are placed 40 pixels apart from entries.y, each 4 pixels wider on both sides
    // than the entry and 28 high.
    for (int i = 0; i < 6; ++i)
        Inset(cr, e.x - 4, e.y + 40 * i - 2, e.w + 8, 28, 8, 0.5);
    out.Write("profiles.tga", c);
}

// Light boxes: the game writes their messages in dark blue.
void LightBox(cairo_t* cr, double w, double h, double headerHeight)
{
    cPanelStyle style;
    style.top = Rgb(0xFFFFFF);
    style.bottom = Rgb(0xC9E4F8);
    style.rim = WithAlpha(palette::kWhite, 0.9);
    style.radius = 18;
    Panel(cr, 4, 2, w - 8, h - 8, style);
    // Sky-blue header with an airplane crossing it.
    cairo_save(cr);
    RoundedRect(cr, 10, 8, w - 20, headerHeight, 12);
    // Keeping the rounded rectangle as the clip confines the gradient and the three translucent
    // circles to the header. The circles are centred 6 below the header's bottom, so only their
    // upper arcs show.
    cairo_clip_preserve(cr);
    FillVertical(cr, 8, 8 + headerHeight, Rgb(0x6CCBFF), Rgb(0x2A7FD0));
    cairo_new_path(cr);
    for (int i = 0; i < 3; ++i)
    {
        cairo_arc(cr, 60 + i * 150, 8 + headerHeight + 6, 30 + i * 6, 0, 2 * M_PI);
        SetColor(cr, WithAlpha(palette::kWhite, 0.18));
        cairo_fill(cr);
    }
    // Restoring lifts the clip before the header is outlined, so the whole stroke width shows
    // instead of only its inner half.
    cairo_restore(cr);
    RoundedRect(cr, 10, 8, w - 20, headerHeight, 12);
    Stroke(cr, Rgb(0x0B3A66, 0.8), 1.2);
    cairo_new_path(cr);
}

void PaintMessageBox(cOutput& out)
{
    const cTexRect& b = messageBox::box;
    cCanvas c(static_cast<int>(b.w), static_cast<int>(b.h));
    cairo_t* cr = c.Cr();
    // The 70-pixel header spans y 8 to 78. The title at y 43 sits inside it and is pushed 20
    // right, clear of the airliner at the centre minus 95.
    LightBox(cr, b.w, b.h, 70);
    cTextStyle title;
    title.font.size = 24;
    title.outlineWidth = 4;
    Text(cr, "AEROVINTA", b.w / 2 + 20, 43, title);
    cairo_save(cr);
    Airliner(cr, b.w / 2 - 95, 43, 40, palette::kWhite, palette::kOrange);
    cairo_restore(cr);
    const cTexRect& t = messageBox::text;
    // This backing lies behind the game's message text and is 4 pixels wider and 6 taller on each
    // side than the text rectangle.
    RoundedRect(cr, t.x - 4, t.y - 6, t.w + 8, t.h + 12, 10);
    SetColor(cr, Rgb(0xFFFFFF, 0.7));
    cairo_fill_preserve(cr);
    Stroke(cr, Rgb(0x7FB2DA, 0.8), 1);
    cairo_new_path(cr);
    out.Write("messageBox.tga", c);
}

void PaintMessageBox2(cOutput& out)
{
    const cTexRect& b = messageBox2::box;
    cCanvas c(static_cast<int>(b.w), static_cast<int>(b.h));
    cairo_t* cr = c.Cr();
    // The header here is only 46 high (y 8 to 54), so the title and the two airliners, 90 in from
    // each edge, share its centre line at y 31.
    LightBox(cr, b.w, b.h, 46);
    cTextStyle title;
    title.font.size = 20;
    title.outlineWidth = 3.5;
    Text(cr, "AEROVINTA", b.w / 2, 31, title);
    Airliner(cr, 90, 31, 34, palette::kWhite, palette::kOrange);
    Airliner(cr, b.w - 90, 31, 34, palette::kWhite, palette::kOrange);
    const cTexRect& l = messageBox2::link;
    // The link rectangle gets a pale orange highlight, 6 pixels wider and 4 taller on each side.
    RoundedRect(cr, l.x - 6, l.y - 4, l.w + 12, l.h + 8, 8);
    SetColor(cr, Rgb(0xFFE9C8, 0.9));
    cairo_fill_preserve(cr);
    Stroke(cr, Rgb(0xF5A04A, 0.9), 1);
    cairo_new_path(cr);
    out.Write("messageBox2.tga", c);
}

void KeyCap(cairo_t* cr, double x, double y, double w, const std::string& key)
{
    // The shadow is drawn first from the same rounded path as the key. Keys are 20 high, and the
    // label is centred at y + 10.
    DropShadow(
        cr, [&](cairo_t* c) { RoundedRect(c, x, y, w, 20, 4); }, 1, 0, 1.5, 0.5);
    RoundedRect(cr, x, y, w, 20, 4);
    FillVertical(cr, y, y + 20, Rgb(0xFFFFFF), Rgb(0xC5D6E6));
    Stroke(cr, palette::kInk, 1.2);
    cairo_new_path(cr);
    cTextStyle style;
    style.font.size = 11;
    style.fill = palette::kInk;
    style.outlineWidth = 0;
    Text(cr, key, x + w / 2, y + 10, style);
}

void PaintPaused(cOutput& out)
{
    const cTexRect& s = gamePaused::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "PAUSED");
    // This panel holds the key rows, from y 152 to 292, below the title area.
    Inset(cr, 18, 152, s.w - 36, 140, 10, 0.4);
    Text(cr, "KEYS", s.w / 2, 166, Caption());
    cTextStyle text = Body(12);
    text.align = eAlign::Left;
    // Key rows are 30 apart at y 182, 212 and 242. Each description is at key top plus 10, the
    // middle line of the 20-high caps.
    KeyCap(cr, 30, 182, 34, "Esc");
    Text(cr, "pause / resume", 74, 192, text);
    KeyCap(cr, 30, 212, 16, "1");
    KeyCap(cr, 48, 212, 16, "2");
    KeyCap(cr, 66, 212, 16, "3");
    Text(cr, "game speed", 92, 222, text);
    KeyCap(cr, 30, 242, 20, "+");
    KeyCap(cr, 52, 242, 20, "-");
    Text(cr, "faster / slower", 82, 252, text);
    TextBlock(cr, "(keypad)", 82, 268, 150, 14, Caption(10));
    out.Write("game_paused.tga", c);
}

void PaintWin(cOutput& out)
{
    const cTexRect& s = win::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "WELL DONE!");
    // Three stars over a landed airplane.
    for (int i = 0; i < 3; ++i)
    {
        // The middle star is larger (radius 26) and higher (y 80) than the outer two (radius 20, y
        // 92), which sit at x 78 and 178; the inner radius is 0.45 of the outer.
        const double x = 78 + i * 50, y = i == 1 ? 80 : 92, r = i == 1 ? 26 : 20;
        auto star = [&](cairo_t* k) { StarPath(k, x, y, r, r * 0.45, 5); };
        DropShadow(cr, star, 2, 0, 2, 0.5);
        star(cr);
        // The gradient spans the star's full height, from y - r to y + r.
        FillVertical(cr, y - r, y + r, Rgb(0xFFF3A6), Rgb(0xF5A300));
        Stroke(cr, Rgb(0x6B3B00), 1.5);
        cairo_new_path(cr);
    }
    // A 26-high runway strip at y 150, with eight centre dashes 23 apart at y 162; the airliner is
    // drawn on top of it at y 163.
    RoundedRect(cr, 30, 150, s.w - 60, 26, 3);
    SetColor(cr, Rgb(0x3A4350));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i)
        cairo_rectangle(cr, 40 + i * 23, 162, 12, 2);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
    Airliner(cr, s.w / 2, 163, 70, palette::kWhite, palette::kBlue);
    TextBlock(cr, "All airplanes are down safely. Great controlling!", 24, 208, s.w - 48, 17, Body(13));
    out.Write("win.tga", c);
}

void Explosion(cairo_t* cr, double cx, double cy, double r)
{
    // An 11-point outer burst with a radial fill and a dark outline, then a smaller 9-point core
    // at 0.55 of the radius filled pale on top.
    StarPath(cr, cx, cy, r, r * 0.55, 11, 0.2);
    FillRadial(cr, cx, cy, r, Rgb(0xFFF3A6), Rgb(0xE5391F));
    Stroke(cr, Rgb(0x4A0A00), 1.5);
    cairo_new_path(cr);
    StarPath(cr, cx, cy, r * 0.55, r * 0.3, 9, 0.5);
    SetColor(cr, Rgb(0xFFFBE0));
    cairo_fill(cr);
}

void PaintCrash(cOutput& out)
{
    const cTexRect& s = losePlaneCrash::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "CRASH!");
    TextBlock(cr, "Two airplanes collided, or an airplane ran out of fuel.", 22, 62, s.w - 44, 17, Body(13));
    Explosion(cr, 62, 180, 40);
    cTextStyle tip = Caption(11);
    TextBlock(cr, "Keep airplanes apart, and land the ones low on fuel first.", 24, 240, s.w - 48, 15, tip);
    out.Write("lose_planecrash.tga", c);
}

void PaintErrorPoints(cOutput& out)
{
    const cTexRect& s = loseErrorPoints::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    ScreenPanel(cr, s, "TOO MANY ERRORS");
    TextBlock(cr, "The error points reached the limit of this airport.", 22, 62, s.w - 44, 17, Body(13));
    TextBlock(cr, "Near misses, runway crossings and bumping into the map edge all cost points.", 24, 130,
              s.w - 48, 15, Caption(11));
    // The warning triangle is 68 wide and 60 high around (196, 262). The "!" sits 6 below that
    // point to look centred in the wider lower part.
    const double cx = 196, cy = 262;
    auto triangle = [&](cairo_t* k)
    {
        cairo_move_to(k, cx - 34, cy + 28);
        cairo_line_to(k, cx, cy - 32);
        cairo_line_to(k, cx + 34, cy + 28);
        cairo_close_path(k);
    };
    DropShadow(cr, triangle, 3, 0, 2, 0.5);
    triangle(cr);
    FillVertical(cr, cy - 32, cy + 28, palette::kOrangeLight, palette::kOrange);
    Stroke(cr, palette::kInk, 2.5);
    cairo_new_path(cr);
    cTextStyle bang;
    bang.font.size = 34;
    bang.fill = palette::kInk;
    bang.outlineWidth = 0;
    Text(cr, "!", cx, cy + 6, bang);
    out.Write("lose_errorPoints.tga", c);
}

void PaintScoreSummary(cOutput& out)
{
    const cTexRect& s = scoreSummary::screen;
    cCanvas c(static_cast<int>(s.w), static_cast<int>(s.h));
    cairo_t* cr = c.Cr();
    Panel(cr, s.x + 4, s.y + 2, s.w - 8, s.h - 8, cPanelStyle{});
    TitleBand(cr, 70, 9, s.w - 140, 26, "RESULTS", 15);
    const char* labels[6] = {"LANDINGS",    "ERROR PENALTY", "FUEL BONUS",
                             "LEVEL BONUS", "RUNWAY BONUS",  "TOTAL SCORE"};
    const cTexRect& lines = scoreSummary::lines;
    // Six result lines are placed 50 apart from lines.y, each label 13 above its well. The last
    // one, the total, gets a larger orange-light label and a darker well (0.8 against 0.6).
    for (int k = 0; k < 6; ++k)
    {
        const double y = lines.y + 50 * k;
        const bool total = k == 5;
        cTextStyle label = Caption(total ? 12 : 11);
        if (total)
            label.fill = palette::kOrangeLight;
        Text(cr, labels[k], s.w / 2, y - 13, label);
        Inset(cr, lines.x - 8, y - 5, lines.w + 14, 23, 7, total ? 0.8 : 0.6);
    }
    out.Write("score_summary.tga", c);
}

} // namespace

// Each painter builds and writes its own canvas, and they share nothing but out, so the order only
// sets the order of the written files.
void PaintScreenArt(cOutput& out)
{
    PaintMainMenu(out);
    PaintOptions(out);
    PaintHallOfFame(out);
    PaintProfiles(out);
    PaintMessageBox(out);
    PaintMessageBox2(out);
    PaintPaused(out);
    PaintWin(out);
    PaintCrash(out);
    PaintErrorPoints(out);
    PaintScoreSummary(out);
}

} // namespace texgen
