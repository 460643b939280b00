/*
 * Draws the ground pieces of a level background with cairo, in whatever transform the caller has
 * set. Trees lay a translucent shadow disc, then a crown picked by kind, then an optional snow
 * cap. Buildings and runway pieces work in a local frame; the runway's frame is the caller's, with
 * the runway centred on the origin. Each helper starts its own path and clears it after filling or
 * stroking, so calls can follow one another without leftover geometry. Randomness comes only from
 * the cRandom passed in: a palm crown takes one draw, and runway markings take four per tyre mark.
 */
#include "GroundArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace texgen
{
namespace
{

// Drops any pending path before adding the circle, so the caller's next fill or stroke covers this
// disc alone.
void Disc(cairo_t* cr, double x, double y, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// The shadow is offset 0.35r right and 0.4r down in canvas coordinates: with r = 10 its centre
// sits at (x + 3.5, y + 4).
void TreeShadow(cairo_t* cr, double x, double y, double r)
{
    Disc(cr, x + r * 0.35, y + r * 0.4, r);
    SetColor(cr, Rgb(0x1D3A18, 0.4));
    cairo_fill(cr);
}

void RoundCrown(cairo_t* cr, double x, double y, double r, const cRgba& light, const cRgba& dark)
{
    Disc(cr, x, y, r);
    // The bright centre of the gradient sits up and to the left, and its 1.4r radius reaches past
    // the far edge, so the whole disc is shaded. FillRadial keeps the path, which is why it is
    // cleared afterwards.
    FillRadial(cr, x - r * 0.35, y - r * 0.35, r * 1.4, light, dark);
    cairo_new_path(cr);
}

void PineCrown(cairo_t* cr, double x, double y, double r)
{
    // Eight points with an inner radius of 0.62r give a jagged outline. The path is cleared before
    // the core disc so the core is not added to the star.
    StarPath(cr, x, y, r, r * 0.62, 8, 0.3);
    FillRadial(cr, x - r * 0.2, y - r * 0.2, r * 1.2, Rgb(0x3F7A3A), Rgb(0x183D22));
    cairo_new_path(cr);
    Disc(cr, x, y, r * 0.3);
    SetColor(cr, Rgb(0x2C5A2C));
    cairo_fill(cr);
}

void PalmCrown(cairo_t* cr, double x, double y, double r, cRandom& rnd)
{
    // This is the only random draw a tree makes. One angle in [0, π) turns the whole fan of
    // fronds, so only palms advance the generator.
    const double turn = rnd.Range(0, M_PI);
    for (int f = 0; f < 7; ++f)
    {
        const double a = turn + f * 2 * M_PI / 7;
        cairo_move_to(cr, x, y);
        // There are seven fronds, 2π/7 apart, each a curve out from the centre that bends to one
        // side. All of them share one path and are stroked together at a width of 0.38r.
        cairo_curve_to(cr, x + std::cos(a - 0.3) * r * 0.7, y + std::sin(a - 0.3) * r * 0.7,
                       x + std::cos(a) * r * 1.1, y + std::sin(a) * r * 1.1, x + std::cos(a + 0.2) * r * 1.2,
                       y + std::sin(a + 0.2) * r * 1.2);
    }
    Stroke(cr, Rgb(0x2F7A2A), r * 0.38);
    cairo_new_path(cr);
    Disc(cr, x, y, r * 0.22);
    SetColor(cr, Rgb(0x7A5A2E));
    cairo_fill(cr);
}

} // namespace

void Tree(cairo_t* cr, double x, double y, double radius, eTree kind, bool snow, cRandom& rnd)
{
    // Umbrella pines grow by half, and their shadow uses the enlarged radius too. Palms keep r for
    // the shadow but draw their crown at 1.2r.
    const double r = kind == eTree::UmbrellaPine ? radius * 1.5 : radius;
    TreeShadow(cr, x, y, r);
    switch (kind)
    {
    case eTree::Broadleaf:
        RoundCrown(cr, x, y, r, Rgb(0x5FA548), Rgb(0x2A6128));
        break;
    case eTree::Pine:
        PineCrown(cr, x, y, r);
        break;
    case eTree::Palm:
        PalmCrown(cr, x, y, r * 1.2, rnd);
        break;
    case eTree::UmbrellaPine:
        RoundCrown(cr, x, y, r, Rgb(0x4E8A3A), Rgb(0x23502A));
        // A pale highlight disc on the upper left, drawn over the crown.
        Disc(cr, x - r * 0.3, y - r * 0.3, r * 0.35);
        SetColor(cr, Rgb(0x6FA555, 0.5));
        cairo_fill(cr);
        break;
    case eTree::Birch:
        RoundCrown(cr, x, y, r * 0.85, Rgb(0xA9C76A), Rgb(0x5C8A3A));
        break;
    }
    if (snow)
    {
        // The cap covers the upper-left part of the crown, whatever the kind of tree.
        Disc(cr, x - r * 0.25, y - r * 0.25, r * 0.5);
        SetColor(cr, Rgb(0xF6FAFF, 0.8));
        cairo_fill(cr);
    }
}

void Building(cairo_t* cr, double x, double y, double w, double h, double angle, const cRgba& roof, bool snow)
{
    // Save and restore keep the translation and rotation local, so the caller's transform is
    // unchanged afterwards.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The 2.5 shadow offset is applied inside the rotated frame, so the shadow turns with the
    // building.
    cairo_rectangle(cr, -w / 2 + 2.5, -h / 2 + 2.5, w, h);
    SetColor(cr, Rgb(0x1A2A18, 0.35));
    cairo_fill(cr);
    // Snowy roofs run from white at the top to a roof-and-white mix. Other roofs run from a
    // lightened to a slightly darkened roof colour, across the building's height.
    const cRgba top = snow ? Rgb(0xF4F7FA) : Mix(roof, palette::kWhite, 0.25);
    const cRgba bottom = snow ? Mix(roof, Rgb(0xF4F7FA), 0.6) : Mix(roof, Rgb(0x000000), 0.15);
    cairo_rectangle(cr, -w / 2, -h / 2, w, h);
    FillVertical(cr, -h / 2, h / 2, top, bottom);
    Stroke(cr, Mix(roof, Rgb(0x000000), 0.45), 0.8);
    cairo_new_path(cr);
    // Roof ridge.
    cairo_move_to(cr, -w / 2 + 1, 0);
    cairo_line_to(cr, w / 2 - 1, 0);
    Stroke(cr, Mix(roof, Rgb(0x000000), 0.3), 0.8);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Asphalt(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    RoundedRect(cr, x, y, w, h, radius);
    SetColor(cr, Rgb(0x5B6068));
    // fill_preserve keeps the rounded outline so the darker border can be stroked along it.
    cairo_fill_preserve(cr);
    Stroke(cr, Rgb(0x40444A), 1);
    cairo_new_path(cr);
}

namespace
{

void RunwayNumber(cairo_t* cr, const cRunway& r, double x, double heading, double rotation)
{
    // Adding 720 keeps fmod's argument positive for headings down to -810, so the bearing falls in
    // [0, 360). Heading 0 gives bearing 90 and the number 09. Heading 265 gives bearing 355, which
    // rounds to 36.
    const double bearing = std::fmod(heading + 90 + 720, 360);
    int number = static_cast<int>(std::lround(bearing / 10));
    // Bearings under 5 round to 0, which becomes 36 instead. For example, heading 272 gives
    // bearing 2 and the number 36.
    if (number == 0)
        number = 36;
    char text[8];
    std::snprintf(text, sizeof text, "%02d", number);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_rotate(cr, rotation);
    cTextStyle style;
    // The text size scales with the runway width: a width of 20 gives size 11, and the result is
    // clamped to the range 8 to 16.
    style.font.size = std::clamp(r.width * 0.55, 8.0, 16.0);
    style.outlineWidth = 0;
    style.fill = Rgb(0xF4F4F0);
    Text(cr, text, 0, 0, style);
    cairo_restore(cr);
}

// Marks start 40 inside each end plus up to 18% of the length further in, within the middle half
// of the width. Each runs 10 to 26 back toward the centre and costs four random draws, so a runway
// takes 112.
void TyreMarks(cairo_t* cr, const cRunway& r, cRandom& rnd)
{
    const double L = r.length, W = r.width;
    for (const double end : {-1.0, 1.0})
        for (int i = 0; i < 14; ++i)
        {
            const double x = end * (L / 2 - 40 - rnd.Range(0, L * 0.18));
            const double y = rnd.Range(-W * 0.25, W * 0.25);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - end * rnd.Range(10, 26), y + rnd.Range(-1, 1));
        }
    Stroke(cr, Rgb(0x1E2024, 0.35), 1.5);
    cairo_new_path(cr);
}

} // namespace

void RunwayAsphalt(cairo_t* cr, const cRunway& r)
{
    const double L = r.length, W = r.width;
    // A dark shoulder, 2 wider on every side, lies under the runway body.
    RoundedRect(cr, -L / 2 - 2, -W / 2 - 2, L + 4, W + 4, 2);
    SetColor(cr, Rgb(0x2E3238, 0.5));
    cairo_fill(cr);
    cairo_rectangle(cr, -L / 2, -W / 2, L, W);
    // The gradient runs across the width, because y is the runway's cross axis.
    FillVertical(cr, -W / 2, W / 2, Rgb(0x4A4F57), Rgb(0x3E434A));
    cairo_new_path(cr);
}

void RunwayMarkings(cairo_t* cr, const cRunway& r, cRandom& rnd)
{
    const double L = r.length, W = r.width;
    TyreMarks(cr, r, rnd);
    // Edge lines and centre line.
    cairo_rectangle(cr, -L / 2 + 2, -W / 2 + 1.5, L - 4, 1.2);
    cairo_rectangle(cr, -L / 2 + 2, W / 2 - 2.7, L - 4, 1.2);
    // Centre dashes are 14 long and repeat every 26, leaving 52 clear at each end for the
    // threshold keys and numbers.
    for (double x = -L / 2 + 52; x < L / 2 - 52; x += 26)
        cairo_rectangle(cr, x, -0.8, 14, 1.6);
    // One fill covers both edge lines and every dash.
    SetColor(cr, Rgb(0xF0F0EA, 0.9));
    cairo_fill(cr);
    // Threshold piano keys, numbers and aiming blocks at both ends.
    const int keys = std::max(4, static_cast<int>(W / 3.2) / 2 * 2);
    for (const double end : {-1.0, 1.0})
    {
        // Each block of keys is 16 long and sits 4 inside its end: it starts at -L/2 + 4 at the
        // near end and at L/2 - 20 at the far end.
        const double x0 = end * (L / 2 - 4) - (end > 0 ? 16 : 0);
        for (int k = 0; k < keys; ++k)
        {
            const double span = W - 6;
            // The W - 6 span is cut into equal slots, and each key fills the middle 60% of its
            // slot.
            const double y = -span / 2 + (k + 0.2) * span / keys;
            cairo_rectangle(cr, x0, y, 16, span / keys * 0.6);
        }
        // Aiming blocks sit 70 from each end, one against each edge, each 24 long and 0.18 of the
        // width deep.
        const double aim = end * (L / 2 - 70);
        cairo_rectangle(cr, aim - 12, -W / 2 + 4, 24, W * 0.18);
        cairo_rectangle(cr, aim - 12, W / 2 - 4 - W * 0.18, 24, W * 0.18);
        // The fill clears the rectangles of the keys and blocks, so the number's text is drawn on
        // an empty path.
        SetColor(cr, Rgb(0xF4F4F0, 0.95));
        cairo_fill(cr);
        // The number at the approach end (-x) reads for airplanes landing in this direction.
        if (end < 0)
            RunwayNumber(cr, r, -L / 2 + 34, r.direction, M_PI / 2);
        else
            RunwayNumber(cr, r, L / 2 - 34, r.direction + 180, -M_PI / 2);
    }
}

} // namespace texgen
