// Caption words shown over airplanes, the mouse cursor and the application icon.

#include "Generators.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace texgen
{
namespace
{

// Draws the word centred in r on its own canvas, puts a shadow of that shape 1 px lower, then
// paints the word over it at r.
void Caption(cairo_t* cr, const cTexRect& r, const std::string& word, const cRgba& fill, const cRgba& outline)
{
    cTextStyle style;
    style.font.size = 26;
    style.fill = fill;
    style.outline = outline;
    style.outlineWidth = 5;
    cCanvas shape(static_cast<int>(r.w), static_cast<int>(r.h));
    Text(shape.Cr(), word, r.w / 2, r.h / 2, style);
    ShadowOf(cr, shape, 2, r.x, r.y + 1, 0.5);
    cairo_set_source_surface(cr, shape.Surface(), r.x, r.y);
    cairo_paint(cr);
}

void PaintTexts(cOutput& out)
{
    // Both captions share one 256 × 64 texture, each inside its own rectangle.
    cCanvas c(256, 64);
    Caption(c.Cr(), texts::warningCaption, "WARNING!", Rgb(0xFF6A3D), Rgb(0x3A0A00));
    Caption(c.Cr(), texts::touchdownCaption, "TOUCHDOWN!", Rgb(0x8CFF6A), Rgb(0x0D3A08));
    out.Write("texts.tga", c);
}

// An arrow whose tip is the hot spot.
void PaintCursor(cOutput& out)
{
    cCanvas c(32, 32);
    cairo_t* cr = c.Cr();
    // Offsets of 0.5 and 0.6 px put the arrow tip inside the hot-spot pixel rather than on its
    // corner.
    const double hx = cursor::hotX + 0.5, hy = cursor::hotY + 0.6;
    auto path = [&](cairo_t* k)
    {
        cairo_move_to(k, hx, hy);
        cairo_line_to(k, hx, hy + 22);
        cairo_line_to(k, hx + 5.5, hy + 17);
        cairo_line_to(k, hx + 9, hy + 25.5);
        cairo_line_to(k, hx + 12.5, hy + 24);
        cairo_line_to(k, hx + 9, hy + 15.5);
        cairo_line_to(k, hx + 16, hy + 15.5);
        cairo_close_path(k);
    };
    DropShadow(cr, path, 2, 1.5, 1.5, 0.5);
    path(cr);
    FillVertical(cr, hy, hy + 25, palette::kWhite, Rgb(0xD6E6F5));
    Stroke(cr, palette::kInk, 1.3);
    cairo_new_path(cr);
    out.Write("cursor.tga", c);
}

// The icon on a 64 x 64 grid; larger or smaller icons scale the context first.
void DrawIcon(cairo_t* cr)
{
    RoundedRect(cr, 2, 2, 60, 60, 14);
    FillVertical(cr, 2, 62, Rgb(0x6CCBFF), Rgb(0x1D5FAE));
    Stroke(cr, palette::kInk, 2);
    cairo_new_path(cr);
    // A runway under the airplane.
    cairo_save(cr);
    cairo_translate(cr, 32, 46);
    cairo_rotate(cr, -0.45);
    RoundedRect(cr, -26, -5, 52, 10, 2);
    SetColor(cr, Rgb(0x3A4350));
    cairo_fill(cr);
    // Dashes start at −20, −11, −2, 7 and 16, each 5 long, along the runway's centre.
    for (int i = -20; i <= 16; i += 9)
    {
        cairo_rectangle(cr, i, -0.8, 5, 1.6);
    }
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // Translating to (34, 26), rotating and translating back turns the airliner about its own
    // position.
    cairo_translate(cr, 34, 26);
    cairo_rotate(cr, M_PI - 0.45);
    cairo_translate(cr, -34, -26);
    Airliner(cr, 34, 26, 44, palette::kWhite, palette::kOrange);
    cairo_restore(cr);
}

void PaintIcon(cOutput& out)
{
    cCanvas c(64, 64);
    DrawIcon(c.Cr());
    out.Write("icon.tga", c);
}

} // namespace

// Writes the icon at seven sizes as PNGs under themeFolder/NxN/apps. A directory or write error is
// reported and makes the result false, but the remaining sizes are still tried.
bool PaintDesktopIcons(const std::string& themeFolder)
{
    bool ok = true;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
    {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(themeFolder) / sizeName / "apps";
        std::error_code error;
        // The error_code overload reports failure instead of throwing; the check comes after
        // drawing.
        std::filesystem::create_directories(folder, error);
        cCanvas c(size, size);
        // Scaling by size / 64 maps the 64 grid onto the canvas: 16 gives 0.25, 256 gives 4.
        cairo_scale(c.Cr(), size / 64.0, size / 64.0);
        DrawIcon(c.Cr());
        if (error || cairo_surface_write_to_png(c.Surface(), (folder / "aerovinta.png").c_str()) !=
                         CAIRO_STATUS_SUCCESS)
        {
            std::fprintf(stderr, "texgen: cannot write the %s icon into %s\n", sizeName.c_str(),
                         folder.c_str());
            ok = false;
        }
    }
    return ok;
}

void PaintMiscArt(cOutput& out)
{
    PaintTexts(out);
    PaintCursor(out);
    PaintIcon(out);
}

} // namespace texgen
