// The HUD panel along the top right of the game screen: its opaque shape follows the outline airplanes bounce
// off, with wells where the game writes its counters, the wind dial, the two game-speed buttons and the wind
// arrow beside it in the same texture.

#include "Generators.h"

#include <cmath>

namespace texgen
{
namespace
{

constexpr double kDialX = 809, kDialY = 53, kDialRadius = 59;

// The bar along the top and the round wind dial hanging below its right end, as the outline describes.
void PanelPath(cairo_t* cr, double inset)
{
    const double left = hud::outline[1][0] + inset, barBottom = hud::outline[1][1] - inset;
    const double r = kDialRadius - inset;
    const double startAngle = M_PI + std::asin((kDialY - barBottom) / r);
    const double rightY = hud::outline[7][1] - inset;
    const double endAngle = std::asin((rightY - kDialY) / r);
    cairo_move_to(cr, left, -2);
    cairo_line_to(cr, left, barBottom - 8);
    cairo_arc_negative(cr, left + 8, barBottom - 8, 8, M_PI, M_PI / 2);
    cairo_line_to(cr, kDialX + r * std::cos(startAngle) - 6, barBottom);
    cairo_arc_negative(cr, kDialX, kDialY, r, startAngle, endAngle);
    cairo_line_to(cr, hud::panel.w + 2, rightY);
    cairo_line_to(cr, hud::panel.w + 2, -2);
    cairo_close_path(cr);
}

void Label(cairo_t* cr, const std::string& text, double right)
{
    cTextStyle style;
    style.font.size = 11;
    style.fill = Rgb(0xA9DBFF);
    style.outlineWidth = 2.5;
    style.align = eAlign::Right;
    Text(cr, text, right, 18.5, style);
}

void Well(cairo_t* cr, const cTexRect& slot, double padX)
{
    Inset(cr, slot.x - padX, slot.y - 2.5, slot.w + 2 * padX, slot.h + 5, 6, 0.7);
}

void Divider(cairo_t* cr, double x)
{
    cairo_move_to(cr, x, 8);
    cairo_line_to(cr, x, 30);
    Stroke(cr, Rgb(0x000000, 0.4), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, x + 1.5, 8);
    cairo_line_to(cr, x + 1.5, 30);
    Stroke(cr, WithAlpha(palette::kWhite, 0.18), 1);
    cairo_new_path(cr);
}

void PaintPanel(cairo_t* cr)
{
    DropShadow(
        cr, [](cairo_t* c) { PanelPath(c, 0); }, 6, 0, 4, 0.55);
    PanelPath(cr, 1);
    FillVertical(cr, 0, 112, Rgb(0x2A6DB0), Rgb(0x0B2A50));
    Stroke(cr, palette::kInk, 2.2);
    cairo_new_path(cr);
    PanelPath(cr, 3);
    Stroke(cr, WithAlpha(palette::kWhite, 0.35), 1.2);
    cairo_new_path(cr);
    // Gloss over the upper half of the bar.
    RoundedRect(cr, hud::outline[1][0] + 4, 2, hud::panel.w - hud::outline[1][0] - 6, 15, 6);
    FillVertical(cr, 2, 17, WithAlpha(palette::kWhite, 0.2), WithAlpha(palette::kWhite, 0.02));
    cairo_new_path(cr);

    Label(cr, "SPEED", hud::slowerButtonSlot.x - 5);
    Well(cr, hud::timeScaleCounter, 4);
    Divider(cr, 196);
    Airliner(cr, 232, 18.5, 24, palette::kWhite, palette::kOrange);
    Label(cr, "LANDED", hud::landedCounter.x - 6);
    Well(cr, hud::landedCounter, 3);
    Divider(cr, 420);
    // A small warning triangle before the error counter.
    cairo_move_to(cr, 446, 26);
    cairo_line_to(cr, 455, 10);
    cairo_line_to(cr, 464, 26);
    cairo_close_path(cr);
    FillVertical(cr, 10, 26, palette::kOrangeLight, palette::kOrange);
    Stroke(cr, palette::kInk, 1.3);
    cairo_new_path(cr);
    cTextStyle mark;
    mark.font.size = 10;
    mark.fill = palette::kInk;
    mark.outlineWidth = 0;
    Text(cr, "!", 455, 20.5, mark);
    Label(cr, "ERRORS", hud::errorCounter.x - 6);
    Well(cr, hud::errorCounter, 3);
    Divider(cr, 592);
    Label(cr, "SCORE", hud::scoreCounter.x - 6);
    Well(cr, hud::scoreCounter, 3);

    // Wind dial: a round face with a tick ring for the arrow to travel on, and the strength below the centre.
    cairo_arc(cr, kDialX, kDialY, 36, 0, 2 * M_PI);
    FillRadial(cr, kDialX, kDialY - 8, 40, Rgb(0x1D5A96), Rgb(0x061B36));
    Stroke(cr, palette::kInk, 2);
    cairo_new_path(cr);
    cairo_arc(cr, kDialX, kDialY, 34, 0, 2 * M_PI);
    Stroke(cr, WithAlpha(palette::kWhite, 0.3), 1);
    cairo_new_path(cr);
    for (int i = 0; i < 24; ++i)
    {
        const double a = i * M_PI / 12;
        const double inner = i % 6 == 0 ? 25 : 28;
        cairo_move_to(cr, kDialX + inner * std::cos(a), kDialY + inner * std::sin(a));
        cairo_line_to(cr, kDialX + 31 * std::cos(a), kDialY + 31 * std::sin(a));
        Stroke(cr, WithAlpha(palette::kWhite, i % 6 == 0 ? 0.8 : 0.4), i % 6 == 0 ? 1.6 : 1);
        cairo_new_path(cr);
    }
    cTextStyle windLabel;
    windLabel.font.size = 9;
    windLabel.fill = Rgb(0xA9DBFF);
    windLabel.outlineWidth = 2;
    Text(cr, "WIND", kDialX, kDialY - 9, windLabel);
    Inset(cr, hud::windCounter.x - 3, hud::windCounter.y - 3, hud::windCounter.w + 6, hud::windCounter.h + 6,
          5, 0.7);
}

void SpeedButton(cairo_t* cr, const cTexRect& r, bool faster, bool hover)
{
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    cairo_arc(cr, cx, cy, 7, 0, 2 * M_PI);
    FillVertical(cr, r.y, r.y + r.h, hover ? Rgb(0xFFD36B) : Rgb(0x6CC4FF),
                 hover ? Rgb(0xF07C12) : Rgb(0x1E63B4));
    Stroke(cr, hover ? Rgb(0x5A2A00) : palette::kInk, 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 3.5, cy);
    cairo_line_to(cr, cx + 3.5, cy);
    if (faster)
    {
        cairo_move_to(cr, cx, cy - 3.5);
        cairo_line_to(cr, cx, cy + 3.5);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Rotated to the wind's angle: a pointer on the dial's ring showing where the wind blows.
void WindArrow(cairo_t* cr)
{
    const cTexRect& r = hud::windArrow;
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    auto path = [&](cairo_t* c)
    {
        cairo_move_to(c, cx + 31, cy);
        cairo_line_to(c, cx + 19, cy - 7.5);
        cairo_line_to(c, cx + 22, cy);
        cairo_line_to(c, cx + 19, cy + 7.5);
        cairo_close_path(c);
    };
    DropShadow(cr, path, 1.5, 0, 0, 0.5);
    path(cr);
    FillVertical(cr, cy - 8, cy + 8, palette::kOrangeLight, palette::kOrange);
    Stroke(cr, Rgb(0x4A1E00), 1.2);
    cairo_new_path(cr);
    // A faint tail on the opposite side of the ring.
    cairo_arc(cr, cx, cy, 28, M_PI - 0.35, M_PI + 0.35);
    Stroke(cr, WithAlpha(palette::kOrangeLight, 0.6), 2.5);
    cairo_new_path(cr);
}

} // namespace

void PaintHudArt(cOutput& out)
{
    const cTextureEntry& texture = TextureEntry("hud.tga");
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, hud::panel.w, hud::panel.h);
    cairo_clip(cr);
    PaintPanel(cr);
    cairo_restore(cr);
    SpeedButton(cr, hud::slowerNormal, false, false);
    SpeedButton(cr, hud::slowerHover, false, true);
    SpeedButton(cr, hud::fasterNormal, true, false);
    SpeedButton(cr, hud::fasterHover, true, true);
    WindArrow(cr);
    out.Write("hud.tga", c);
}

} // namespace texgen
