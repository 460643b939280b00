// Tutorial bubbles: each explains one thing and points at it; the game places an OK button inside each, so
// the text stays clear of that spot.

#include "Generators.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace texgen
{
namespace
{

// A point whose coordinates are relative to a bubble's rectangle.
struct cPoint
{
    double x, y;
};

// rect is a reference into the texture table's rectangles, so the table must outlive the bubble.
// textBottom, like tailTip, is measured from the rectangle's top.
struct cBubble
{
    const cTexRect& rect;
    double bodyLeft, bodyTop;      // body inset from the rectangle's left and top (room for the tail)
    std::optional<cPoint> tailTip; // relative to the rectangle
    const char* title;
    const char* text;
    double textBottom; // the text must end above this (the OK button sits below)
};

void BubbleBody(cairo_t* cr, const cTexRect& r, double left, double top, const std::optional<cPoint>& tip)
{
    // The body starts at the given left and top insets and stops 5 pixels short of the rectangle's
    // right and bottom edges.
    const double x = r.x + left, y = r.y + top, w = r.w - left - 5, h = r.h - top - 5;
    // The same path serves the shadow and the body, so their outlines match.
    auto path = [&](cairo_t* c)
    {
        RoundedRect(c, x, y, w, h, 16);
        if (!tip)
            return;
        const double tx = r.x + tip->x, ty = r.y + tip->y;
        // The tail is a separate closed sub-path that overlaps the body; the two only merge when
        // filled.
        cairo_new_sub_path(c);
        // When the tip lies above the body, the tail's 26-wide base is centred under the tip and
        // clamped 24 in from the body's sides. For step3, tip {42, 2} with left 4 gives base r.x +
        // 42, inside r.x + 28, so the tail rises straight. Otherwise the tail leaves the left side
        // between y + 20 and y + 46.
        if (tip->y < top) // above the body
        {
            const double base = std::clamp(tx, x + 24, x + w - 24);
            cairo_move_to(c, base - 13, y + 2);
            cairo_line_to(c, tx, ty);
            cairo_line_to(c, base + 13, y + 2);
        }
        else // left of the body
        {
            cairo_move_to(c, x + 2, y + 20);
            cairo_line_to(c, tx, ty);
            cairo_line_to(c, x + 2, y + 46);
        }
        cairo_close_path(c);
    };
    DropShadow(cr, path, 3, 0, 2, 0.45);
    // The nonzero winding rule fills the overlap of body and tail, which an even-odd fill would
    // leave empty.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    path(cr);
    FillVertical(cr, y, y + h, Rgb(0xFFFFFF), Rgb(0xDDEFFC));
    Stroke(cr, palette::kInk, 2.2);
    cairo_new_path(cr);
    // Redraw the body without the outline across the tail's root.
    RoundedRect(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, 15);
    // The 1.2 inset, about half the 2.2 stroke, keeps the outline's outer half and paints over its
    // inner half, including the line across the tail's root.
    FillVertical(cr, y, y + h, Rgb(0xFFFFFF), Rgb(0xDDEFFC));
    cairo_new_path(cr);
    // The tail's inside is refilled in white, moved 3 pixels toward the tip and 1.5 narrower on
    // each side. This covers the body's stroke where the tail joins while the tail's own outline
    // stays.
    if (tip)
    {
        const double tx = r.x + tip->x, ty = r.y + tip->y;
        cairo_save(cr);
        if (tip->y < top)
        {
            const double base = std::clamp(tx, x + 24, x + w - 24);
            cairo_move_to(cr, base - 11.5, y + 3);
            cairo_line_to(cr, tx, ty + 3);
            cairo_line_to(cr, base + 11.5, y + 3);
        }
        else
        {
            cairo_move_to(cr, x + 3, y + 21.5);
            cairo_line_to(cr, tx + 3, ty);
            cairo_line_to(cr, x + 3, y + 44.5);
        }
        cairo_close_path(cr);
        SetColor(cr, Rgb(0xFFFFFF));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

double Bubble(cairo_t* cr, const cBubble& b)
{
    const cTexRect& r = b.rect;
    BubbleBody(cr, r, b.bodyLeft, b.bodyTop, b.tailTip);
    cTextStyle title;
    title.font.size = 17;
    title.fill = palette::kOrange;
    title.outline = Rgb(0x4A1E00);
    title.outlineWidth = 3;
    // The text column starts 16 pixels inside the body's left edge and is the body width (r.w -
    // bodyLeft - 5) less 16 on each side.
    const double left = r.x + b.bodyLeft + 16, width = r.w - b.bodyLeft - 5 - 32;
    Text(cr, b.title, left + width / 2, r.y + b.bodyTop + 20, title);
    cTextStyle body;
    body.font.size = 13;
    body.fill = Rgb(0x123A63);
    body.outlineWidth = 0;
    // TextBlock's returned value is passed to Check as the y where the text ends.
    const double end = TextBlock(cr, b.text, left, r.y + b.bodyTop + 44, width, 17, body);
    return end;
}

void Check(const cBubble& b, double end)
{
    // The text may end up to 8 pixels past the limit before this warns. With textBottom 75, an end
    // at r.y + 84 warns, but r.y + 82 does not. Painting continues either way.
    if (end - 8 > b.rect.y + b.textBottom)
        std::fprintf(stderr, "texgen: text of %s runs into its OK button\n", b.rect.use);
}

void MiniArrow(cairo_t* cr, double x, double y, double length, const cRgba& colour)
{
    // The shaft is 6 thick and runs to 12 short of the tip; the head is 18 tall and starts 13
    // short of the tip at x + length.
    cairo_move_to(cr, x, y - 3);
    cairo_line_to(cr, x + length - 12, y - 3);
    cairo_line_to(cr, x + length - 13, y - 9);
    cairo_line_to(cr, x + length, y);
    cairo_line_to(cr, x + length - 13, y + 9);
    cairo_line_to(cr, x + length - 12, y + 3);
    cairo_line_to(cr, x, y + 3);
    cairo_close_path(cr);
    SetColor(cr, colour);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::kInk, 1.3);
    cairo_new_path(cr);
}

void SmallText(cairo_t* cr, const std::string& text, double x, double y, const cRgba& colour)
{
    cTextStyle style;
    style.font.size = 11;
    style.fill = colour;
    style.outlineWidth = 0;
    Text(cr, text, x, y, style);
}

// Short and long arrow: slow and fast.
void SpeedDiagram(cairo_t* cr, double x, double y)
{
    cairo_save(cr);
    // The translate, rotate, translate sequence turns the airliner half a turn about its own
    // centre (x + 16, y).
    cairo_translate(cr, x + 16, y);
    cairo_rotate(cr, M_PI);
    cairo_translate(cr, -(x + 16), -y);
    Airliner(cr, x + 16, y, 30, palette::kWhite, palette::kBlue);
    cairo_restore(cr);
    // The arrows are 50 and 120 long and start at x + 36, so each label sits just past its tip.
    MiniArrow(cr, x + 36, y - 12, 50, Rgb(0xF4F8FB));
    SmallText(cr, "slow", x + 110, y - 12, Rgb(0x123A63));
    MiniArrow(cr, x + 36, y + 14, 120, Rgb(0xF4F8FB));
    SmallText(cr, "fast", x + 182, y + 14, Rgb(0x123A63));
}

// A runway with its landing zone, the green arrows and the limits bubble.
void LandingDiagram(cairo_t* cr, double x, double y, double w)
{
    RoundedRect(cr, x, y, w, 34, 3);
    SetColor(cr, Rgb(0x4A525E));
    cairo_fill(cr);
    // The centre dashes start 110 in, past the landing zone drawn from x + 2 to x + 98, repeat
    // every 28 pixels and stop 20 before the end.
    for (double dx = x + 110; dx < x + w - 20; dx += 28)
        cairo_rectangle(cr, dx, y + 16, 14, 2);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
    RoundedRect(cr, x + 2, y - 3, 96, 40, 4);
    SetColor(cr, Rgb(0x7EE02A, 0.25));
    cairo_fill_preserve(cr);
    Stroke(cr, Rgb(0x4CAF1A), 1.5);
    cairo_new_path(cr);
    // Three chevrons sit 28 apart inside the zone, each with its point at ax + 17, toward +x along
    // the runway.
    for (int i = 0; i < 3; ++i)
    {
        const double ax = x + 18 + 28 * i;
        cairo_move_to(cr, ax + 12, y + 17);
        cairo_line_to(cr, ax, y + 7);
        cairo_line_to(cr, ax + 5, y + 7);
        cairo_line_to(cr, ax + 17, y + 17);
        cairo_line_to(cr, ax + 5, y + 27);
        cairo_line_to(cr, ax, y + 27);
        cairo_close_path(cr);
        SetColor(cr, Rgb(0xB6F24A));
        cairo_fill_preserve(cr);
        Stroke(cr, Rgb(0x1E4A10), 1);
        cairo_new_path(cr);
    }
    // The airplane on final, heading into the zone.
    cairo_save(cr);
    // The translation comes first, so the half turn happens about the airliner's own position, 14
    // left of the runway.
    cairo_translate(cr, x - 14, y + 17);
    cairo_rotate(cr, M_PI);
    Airliner(cr, 0, 0, 34, palette::kWhite, palette::kBlue);
    cairo_restore(cr);
    // Limits bubble as the game shows it over a hovered runway; the figures depend on the difficulty and the
    // units, so the picture names them instead.
    RoundedRect(cr, x + 100, y - 56, 86, 36, 8);
    SetColor(cr, Rgb(0x15477F, 0.95));
    cairo_fill(cr);
    cTextStyle limits;
    limits.font.size = 11;
    limits.outlineWidth = 0;
    Text(cr, "speed limit", x + 143, y - 45, limits);
    Text(cr, "altitude limit", x + 143, y - 31, limits);
    // A small pointer under the limits bubble reaching down to y - 4, just above the runway.
    cairo_move_to(cr, x + 104, y - 22);
    cairo_line_to(cr, x + 98, y - 4);
    cairo_line_to(cr, x + 118, y - 22);
    SetColor(cr, Rgb(0x15477F, 0.95));
    cairo_fill(cr);
}

// An edge bar with its countdown and an airplane coming in.
void ArrivalDiagram(cairo_t* cr, double x, double y)
{
    // The edge bar is 14 wide and 80 tall, centred on y.
    RoundedRect(cr, x, y - 40, 14, 80, 7);
    FillVertical(cr, y - 40, y + 40, Rgb(0xFFF2B0), palette::kOrange);
    cairo_new_path(cr);
    // The countdown on its dark plate, as the game shows it.
    RoundedRect(cr, x + 16, y - 38, 46, 20, 6);
    FillVertical(cr, y - 38, y - 18, Rgb(0x174A80, 0.92), Rgb(0x071D38, 0.92));
    Stroke(cr, WithAlpha(palette::kWhite, 0.75), 1);
    cairo_new_path(cr);
    cTextStyle timer;
    timer.font.size = 13;
    timer.outlineWidth = 0;
    Text(cr, "00:05", x + 39, y - 28, timer);
    cairo_save(cr);
    // The airliner sits at x + 60 and its arrow starts at x + 90. The pointer drawn below has its
    // tip at (x + 62, y + 10), over the airliner.
    cairo_translate(cr, x + 60, y + 6);
    cairo_rotate(cr, M_PI);
    Airliner(cr, 0, 0, 40, palette::kWhite, palette::kBlue);
    cairo_restore(cr);
    MiniArrow(cr, x + 90, y + 6, 40, Rgb(0xF4F8FB));
    // The pointer clicking it.
    cairo_move_to(cr, x + 62, y + 10);
    cairo_line_to(cr, x + 62, y + 30);
    cairo_line_to(cr, x + 67, y + 25.5);
    cairo_line_to(cr, x + 70, y + 33);
    cairo_line_to(cr, x + 73, y + 31.5);
    cairo_line_to(cr, x + 70, y + 24.5);
    cairo_line_to(cr, x + 76, y + 24.5);
    cairo_close_path(cr);
    SetColor(cr, palette::kWhite);
    cairo_fill_preserve(cr);
    Stroke(cr, palette::kInk, 1.2);
    cairo_new_path(cr);
}

} // namespace

void PaintTutorialArt(cOutput& out)
{
    // The whole sheet takes the table's size for tutorials.tga, and every bubble is painted onto
    // it at its own table rectangle.
    const cTextureEntry& texture = TextureEntry("tutorials.tga");
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    // Bubbles with a tail above have bodyTop 18 and the one with a tail at the left has bodyLeft
    // 22, leaving room for the tail. textBottom keeps each text above the game's OK button.
    const cBubble bubbles[] = {
        {tutorials::step0, 4, 4, std::nullopt, "Welcome, controller!",
         "This airport is yours today. Let's learn how to bring airplanes down safely.", 75},
        {tutorials::step1, 4, 4, std::nullopt, "Airplanes arrive",
         "New airplanes fly in where a glowing bar lights up at the edge of the map; its timer counts down "
         "to the "
         "next one.\nClick an airplane to select it.",
         140},
        {tutorials::step2, 22, 4, cPoint{3, 6}, "Heading and speed",
         "Grab the white arrow in front of the selected airplane and drag it: the airplane turns to where "
         "the "
         "arrow points. Drag it longer to fly faster, shorter to slow down. The orange arrow shows your "
         "order.",
         150},
        {tutorials::step3, 4, 18, cPoint{42, 2}, "Altitude",
         "Drag the small marker beside the ruler up to climb or down to descend. The green line on the ruler "
         "is "
         "the highest altitude for landing.",
         122},
        {tutorials::step4, 4, 4, std::nullopt, "Landing",
         "Fly into the landing zone at the start of a runway, the way its green arrows point, slowly and low "
         "enough. Point at a runway to see its speed and altitude limits.\nLand the required number of "
         "airplanes "
         "to win!",
         200},
        {tutorials::step6, 4, 18, cPoint{125, 2}, "Game speed and fuel",
         "Speed time up or slow it down with - and + here, or with the keys 1, 2 and 3. A red fuel can marks "
         "an "
         "airplane low on fuel; SOS arrivals come in nearly empty. Land them first!",
         169},
        {tutorials::step8, 4, 18, cPoint{300, 2}, "Wind",
         "Wind pushes every airplane and cloud. The arrow on the dial shows where it blows, the number how "
         "strong. "
         "Aim a little into the wind to stay on course.",
         172},
        {tutorials::step10, 4, 18, cPoint{158, 2}, "Error points",
         "Airplanes too close to each other (red ring), crossing a runway or bumping into the map edge cost "
         "error "
         "points. Reach the limit and the level is lost.",
         182},
        {tutorials::levelNotice, 4, 4, std::nullopt, "Perfect levels",
         "A level finished without a single error point is perfect. Perfect levels open new airports: a "
         "locked "
         "airport shows how many more you need.",
         160},
    };
    // Each bubble is checked right after it is painted. The diagrams come afterwards so they lie
    // on top of the bubble bodies.
    for (const cBubble& b : bubbles)
        Check(b, Bubble(cr, b));

    const cTexRect& s1 = tutorials::step1;
    // The diagrams sit below their bubble's text limit: step1 at 180 against 140, step2 at 178
    // against 150 and step4 at 254 against 200.
    ArrivalDiagram(cr, s1.x + 40, s1.y + 180);
    const cTexRect& s2 = tutorials::step2;
    SpeedDiagram(cr, s2.x + 50, s2.y + 178);
    const cTexRect& s4 = tutorials::step4;
    LandingDiagram(cr, s4.x + 54, s4.y + 254, 260);
    const cTexRect& n = tutorials::levelNotice;
    // The locked airport's hint, as the map shows it.
    cTextStyle digit;
    digit.font.size = 22;
    digit.fill = palette::kGold;
    digit.outlineWidth = 3.5;
    RoundedRect(cr, n.x + 80, n.y + 168, 180, 38, 10);
    SetColor(cr, Rgb(0x3C4652));
    cairo_fill(cr);
    Text(cr, "3", n.x + 100, n.y + 187, digit);
    StarBadge(cr, n.x + 128, n.y + 187, 12);
    cTextStyle words;
    words.font.size = 10;
    words.outlineWidth = 2.5;
    words.align = eAlign::Left;
    Text(cr, "PERFECT LEVELS", n.x + 144, n.y + 181, words);
    Text(cr, "TO UNLOCK", n.x + 144, n.y + 193, words);
    out.Write("tutorials.tga", c);
}

} // namespace texgen
