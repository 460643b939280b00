#pragma once

// A small drawing kit over cairo: the palette, panels, buttons, text with outlines and soft shadows that
// every atlas painter shares, so the whole game keeps one look.

#include <cairo.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace texgen
{

struct cRgba
{
    double r = 0, g = 0, b = 0, a = 0;
};

constexpr cRgba Rgb(std::uint32_t hex, double a = 1.0)
{
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, a};
}
cRgba Mix(const cRgba& a, const cRgba& b, double t);
cRgba WithAlpha(const cRgba& c, double a);

namespace palette
{
inline constexpr cRgba kWhite = Rgb(0xFFFFFF);
inline constexpr cRgba kInk = Rgb(0x06203F);     // outlines and dark text
inline constexpr cRgba kNavy = Rgb(0x123E6E);    // panel bottom
inline constexpr cRgba kBlue = Rgb(0x2673C2);    // panel top
inline constexpr cRgba kSky = Rgb(0x56B4F0);     // highlights on blue
inline constexpr cRgba kSkyPale = Rgb(0xD9F0FF); // light boxes
inline constexpr cRgba kOrange = Rgb(0xF58A1F);  // warm accent
inline constexpr cRgba kOrangeLight = Rgb(0xFFC857);
inline constexpr cRgba kGreen = Rgb(0x3DBE4A);
inline constexpr cRgba kRed = Rgb(0xE53935);
inline constexpr cRgba kGold = Rgb(0xFFD23F);
inline constexpr cRgba kMessageInk = Rgb(0x003263); // the colour the game draws message texts in
} // namespace palette

// An ARGB image with its cairo context.
class cCanvas
{
public:
    cCanvas(int width, int height);
    ~cCanvas();
    cCanvas(const cCanvas&) = delete;
    cCanvas& operator=(const cCanvas&) = delete;

    cairo_t* Cr() const { return cr; }
    cairo_surface_t* Surface() const { return surface; }
    int Width() const { return width; }
    int Height() const { return height; }
    // Straight-alpha BGRA rows, top to bottom.
    std::vector<std::uint8_t> ToBgra() const;

private:
    int width, height;
    cairo_surface_t* surface;
    cairo_t* cr;
};

void SetColor(cairo_t* cr, const cRgba& c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with a vertical gradient between y0 and y1; the path is kept.
void FillVertical(cairo_t* cr, double y0, double y1, const cRgba& top, const cRgba& bottom);
// Fills the current path with a radial gradient; the path is kept.
void FillRadial(cairo_t* cr, double cx, double cy, double radius, const cRgba& inner, const cRgba& outer);
void Stroke(cairo_t* cr, const cRgba& c, double width);

// Box-blurs an image surface (three passes approximate a gaussian).
void Blur(cairo_surface_t* surface, int radius);
// A blurred, offset copy of the shape the callback traces, painted below what follows.
void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double blur, double dx, double dy,
                double alpha);

struct cPanelStyle
{
    cRgba top = palette::kBlue;
    cRgba bottom = palette::kNavy;
    cRgba border = palette::kInk;
    cRgba rim = WithAlpha(palette::kWhite, 0.45);
    double radius = 16;
    double borderWidth = 2.5;
    double shadow = 0.45;
};
// Rounded panel with shadow, gradient body, dark outline and a light inner rim.
void Panel(cairo_t* cr, double x, double y, double w, double h, const cPanelStyle& style);
// A dark recessed well for numbers and names.
void Inset(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha = 0.55);
// A title ribbon: orange band with the title in white.
void TitleBand(cairo_t* cr, double x, double y, double w, double h, const std::string& title, double size);

enum class eAlign
{
    Left,
    Centre,
    Right
};

struct cFont
{
    double size = 14;
    bool bold = true;
    const char* family = "Liberation Sans";
};

struct cTextStyle
{
    cFont font;
    cRgba fill = palette::kWhite;
    cRgba outline = palette::kInk;
    double outlineWidth = 3;
    eAlign align = eAlign::Centre;
};

double TextWidth(cairo_t* cr, const std::string& text, const cFont& font);
// One line with its vertical centre at y; x is the left, centre or right end by the alignment.
void Text(cairo_t* cr, const std::string& text, double x, double y, const cTextStyle& style);
// Lines wrapped to width w ("\n" forces a break), starting with the first line's centre at y.
// Returns the y of the line after the last.
double TextBlock(cairo_t* cr, const std::string& text, double x, double y, double w, double lineHeight,
                 const cTextStyle& style);

// Visual states of a picture button.
enum class eLook
{
    Normal,
    Hover,
    Selected,
    Unavailable
};
// Rounded button face with its label; hover is warm orange, the rest cool blue, unavailable grey.
void ButtonFace(cairo_t* cr, double x, double y, double w, double h, eLook look, const std::string& label,
                double fontSize);

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// A gold star badge in a dark disc.
void StarBadge(cairo_t* cr, double cx, double cy, double radius);
// Top-down airliner pointing to -x, nose at (cx - length / 2, cy).
void Airliner(cairo_t* cr, double cx, double cy, double length, const cRgba& body, const cRgba& accent);

// Sets every pixel from a function of its centre (straight alpha in, premultiplied stored).
void PaintPixels(cCanvas& canvas, const std::function<cRgba(double x, double y)>& colour);
// Paints a copy of another canvas blurred and darkened, as a shadow or halo of its shape.
void ShadowOf(cairo_t* cr, const cCanvas& shape, double blur, double dx, double dy, double alpha);
double Smoothstep(double edge0, double edge1, double x);

} // namespace texgen
