// The airplane, its blinking lights, the controls drawn around a selected airplane, the map overlays of
// landing and enter zones, and the clouds.

#include "Generators.h"
#include "Random.h"

#include <cmath>

namespace texgen
{
namespace
{

constexpr double kPlaneLength = 58;
const cRgba kPlaneBody = Rgb(0xF4F7FA);
const cRgba kPlaneAccent = Rgb(0x1F6FD0);

void PaintPlane(cOutput& out)
{
    cCanvas shape(64, 64);
    Airliner(shape.Cr(), 32, 32, kPlaneLength, kPlaneBody, kPlaneAccent);
    cCanvas c(64, 64);
    // A dark halo keeps the white airplane readable over bright ground and clouds.
    ShadowOf(c.Cr(), shape, 2, 0, 0, 0.55);
    cairo_set_source_surface(c.Cr(), shape.Surface(), 0, 0);
    cairo_paint(c.Cr());
    out.Write("plane.tga", c);
}

void Glow(cairo_t* cr, double x, double y, double radius, const cRgba& colour)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, colour.a);
    cairo_pattern_add_color_stop_rgba(p, 0.25, colour.r, colour.g, colour.b, colour.a);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Steady red (left wing) and green (right wing) navigation lights and a white light on the rear fuselage, a
// white double strobe and a red beacon, over 16 frames. Every light stays within 21 pixels of the centre, so
// that whichever way the airplane heads none reaches the letters of its call sign 27 pixels above it.
void PaintPlaneLight(cOutput& out)
{
    const cTextureEntry& texture = TextureEntry("planeLight.tga");
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    const double s = kPlaneLength / 60.0;
    for (int f = 0; f < 16; ++f)
    {
        const cTexRect& r = planeLight::rects[f];
        const double cx = r.x + 32, cy = r.y + 32;
        // Facing -x, the left wing is on the +y side; the lights sit on the wings' leading edges outboard of
        // the engines.
        const double wingX = cx + 3.5 * s, leftY = cy + 16 * s, rightY = cy - 16 * s, tailX = cx + 16 * s;
        Glow(cr, wingX, leftY, 4, Rgb(0xFF2A2A, 0.95));
        Glow(cr, wingX, rightY, 4, Rgb(0x2AFF5A, 0.95));
        Glow(cr, tailX, cy, 3, Rgb(0xFFFFFF, 0.8));
        if (f == 0 || f == 2)
        {
            Glow(cr, wingX + 1, leftY, 5, Rgb(0xF0F8FF, 1));
            Glow(cr, wingX + 1, rightY, 5, Rgb(0xF0F8FF, 1));
            Glow(cr, tailX, cy, 5, Rgb(0xF0F8FF, 0.9));
        }
        if (f == 8 || f == 9)
            Glow(cr, cx - 2 * s, cy, f == 8 ? 8 : 6, Rgb(0xFF3020, 0.95));
    }
    out.Write("planeLight.tga", c);
}

// A long arrow pointing to +x; the view stretches it along x with the speed.
void PaintHeadingArrow(cOutput& out, const char* file, const cRgba& top, const cRgba& bottom, double alpha)
{
    cCanvas c(60, 28);
    cairo_t* cr = c.Cr();
    auto path = [](cairo_t* k)
    {
        cairo_move_to(k, 2, 11);
        cairo_line_to(k, 41, 11);
        cairo_line_to(k, 39, 3);
        cairo_line_to(k, 58.5, 14);
        cairo_line_to(k, 39, 25);
        cairo_line_to(k, 41, 17);
        cairo_line_to(k, 2, 17);
        cairo_close_path(k);
    };
    cairo_push_group(cr);
    DropShadow(cr, path, 1.5, 0, 0, 0.45);
    path(cr);
    FillVertical(cr, 3, 25, top, bottom);
    Stroke(cr, palette::kInk, 1.4);
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    // At high speed the stretched arrow reaches behind the airplane: its tail fades out there.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 30, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.15 * alpha);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, alpha);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    out.Write(file, c);
}

void PaintAltitudeMarker(cOutput& out, const char* file, const cRgba& top, const cRgba& bottom)
{
    cCanvas c(16, 16);
    cairo_t* cr = c.Cr();
    cairo_move_to(cr, 1.5, 8);
    cairo_line_to(cr, 14.5, 1.5);
    cairo_line_to(cr, 14.5, 14.5);
    cairo_close_path(cr);
    FillVertical(cr, 1, 15, top, bottom);
    Stroke(cr, palette::kInk, 1.2);
    out.Write(file, c);
}

void PaintAltitudeRuler(cOutput& out)
{
    cCanvas c(16, 128);
    cairo_t* cr = c.Cr();
    const cTexRect& ruler = altRuler::ruler;
    RoundedRect(cr, 3.5, ruler.y + 1.5, 9, ruler.h - 3, 4);
    FillVertical(cr, ruler.y, ruler.y + ruler.h, Rgb(0x5EC8FF, 0.75), Rgb(0x1B4E8A, 0.75));
    Stroke(cr, palette::kInk, 1.2);
    cairo_new_path(cr);
    // Row 115 is altitude 0, row 15 is 2000: a tick every 200, a long one every 1000.
    for (int i = 0; i <= 10; ++i)
    {
        const double y = ruler.y + 105.5 - i * 10;
        const bool major = i % 5 == 0;
        cairo_move_to(cr, major ? 1 : 4, y);
        cairo_line_to(cr, major ? 15 : 12, y);
        Stroke(cr, palette::kWhite, major ? 1.4 : 1);
        cairo_new_path(cr);
    }
    const cTexRect& mark = altRuler::landingAltMark;
    cairo_rectangle(cr, mark.x, mark.y, mark.w, mark.h);
    SetColor(cr, Rgb(0x4DFF6A));
    cairo_fill(cr);
    out.Write("altRuler.tga", c);
}

// A white ring; the view tints it red for warnings and green for touchdowns.
void PaintCircle(cOutput& out)
{
    cCanvas c(96, 96);
    cairo_t* cr = c.Cr();
    cairo_arc(cr, 48, 48, 44, 0, 2 * M_PI);
    cairo_arc_negative(cr, 48, 48, 34, 2 * M_PI, 0);
    cairo_pattern_t* p = cairo_pattern_create_radial(48, 48, 34, 48, 48, 44);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, 48, 48, 33, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(palette::kWhite, 0.12));
    cairo_fill(cr);
    out.Write("circle.tga", c);
}

// Corner brackets around the airplane: thin white for hover, bold orange with a glow for the selection. The
// call sign sits 27 pixels above the centre and 23 to either side: the brackets stay outside it and the glow
// fades out below it.
void PaintMarker(cOutput& out, const char* file, bool selected)
{
    const cTextureEntry& texture = TextureEntry(file);
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    const double centre = texture.width / 2.0;
    if (selected)
    {
        cairo_push_group(cr);
        cairo_arc(cr, centre, centre, 30, 0, 2 * M_PI);
        cairo_arc_negative(cr, centre, centre, 22, 2 * M_PI, 0);
        cairo_pattern_t* p = cairo_pattern_create_radial(centre, centre, 22, centre, centre, 30);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.75, 0.2, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.75, 0.2, 0.45);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.75, 0.2, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_pop_group_to_source(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, centre - 15, 0, centre - 3);
        cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
        cairo_mask(cr, fade);
        cairo_pattern_destroy(fade);
    }
    const double a = centre - 36, b = centre + 36, len = 9;
    const double corners[4][4] = {{a, a, 1, 1}, {b, a, -1, 1}, {a, b, 1, -1}, {b, b, -1, -1}};
    for (const auto& k : corners)
    {
        cairo_move_to(cr, k[0], k[1] + k[3] * len);
        cairo_line_to(cr, k[0], k[1]);
        cairo_line_to(cr, k[0] + k[2] * len, k[1]);
    }
    Stroke(cr, palette::kInk, selected ? 6 : 4.5);
    Stroke(cr, selected ? palette::kOrangeLight : WithAlpha(palette::kWhite, 0.95), selected ? 3.2 : 2);
    cairo_new_path(cr);
    out.Write(file, c);
}

// A chevron pointing to -x at (32, 0); the left cell holds a dimmer copy.
void PaintLandingArrow(cOutput& out)
{
    cCanvas c(64, 32);
    cairo_t* cr = c.Cr();
    for (int cell = 0; cell < 2; ++cell)
    {
        const double x0 = cell * 32;
        auto path = [x0](cairo_t* k)
        {
            cairo_move_to(k, x0 + 7, 16);
            cairo_line_to(k, x0 + 19, 4);
            cairo_line_to(k, x0 + 26, 4);
            cairo_line_to(k, x0 + 14, 16);
            cairo_line_to(k, x0 + 26, 28);
            cairo_line_to(k, x0 + 19, 28);
            cairo_close_path(k);
        };
        cairo_push_group(cr);
        DropShadow(cr, path, 2, 0, 0, 0.5);
        path(cr);
        FillVertical(cr, 4, 28, Rgb(0xF2FF9E), Rgb(0x7EE02A));
        Stroke(cr, Rgb(0x1E4A10), 1.2);
        cairo_new_path(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, cell == 0 ? 0.5 : 1.0);
    }
    out.Write("landingArrow.tga", c);
}

// A speech bubble whose tail points to its lower-left corner, where the zone's entry edge is.
void PaintLandingBubble(cOutput& out)
{
    cCanvas c(86, 60);
    cairo_t* cr = c.Cr();
    auto path = [](cairo_t* k)
    {
        RoundedRect(k, 1.5, 1.5, 83, 34, 8);
        cairo_move_to(k, 10, 34);
        cairo_line_to(k, 6, 58);
        cairo_line_to(k, 24, 34);
        cairo_close_path(k);
    };
    cairo_push_group(cr);
    path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillVertical(cr, 1, 40, Rgb(0x2370BF), Rgb(0x0E2F5A));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.88);
    cairo_new_path(cr);
    RoundedRect(cr, 1.5, 1.5, 83, 34, 8);
    Stroke(cr, WithAlpha(palette::kWhite, 0.9), 1.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 10.5, 35.5);
    cairo_line_to(cr, 6, 58);
    cairo_line_to(cr, 23.5, 35.5);
    Stroke(cr, WithAlpha(palette::kWhite, 0.9), 1.5);
    cairo_new_path(cr);
    out.Write("landingBubble.tga", c);
}

// A soft square glow: stretched along an edge and squeezed across it, its outer band becomes a bar that
// fades toward the map and at both ends.
void PaintZone(cOutput& out)
{
    cCanvas c(206, 206);
    PaintPixels(c,
                [](double x, double y)
                {
                    const double u = std::fabs(x - 103) / 103, v = std::fabs(y - 103) / 103;
                    const double d = std::pow(std::pow(u, 8) + std::pow(v, 8), 1.0 / 8);
                    const double a = Smoothstep(1.0, 0.75, d);
                    const cRgba core = Mix(Rgb(0xFFF6C8), Rgb(0xFF9A1F), Smoothstep(0.3, 1.0, d));
                    return WithAlpha(core, a * 0.95);
                });
    out.Write("zone.tga", c);
}

void PaintNumberPanels(cOutput& out)
{
    cCanvas c(64, 64);
    cairo_t* cr = c.Cr();
    for (const cTexRect& r : numberBck::rects)
    {
        cairo_new_path(cr);
        RoundedRect(cr, r.x + 1, r.y + 1, r.w - 2, r.h - 2, 6);
        FillVertical(cr, r.y, r.y + r.h, Rgb(0x174A80, 0.82), Rgb(0x071D38, 0.82));
        Stroke(cr, WithAlpha(palette::kWhite, 0.75), 1);
        cairo_new_path(cr);
    }
    out.Write("numberBck.tga", c);
}

// A red jerry can with a warning mark.
void PaintFuel(cOutput& out)
{
    cCanvas c(32, 20);
    cairo_t* cr = c.Cr();
    auto can = [](cairo_t* k)
    {
        cairo_move_to(k, 5, 6);
        cairo_line_to(k, 9, 2);
        cairo_line_to(k, 17, 2);
        cairo_line_to(k, 17, 18);
        cairo_line_to(k, 5, 18);
        cairo_close_path(k);
    };
    DropShadow(cr, can, 1, 0, 0.5, 0.5);
    can(cr);
    FillVertical(cr, 2, 18, Rgb(0xFF6B5A), Rgb(0xC0161B));
    Stroke(cr, Rgb(0x3A0505), 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 9);
    cairo_line_to(cr, 14, 15);
    cairo_move_to(cr, 14, 9);
    cairo_line_to(cr, 8, 15);
    Stroke(cr, Rgb(0xFFD0C8), 1.3);
    cairo_new_path(cr);
    RoundedRect(cr, 11, 0.5, 4, 2.5, 1);
    SetColor(cr, Rgb(0x3A0505));
    cairo_fill(cr);
    // Exclamation mark.
    RoundedRect(cr, 22, 2, 5, 11, 2.5);
    cairo_arc(cr, 24.5, 16, 2.5, 0, 2 * M_PI);
    SetColor(cr, palette::kGold);
    cairo_fill_preserve(cr);
    Stroke(cr, Rgb(0x3A2500), 1.1);
    cairo_new_path(cr);
    out.Write("fuel.tga", c);
}

// Soft white cumulus built from overlapping puffs, shaded grey underneath, partly see-through.
void PaintClouds(cOutput& out)
{
    const cTextureEntry& texture = TextureEntry("clouds.tga");
    cCanvas c(texture.width, texture.height);
    for (int type = 0; type < 10; ++type)
    {
        const cTexRect& r = clouds::rects[type];
        cRandom rnd(1000 + type);
        cCanvas puff(256, 256);
        cairo_t* pc = puff.Cr();
        const bool wisp = type >= 7;
        const double spreadX = wisp ? 100 : 66 + (type % 4) * 8, spreadY = wisp ? 24 : 38 + (type % 3) * 7;
        const int count = wisp ? 46 : 34 + type * 3;
        for (int i = 0; i < count; ++i)
        {
            const double angle = rnd.Range(0, 2 * M_PI), reach = std::sqrt(rnd.Unit());
            const double x = 128 + std::cos(angle) * reach * spreadX;
            const double y = 128 + std::sin(angle) * reach * spreadY;
            const double radius = (wisp ? rnd.Range(14, 26) : rnd.Range(24, 44)) * (1.15 - 0.55 * reach);
            cairo_arc(pc, x, y, radius, 0, 2 * M_PI);
            cairo_pattern_t* p = cairo_pattern_create_radial(x, y - radius * 0.35, 0, x, y, radius);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.75, 0.95, 0.97, 1, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 0.88, 0.94, 0);
            cairo_set_source(pc, p);
            cairo_fill(pc);
            cairo_pattern_destroy(p);
        }
        Blur(puff.Surface(), wisp ? 12 : 7);
        // Grey-blue shade on the underside.
        cairo_set_operator(pc, CAIRO_OPERATOR_ATOP);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, 128 - spreadY, 0, 128 + spreadY + 20);
        cairo_pattern_add_color_stop_rgba(shade, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(shade, 1, 0.55, 0.62, 0.72, 0.55);
        cairo_set_source(pc, shade);
        cairo_paint(pc);
        cairo_pattern_destroy(shade);
        cairo_t* cr = c.Cr();
        cairo_set_source_surface(cr, puff.Surface(), r.x, r.y);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, wisp ? 0.6 : 0.78);
        cairo_reset_clip(cr);
    }
    out.Write("clouds.tga", c);
}

} // namespace

void PaintAirplaneArt(cOutput& out)
{
    PaintPlane(out);
    PaintPlaneLight(out);
    PaintHeadingArrow(out, "arrow.tga", palette::kWhite, Rgb(0xB8D8F0), 0.9);
    PaintHeadingArrow(out, "arrow2.tga", palette::kOrangeLight, palette::kOrange, 0.65);
    PaintAltitudeMarker(out, "altArrow.tga", palette::kWhite, Rgb(0xB8D8F0));
    PaintAltitudeMarker(out, "altArrow2.tga", palette::kOrangeLight, palette::kOrange);
    PaintAltitudeRuler(out);
    PaintCircle(out);
    PaintMarker(out, "over.tga", false);
    PaintMarker(out, "selection.tga", true);
    PaintLandingArrow(out);
    PaintLandingBubble(out);
    PaintZone(out);
    PaintNumberPanels(out);
    PaintFuel(out);
    PaintClouds(out);
}

} // namespace texgen
