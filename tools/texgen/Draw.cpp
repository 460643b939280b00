/*
 * Cairo helpers for the texture painters: colour mixing, an ARGB32 canvas that turns into
 * straight-alpha BGRA bytes, path builders for rounded rectangles, stars and an airliner, gradient
 * fills and round strokes, a box blur behind drop shadows, text layout, and composite widgets such
 * as panels, wells, title bands and button faces. Fills and strokes use cairo's preserve variants,
 * so a caller builds one path, fills it, strokes it one or more times and then clears it with
 * cairo_new_path; the widgets follow that sequence themselves. Path drawing happens in the
 * context's user space, while Blur and PaintPixels rewrite the surface's premultiplied pixels
 * directly, flushing before and marking the surface dirty after.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace texgen
{

cRgba Mix(const cRgba& a, const cRgba& b, double t)
{
    // Interpolates each channel, alpha included, without clamping: t = 0 gives a, t = 1 gives b,
    // and values outside 0 to 1 extrapolate.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

cRgba WithAlpha(const cRgba& c, double a)
{
    return {c.r, c.g, c.b, a};
}

// The canvas owns both the surface and the context made on it; the destructor frees the context
// before the surface it draws on.
cCanvas::cCanvas(int width_, int height_)
    : width(width_), height(height_),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)), cr(cairo_create(surface))
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
}

cCanvas::~cCanvas()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Rows are read at cairo's stride, which may include padding, and written tightly packed, width
// times 4 bytes each.
std::vector<std::uint8_t> cCanvas::ToBgra() const
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
    {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x)
        {
            // An ARGB32 pixel is a native 32-bit word with alpha in the top byte, so the low byte
            // is blue, then green, then red, matching BGRA order.
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * width + x) * 4];
            // cairo keeps premultiplied colour; TGA wants it straight.
            auto straight = [a](unsigned c)
            { return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255u, (c * 255 + a / 2) / a)); };
            // Un-premultiplies with rounding: for a = 128 and a stored 64, (64 * 255 + 64) / 128
            // gives 128. Fully transparent pixels become zero in every channel.
            o[0] = straight(p & 0xFF);
            o[1] = straight((p >> 8) & 0xFF);
            o[2] = straight((p >> 16) & 0xFF);
            o[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

void SetColor(cairo_t* cr, const cRgba& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // The radius is capped at half the width and half the height, so asking for h / 2 or more
    // gives fully round ends. The new sub-path keeps the outline from joining any earlier current
    // point; the arcs run clockwise from the top right corner.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, const cRgba& top, const cRgba& bottom)
{
    // The gradient runs from row y0 to y1 in user space whatever the path's extent; outside that
    // span the end colours hold. Cairo keeps its own reference to the pattern, so destroying it
    // after cairo_set_source is fine.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double radius, const cRgba& inner, const cRgba& outer)
{
    // Same as FillVertical with a circular gradient from the centre out to radius, keeping the
    // path for a following Stroke.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Stroke(cairo_t* cr, const cRgba& c, double width)
{
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
}

namespace
{

// One horizontal and one vertical running-sum pass over every channel.
void BoxBlurPass(std::vector<std::uint32_t>& px, int w, int h, int r)
{
    // Each pass writes into tmp and then swaps, so px always holds the latest result and tmp is
    // reused as the next target.
    std::vector<std::uint32_t> tmp(px.size());
    const int window = 2 * r + 1;
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool horizontal = pass == 0;
        const int lines = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line)
        {
            auto at = [&](int i) -> std::uint32_t
            {
                // Positions off either end are clamped to the edge pixel, so the border colour is
                // repeated rather than fading to transparent.
                i = std::clamp(i, 0, length - 1);
                return horizontal ? px[static_cast<std::size_t>(line) * w + i]
                                  : px[static_cast<std::size_t>(i) * w + line];
            };
            // Seeds the window of 2r + 1 samples around position 0; with r = 1 that is the first
            // pixel twice plus the second.
            unsigned sum[4] = {};
            for (int i = -r; i <= r; ++i)
                for (int c = 0; c < 4; ++c)
                    sum[c] += (at(i) >> (8 * c)) & 0xFF;
            for (int i = 0; i < length; ++i)
            {
                std::uint32_t v = 0;
                for (int c = 0; c < 4; ++c)
                    v |= (sum[c] / window) << (8 * c);
                (horizontal ? tmp[static_cast<std::size_t>(line) * w + i]
                            : tmp[static_cast<std::size_t>(i) * w + line]) = v;
                // Slides the window one step by dropping the sample at i - r and adding the one at
                // i + r + 1. The difference is unsigned and may wrap, but adding it wraps back, so
                // the sum stays exact.
                const std::uint32_t out = at(i - r), in = at(i + r + 1);
                for (int c = 0; c < 4; ++c)
                    sum[c] += ((in >> (8 * c)) & 0xFF) - ((out >> (8 * c)) & 0xFF);
            }
        }
        px.swap(tmp);
    }
}

} // namespace

void Blur(cairo_surface_t* surface, int radius)
{
    // A radius of zero or less leaves the surface untouched.
    if (radius <= 0)
        return;
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride), w,
                    &px[static_cast<std::size_t>(y) * w]);
    // Three box passes approximate a Gaussian. Each uses half the radius but at least 1: radius 2
    // or 3 gives three passes with 3-pixel windows. The premultiplied channels are blurred as
    // stored.
    for (int i = 0; i < 3; ++i)
        BoxBlurPass(px, w, h, std::max(1, radius / 2));
    for (int y = 0; y < h; ++y)
        std::copy_n(&px[static_cast<std::size_t>(y) * w], w,
                    reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride));
    cairo_surface_mark_dirty(surface);
}

void DropShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double blur, double dx, double dy,
                double alpha)
{
    // The caller's current path is discarded here and the save/restore brings back the caller's
    // matrix and source, so callers build the shape's own path after the shadow.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The path is measured in user space, then its corners are turned into device pixels so the
    // offscreen surface can be sized in pixels.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    // The padding leaves room for the blur to spread: blur 2 gives a 6-pixel margin on each side.
    const int pad = static_cast<int>(std::ceil(blur * 2)) + 2;
    const int ox = static_cast<int>(std::floor(std::min(x0, x1))) - pad;
    const int oy = static_cast<int>(std::floor(std::min(y0, y1))) - pad;
    const int w = static_cast<int>(std::ceil(std::fabs(x1 - x0))) + 2 * pad;
    const int h = static_cast<int>(std::ceil(std::fabs(y1 - y0))) + 2 * pad;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* sc = cairo_create(s);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The offscreen context maps user space as cr does, then shifts it by the surface's origin, so
    // the shape lands at the same pixels inside the small surface.
    cairo_translate(sc, -ox, -oy);
    cairo_transform(sc, &m);
    path(sc);
    cairo_set_source_rgba(sc, 0, 0, 0, 1);
    cairo_fill(sc);
    cairo_destroy(sc);
    Blur(s, static_cast<int>(blur));
    // With the identity matrix the mask is placed in device pixels, so dx and dy are pixel offsets
    // whatever transform the caller has set.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_mask_surface(cr, s, ox + dx, oy + dy);
    cairo_surface_destroy(s);
    cairo_restore(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, const cPanelStyle& style)
{
    const double b = style.borderWidth;
    // The shadow follows the shape inset by the border width, blurred by 5 and dropped 3 pixels.
    if (style.shadow > 0)
        DropShadow(
            cr, [&](cairo_t* c) { RoundedRect(c, x + b, y + b, w - 2 * b, h - 2 * b, style.radius); }, 5, 0,
            3, style.shadow);
    cairo_new_path(cr);
    // The outline is inset by half the border width so the stroke lies inside the rectangle: with
    // b = 3 the path sits 1.5 pixels in and the stroke covers pixels 0 to 3.
    RoundedRect(cr, x + b / 2, y + b / 2, w - b, h - b, style.radius);
    FillVertical(cr, y, y + h, style.top, style.bottom);
    Stroke(cr, style.border, b);
    cairo_new_path(cr);
    // A thin rim one and a half borders in, with the corner radius reduced by the border width to
    // stay parallel to the outer edge.
    RoundedRect(cr, x + b * 1.5, y + b * 1.5, w - 3 * b, h - 3 * b, style.radius - b);
    Stroke(cr, style.rim, 1.2);
    cairo_new_path(cr);
    // Gloss on the upper part.
    cairo_save(cr);
    // The gloss covers 35 percent of the height but at most 60 pixels, fading from 14 percent
    // white to clear; save and restore put back the previous source.
    RoundedRect(cr, x + b * 2, y + b * 2, w - 4 * b, std::min(h * 0.35, 60.0), style.radius - b);
    FillVertical(cr, y, y + std::min(h * 0.35, 60.0), WithAlpha(palette::kWhite, 0.14),
                 WithAlpha(palette::kWhite, 0.0));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Inset(cairo_t* cr, double x, double y, double w, double h, double radius, double alpha)
{
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, radius);
    // Darker at the top, with alpha raised by 0.1 (0.7 gives 0.8), for a sunken look.
    FillVertical(cr, y, y + h, Rgb(0x020C1C, alpha + 0.1), Rgb(0x0A2444, alpha));
    cairo_new_path(cr);
    // The half-pixel inset puts the 1-pixel edge on whole pixel rows and columns, and the light
    // line half a pixel above the bottom gives a lower highlight between the corner curves.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    Stroke(cr, Rgb(0x000000, 0.35), 1);
    cairo_new_path(cr);
    cairo_move_to(cr, x + radius, y + h - 0.5);
    cairo_line_to(cr, x + w - radius, y + h - 0.5);
    Stroke(cr, WithAlpha(palette::kWhite, 0.25), 1);
    cairo_new_path(cr);
}

void TitleBand(cairo_t* cr, double x, double y, double w, double h, const std::string& title, double size)
{
    cairo_new_path(cr);
    // A radius of h / 2 makes a pill; the highlight then covers the upper 45 percent of the band.
    RoundedRect(cr, x, y, w, h, h / 2);
    FillVertical(cr, y, y + h, palette::kOrangeLight, palette::kOrange);
    Stroke(cr, Rgb(0x7A3A00), 2);
    cairo_new_path(cr);
    RoundedRect(cr, x + 3, y + 2.5, w - 6, h * 0.45, h * 0.3);
    SetColor(cr, WithAlpha(palette::kWhite, 0.3));
    cairo_fill(cr);
    cTextStyle style;
    style.font.size = size;
    style.outline = Rgb(0x5A2A00);
    Text(cr, title, x + w / 2, y + h / 2, style);
}

namespace
{

void SelectFont(cairo_t* cr, const cFont& font)
{
    // Uses cairo's toy font API with the family name, normal slant and the bold flag.
    cairo_select_font_face(cr, font.family, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

} // namespace

// Returns the pen advance rather than the inked width and leaves the font selected on the context.
double TextWidth(cairo_t* cr, const std::string& text, const cFont& font)
{
    SelectFont(cr, font);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

void Text(cairo_t* cr, const std::string& text, double x, double y, const cTextStyle& style)
{
    cairo_save(cr);
    SelectFont(cr, style.font);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double left = x;
    // The horizontal anchor uses the advance width: centred text starts half the advance left of
    // x, right-aligned text a full advance left.
    if (style.align == eAlign::Centre)
        left = x - e.x_advance / 2;
    else if (style.align == eAlign::Right)
        left = x - e.x_advance;
    // Centre the capital height on y.
    const double baseline = y + style.font.size * 0.36;
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, text.c_str());
    // The outline is stroked before the fill, so the fill covers its inner half and only the outer
    // half shows; it is skipped when its width or alpha is zero.
    if (style.outlineWidth > 0 && style.outline.a > 0)
    {
        SetColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, style.fill);
    cairo_fill(cr);
    // The restore undoes the font and colour changes; cairo_fill has already consumed the glyph
    // path.
    cairo_restore(cr);
}

double TextBlock(cairo_t* cr, const std::string& text, double x, double y, double w, double lineHeight,
                 const cTextStyle& style)
{
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    // Each newline starts a paragraph. Words are read with >>, so runs of spaces collapse to one,
    // and an empty paragraph still yields an empty line.
    while (std::getline(paragraphs, paragraph))
    {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word)
        {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // Greedy wrapping: a word moves to a new line only when the line already has text, so
            // a word wider than w stays alone on its own overflowing line.
            if (!line.empty() && TextWidth(cr, candidate, style.font) > w)
            {
                lines.push_back(line);
                line = word;
            }
            else
                line = candidate;
        }
        lines.push_back(line);
    }
    const double anchor = style.align == eAlign::Centre  ? x + w / 2
                          : style.align == eAlign::Right ? x + w
                                                         : x;
    for (const std::string& line : lines)
    {
        Text(cr, line, anchor, y, style);
        y += lineHeight;
    }
    // Returns the y past the last line, the start plus the line count times lineHeight.
    return y;
}

void ButtonFace(cairo_t* cr, double x, double y, double w, double h, eLook look, const std::string& label,
                double fontSize)
{
    // Normal is blue with ink outlines and white text; each other look swaps the gradient, border
    // and text outline, and Unavailable also greys the text.
    cRgba top = Rgb(0x5CB8F5), bottom = Rgb(0x1E63B4), border = palette::kInk, outline = palette::kInk;
    cRgba fill = palette::kWhite;
    if (look == eLook::Hover)
    {
        top = Rgb(0xFFD36B);
        bottom = Rgb(0xF07C12);
        border = Rgb(0x6B2E00);
        outline = Rgb(0x6B2E00);
    }
    else if (look == eLook::Selected)
    {
        top = Rgb(0x8BE07A);
        bottom = Rgb(0x2E9A3A);
        border = Rgb(0x0F3D14);
        outline = Rgb(0x0F3D14);
    }
    else if (look == eLook::Unavailable)
    {
        top = Rgb(0xB5BCC4);
        bottom = Rgb(0x7C858F);
        border = Rgb(0x3A4048);
        outline = Rgb(0x3A4048);
        fill = Rgb(0xE6E9EC);
    }
    // Corners are at most 12 pixels round. The face is three pixels shorter than the cell, leaving
    // the bottom rows for the shadow dropped 1.5 pixels: h = 29 gives a 26-row face with radius
    // 12.
    const double r = std::min(h / 2, 12.0);
    DropShadow(
        cr, [&](cairo_t* c) { RoundedRect(c, x + 1, y + 1, w - 2, h - 2, r); }, 2, 0, 1.5, 0.45);
    cairo_new_path(cr);
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 3, r);
    FillVertical(cr, y + 1, y + h - 2, top, bottom);
    Stroke(cr, border, 1.6);
    cairo_new_path(cr);
    // The gloss covers the upper 45 percent of the face, dimmer on Unavailable buttons.
    RoundedRect(cr, x + 3, y + 2.5, w - 6, (h - 3) * 0.45, r * 0.7);
    SetColor(cr, WithAlpha(palette::kWhite, look == eLook::Unavailable ? 0.2 : 0.32));
    cairo_fill(cr);
    if (!label.empty())
    {
        cTextStyle style;
        style.font.size = fontSize;
        style.fill = fill;
        style.outline = outline;
        style.outlineWidth = 2.6;
        // The label's cap height is centred on the face's middle row, y + (h - 2) / 2.
        Text(cr, label, x + w / 2, y + (h - 2) / 2, style);
    }
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    cairo_new_sub_path(cr);
    // Builds 2 * points vertices a step of pi / points apart, alternating outer and inner radii
    // and starting straight up plus rotation; five points give ten vertices 36 degrees apart.
    for (int i = 0; i < points * 2; ++i)
    {
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void StarBadge(cairo_t* cr, double cx, double cy, double radius)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    // The disc is shaded light blue to dark top to bottom, then a gold ring is stroked two pixels
    // inside its edge.
    FillVertical(cr, cy - radius, cy + radius, Rgb(0x2C6FB8), Rgb(0x0E2F5A));
    Stroke(cr, palette::kInk, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius - 2, 0, 2 * M_PI);
    Stroke(cr, Rgb(0xFFE58A), 1.2);
    cairo_new_path(cr);
    // The star is 0.72 of the radius outside and 0.3 inside, nudged down by 5 percent of the
    // radius.
    StarPath(cr, cx, cy + radius * 0.05, radius * 0.72, radius * 0.3, 5);
    FillVertical(cr, cy - radius, cy + radius, Rgb(0xFFF3A6), Rgb(0xF5A300));
    Stroke(cr, Rgb(0x6B3B00), 1.1);
    cairo_new_path(cr);
}

void Airliner(cairo_t* cr, double cx, double cy, double length, const cRgba& body, const cRgba& accent)
{
    // Drawn in a 64-unit frame with the nose at x = -30.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A scale of length / 60 makes the fuselage, which runs from -30 to 31, about length pixels
    // long with the nose toward negative x; save and restore undo the translate and scale.
    const double s = length / 60.0;
    cairo_scale(cr, s, s);
    const cRgba outline = Rgb(0x1A2A3A, 0.85);
    const cRgba shade = Mix(body, Rgb(0x60748A), 0.45);
    // Runs a shape twice, with side 1 and -1, drawing it once on each side of the fuselage's
    // centre line.
    auto mirror = [&](auto&& shape)
    {
        shape(1.0);
        shape(-1.0);
    };
    // Wings, swept back toward +x.
    mirror(
        [&](double side)
        {
            cairo_new_path(cr);
            cairo_move_to(cr, -8, 2.5 * side);
            cairo_line_to(cr, 10, 28 * side);
            cairo_line_to(cr, 15, 28.5 * side);
            cairo_line_to(cr, 8, 2.5 * side);
            cairo_close_path(cr);
            // One gradient spans both wing tips, -28 to 28, so the two wings shade alike.
            FillVertical(cr, -28, 28, body, shade);
            Stroke(cr, outline, 0.9);
            // Engine pod under the wing.
            cairo_new_path(cr);
            RoundedRect(cr, -6.5, 11.5 * side - 2.1, 10, 4.2, 2);
            SetColor(cr, Mix(shade, Rgb(0x2A3440), 0.5));
            cairo_fill_preserve(cr);
            Stroke(cr, outline, 0.8);
            cairo_new_path(cr);
            // Wing tip in the accent colour.
            cairo_move_to(cr, 9.3, 27 * side);
            cairo_line_to(cr, 10, 28 * side);
            cairo_line_to(cr, 15, 28.5 * side);
            cairo_line_to(cr, 14.3, 27 * side);
            cairo_close_path(cr);
            SetColor(cr, accent);
            cairo_fill(cr);
            // Tail plane.
            cairo_new_path(cr);
            cairo_move_to(cr, 19, 2 * side);
            cairo_line_to(cr, 26, 11.5 * side);
            cairo_line_to(cr, 29.5, 11.5 * side);
            cairo_line_to(cr, 27.5, 2 * side);
            cairo_close_path(cr);
            FillVertical(cr, -12, 12, Mix(accent, palette::kWhite, 0.25), accent);
            Stroke(cr, outline, 0.8);
        });
    // Fuselage.
    cairo_new_path(cr);
    cairo_move_to(cr, -30, 0);
    cairo_curve_to(cr, -30, -3.2, -27, -4, -23, -4);
    cairo_line_to(cr, 22, -3.6);
    cairo_curve_to(cr, 27, -3, 30, -1.2, 31, 0);
    cairo_curve_to(cr, 30, 1.2, 27, 3, 22, 3.6);
    cairo_line_to(cr, -23, 4);
    cairo_curve_to(cr, -27, 4, -30, 3.2, -30, 0);
    cairo_close_path(cr);
    // The fuselage goes from 60 percent toward white along its top edge to the shade colour along
    // the bottom.
    FillVertical(cr, -4, 4, Mix(body, palette::kWhite, 0.6), shade);
    Stroke(cr, outline, 0.9);
    // Fin seen from above and a cheat line.
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 0);
    cairo_line_to(cr, 30, 0);
    Stroke(cr, accent, 2.2);
    cairo_new_path(cr);
    cairo_move_to(cr, -20, 0);
    cairo_line_to(cr, 14, 0);
    Stroke(cr, WithAlpha(accent, 0.55), 1.0);
    cairo_new_path(cr);
    // Cockpit windows.
    cairo_move_to(cr, -27.3, -1.8);
    cairo_curve_to(cr, -26, -2.6, -24.5, -2.6, -24, -2.2);
    cairo_line_to(cr, -24, 2.2);
    cairo_curve_to(cr, -24.5, 2.6, -26, 2.6, -27.3, 1.8);
    cairo_close_path(cr);
    SetColor(cr, Rgb(0x1B3550));
    cairo_fill(cr);
    cairo_restore(cr);
}

void PaintPixels(cCanvas& canvas, const std::function<cRgba(double x, double y)>& colour)
{
    cairo_surface_t* s = canvas.Surface();
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < canvas.Height(); ++y)
    {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < canvas.Width(); ++x)
        {
            // The callback receives pixel centres and returns a straight colour, which is clamped,
            // premultiplied and rounded into ARGB32, replacing each pixel's previous content. For
            // example, red at alpha 0.5 stores alpha 128 and red 128.
            const cRgba c = colour(x + 0.5, y + 0.5);
            const double a = std::clamp(c.a, 0.0, 1.0);
            auto channel = [a](double v)
            { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * a * 255 + 0.5); };
            row[x] = (static_cast<std::uint32_t>(a * 255 + 0.5) << 24) | (channel(c.r) << 16) |
                     (channel(c.g) << 8) | channel(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
}

void ShadowOf(cairo_t* cr, const cCanvas& shape, double blur, double dx, double dy, double alpha)
{
    // The copy is padded by twice the blur plus two pixels so the blur can spread past the shape's
    // edges.
    const int pad = static_cast<int>(blur * 2) + 2;
    cCanvas copy(shape.Width() + 2 * pad, shape.Height() + 2 * pad);
    cairo_set_source_surface(copy.Cr(), shape.Surface(), pad, pad);
    cairo_paint(copy.Cr());
    Blur(copy.Surface(), static_cast<int>(blur));
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    // Only the copy's alpha masks the colour; unlike DropShadow the mask uses cr's current matrix,
    // and the offset cancels the padding so the shadow sits dx, dy from where the shape would be
    // painted at the origin.
    cairo_mask_surface(cr, copy.Surface(), dx - pad, dy - pad);
    cairo_restore(cr);
}

double Smoothstep(double edge0, double edge1, double x)
{
    // Cubic easing of t clamped to 0 to 1: the midpoint maps to 0.5, and t = 0.25 gives 0.15625.
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace texgen
