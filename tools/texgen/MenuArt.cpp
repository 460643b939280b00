// The level map with its airport cards and marks, the menu backdrop, the maker logo, the final-win screen
// and the final airport's picture.

#include "Airports.h"
#include "BackgroundPainter.h"
#include "Generators.h"
#include "Random.h"

#include <cmath>

namespace texgen
{
namespace
{

// Width and height used to turn a level's button position (its top-left corner) into a centre, so
// routes, marks and land bumps all centre on the cards.
constexpr double kCardW = 175, kCardH = 121;

// The centre of a level's card on the map.
cPoint2 CardCentre(int level)
{
    // Example: a button at (100, 50) gives a centre of (187.5, 110.5).
    return {map::buttonPosition[level][0] + kCardW / 2, map::buttonPosition[level][1] + kCardH / 2};
}

// Maps an integer lattice point to a repeatable value in [0, 1]. The coordinates are multiplied
// and XORed, the bits are mixed by shifts and a multiply, and the low 16 bits are divided by
// 65535. Unsigned arithmetic wraps, so any int is accepted, negative ones included.
double Hash(int x, int y)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Sums four octaves of value noise. Each octave blends the hashed values at the four corners of
// the cell holding (x, y) with the smoothstep weight 3f² − 2f³, so there are no creases at cell
// edges. The amplitudes 1, 0.5, 0.25 and 0.125 add up to 1.875, and dividing by that total keeps
// the result in [0, 1].
double SmoothNoise(double x, double y)
{
    double sum = 0, amp = 1, total = 0;
    for (int o = 0; o < 4; ++o)
    {
        // floor rather than a cast toward zero keeps negative coordinates in the right cell: x =
        // −0.3 lies in cell −1 with fx = 0.7.
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        const double fx = x - ix, fy = y - iy, sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        // Adding o * 1000 to the x index gives each octave its own lattice values, so the finer
        // octaves do not copy the coarse one.
        const double a = Hash(ix + o * 1000, iy), b = Hash(ix + 1 + o * 1000, iy);
        const double c = Hash(ix + o * 1000, iy + 1), d = Hash(ix + 1 + o * 1000, iy + 1);
        sum += amp * ((a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy);
        total += amp;
        amp *= 0.5;
        // Frequency grows 2.1 times per octave while the amplitude halves.
        x *= 2.1;
        y *= 2.1;
    }
    return sum / total;
}

// Land where noise and the airports' neighbourhoods are high enough; every card sits on land.
double LandHeight(double x, double y)
{
    // Noise on a 230 px scale, times 0.9 minus 0.25, gives a base height in [−0.25, 0.65]. Each
    // card then adds a Gaussian bump 0.55 high with a 120 px radius: 0.55 at its centre and 0.55/e
    // ≈ 0.20 at 120 px. Example: base noise 0.5 gives 0.20, which is sea, but on a card centre it
    // becomes 0.75, above the 0.42 sea level.
    double h = SmoothNoise(x / 230 + 3, y / 230 + 7) * 0.9 - 0.25;
    for (int level = 0; level < map::levelCount; ++level)
    {
        const cPoint2 c = CardCentre(level);
        const double d2 = ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) / (120.0 * 120.0);
        h += 0.55 * std::exp(-d2);
    }
    return h;
}

// Paints the map backdrop: terrain coloured pixel by pixel from LandHeight, then a faint grid,
// dashed curved routes between cards, the final airport's spot, the title band and the total-score
// plate.
void PaintMapScreen(cairo_t* cr)
{
    const cTexRect& s = map::screen;
    cCanvas world(static_cast<int>(s.w), static_cast<int>(s.h));
    PaintPixels(world,
                [](double x, double y)
                {
                    const double h = LandHeight(x, y);
                    const double sea = 0.42;
                    const double ripple = SmoothNoise(x / 14, y / 14) * 0.06;
                    // Depth runs over 0.35 of height below the 0.42 sea level: h = 0.25 gives
                    // depth 0.49, between shallow and deep blue. Ripples are scaled by 1 − depth,
                    // so they whiten only shallow water.
                    if (h < sea)
                    {
                        const double depth = std::clamp((sea - h) / 0.35, 0.0, 1.0);
                        cRgba water = Mix(Rgb(0x6FD0F0), Rgb(0x1E5FA8), Smoothstep(0.0, 1.0, depth));
                        return Mix(water, Rgb(0xFFFFFF), ripple * (1 - depth));
                    }
                    // A band 0.025 high just above sea level is painted as sand.
                    if (h < sea + 0.025)
                        return Rgb(0xF1DFA6);
                    // Land runs from light to dark green over 0.5 of height above the sea. Past up
                    // = 0.75 it turns toward brown, reaching a 0.625 mix at up = 1.
                    const double up = std::clamp((h - sea) / 0.5, 0.0, 1.0);
                    cRgba land = Mix(Rgb(0x8CC65A), Rgb(0x4E9440), up);
                    if (up > 0.75)
                        land = Mix(land, Rgb(0xB9A77A), (up - 0.75) * 2.5);
                    // Fine noise gives each land pixel a mix factor toward black between −0.05 and
                    // 0.05, which breaks up flat colour.
                    return Mix(land, Rgb(0x000000), (SmoothNoise(x / 6, y / 6) - 0.5) * 0.1);
                });
    cairo_set_source_surface(cr, world.Surface(), s.x, s.y);
    cairo_paint(cr);
    // Parallels and meridians.
    for (double x = 0; x < s.w; x += 137)
    {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, s.h);
    }
    for (double y = 0; y < s.h; y += 128)
    {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, s.w, y);
    }
    Stroke(cr, Rgb(0xFFFFFF, 0.12), 1);
    // The grid path is cleared so it is not stroked again along with the routes.
    cairo_new_path(cr);
    // Flight routes between neighbouring airports.
    const int routes[][2] = {{5, 8}, {8, 4}, {5, 7},  {7, 6},  {6, 9},  {9, 13}, {13, 14}, {14, 3}, {3, 1},
                             {1, 0}, {0, 2}, {2, 15}, {15, 7}, {11, 5}, {11, 4}, {10, 8},  {12, 5}, {12, 0}};
    // Each pair in routes names two levels whose card centres are joined by one dashed curve.
    const double routeDash[] = {6, 6};
    cairo_set_dash(cr, routeDash, 2, 0);
    for (const auto& r : routes)
    {
        const cPoint2 a = CardCentre(r[0]), b = CardCentre(r[1]);
        // Both control points sit at the midpoint, pushed sideways by 15% of the segment and at
        // right angles to it, so each route bows to one side: a = (0, 0) and b = (100, 0) give
        // (50, 15).
        const double mx = (a.x + b.x) / 2 - (b.y - a.y) * 0.15, my = (a.y + b.y) / 2 + (b.x - a.x) * 0.15;
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, mx, my, mx, my, b.x, b.y);
    }
    Stroke(cr, Rgb(0xFFFFFF, 0.55), 2);
    // The dash is turned off so that the ring fill, the plate and later strokes are solid until a
    // dash is set again.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    // The final airport's spot, a golden question until it opens.
    const cPoint2 f = CardCentre(15);
    // Level 15 has no card on the map. A translucent disc with a dashed gold rim and a "?" mark
    // its place.
    cairo_arc(cr, f.x, f.y, 40, 0, 2 * M_PI);
    SetColor(cr, Rgb(0x0A2548, 0.35));
    cairo_fill_preserve(cr);
    const double ringDash[] = {5, 4};
    cairo_set_dash(cr, ringDash, 2, 0);
    Stroke(cr, palette::kGold, 2.5);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cTextStyle q;
    q.font.size = 40;
    q.fill = palette::kGold;
    q.outlineWidth = 4;
    Text(cr, "?", f.x, f.y, q);
    // Title and the total score plate.
    TitleBand(cr, 16, 8, 270, 34, "CHOOSE AN AIRPORT", 17);
    const cTexRect& t = map::totalScoreCounter;
    // The plate reaches 118 px left of the counter rectangle to hold the right-aligned label,
    // which ends 8 px before the counter at its vertical middle. Inset then sinks an area slightly
    // larger than the counter itself.
    RoundedRect(cr, t.x - 118, t.y - 7, t.w + 126, t.h + 14, 12);
    SetColor(cr, Rgb(0x0A2548, 0.85));
    cairo_fill_preserve(cr);
    Stroke(cr, palette::kInk, 1.5);
    cairo_new_path(cr);
    cTextStyle label;
    label.font.size = 11;
    label.fill = Rgb(0xA9DBFF);
    label.outlineWidth = 2;
    label.align = eAlign::Right;
    Text(cr, "TOTAL SCORE", t.x - 8, t.y + t.h / 2, label);
    Inset(cr, t.x - 2, t.y - 3, t.w + 4, t.h + 6, 6, 0.7);
}

// A small airport seen from above, different for every level.
void MiniAirport(cairo_t* cr, double x, double y, double w, double h, int level)
{
    // Seeding with 500 + level makes each level's picture the same on every run and wherever it is
    // drawn. Each later rnd call depends on the calls before it, so adding or moving a call
    // changes the rest of the picture.
    cRandom rnd(500 + level);
    const cRgba grounds[] = {Rgb(0x7DB655), Rgb(0x9CBF5E), Rgb(0x6FA65A), Rgb(0xB8B070), Rgb(0x88B8C8)};
    // The ground colour cycles every five levels: level 7 uses grounds[2].
    const cRgba ground = grounds[level % 5];
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, Mix(ground, palette::kWhite, 0.15), Mix(ground, Rgb(0x000000), 0.1));
    cairo_new_path(cr);
    // Levels 1, 4, 7, 10 and 13 get a water disc centred on the bottom-left or bottom-right
    // corner, chosen by rnd. A sand ring 0.03w wide surrounds it.
    if (level % 3 == 1) // coast
    {
        const double cx = x + (rnd.Unit() < 0.5 ? 0 : w);
        cairo_arc(cr, cx, y + h, w * 0.45, 0, 2 * M_PI);
        SetColor(cr, Rgb(0xF0E2B0));
        cairo_fill(cr);
        cairo_arc(cr, cx, y + h, w * 0.42, 0, 2 * M_PI);
        FillVertical(cr, y, y + h, Rgb(0x5AB8E8), Rgb(0x2A7FC0));
        cairo_new_path(cr);
    }
    // 26 trees at random spots, each at least 4 px inside the edges.
    for (int t = 0; t < 26; ++t)
    {
        const double tx = x + rnd.Range(4, w - 4), ty = y + rnd.Range(4, h - 4);
        cairo_arc(cr, tx, ty, rnd.Range(2.5, 4.5), 0, 2 * M_PI);
        SetColor(cr, Rgb(0x2F6A2C, 0.85));
        cairo_fill(cr);
    }
    // Odd levels get a second runway, placed lower (+12 instead of −6) and turned 0.9 rad further.
    const int runways = 1 + level % 2;
    for (int i = 0; i < runways; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, x + w / 2 + rnd.Range(-15, 15),
                        y + h / 2 + rnd.Range(-10, 10) + (i == 0 ? -6 : 12));
        cairo_rotate(cr, rnd.Range(-0.6, 0.6) + (i == 1 ? 0.9 : 0));
        const double len = rnd.Range(110, 140);
        // In the runway's rotated frame: a grass strip 36 high, a 10-high asphalt strip, centre
        // dashes every 10 px that stop 12 px short of each end, white bars at both ends and a grey
        // strip below, 60% of the length.
        RoundedRect(cr, -len / 2 - 6, -18, len + 12, 36, 8);
        SetColor(cr, Rgb(0x9ACB74, 0.9));
        cairo_fill(cr);
        cairo_rectangle(cr, -len / 2, -5, len, 10);
        SetColor(cr, Rgb(0x4A4F57));
        cairo_fill(cr);
        for (double d = -len / 2 + 12; d < len / 2 - 12; d += 10)
            cairo_rectangle(cr, d, -0.5, 5, 1);
        cairo_rectangle(cr, -len / 2 + 2, -3.5, 4, 7);
        cairo_rectangle(cr, len / 2 - 6, -3.5, 4, 7);
        SetColor(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_rectangle(cr, -len * 0.3, 10, len * 0.6, 6);
        SetColor(cr, Rgb(0x6B7079));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_save(cr);
    // One airliner of size 26, placed in the middle 40% across and 30% down, at any heading.
    cairo_translate(cr, x + w * 0.3 + rnd.Range(0, w * 0.4), y + h * 0.3);
    cairo_rotate(cr, rnd.Range(0, 2 * M_PI));
    Airliner(cr, 0, 0, 26, palette::kWhite, palette::kOrange);
    cairo_restore(cr);
}

void Padlock(cairo_t* cr, double cx, double cy)
{
    // Lock centred at (cx, cy). The shackle is the upper half circle of radius 8 centred 8 px
    // above, with legs down to cy − 2, stroked wide in ink and then narrower in grey, which gives
    // it an outline. The gold body spans cy − 3 to cy + 16, and a keyhole is filled in ink.
    cairo_arc(cr, cx, cy - 8, 8, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 8, cy - 2);
    cairo_move_to(cr, cx - 8, cy - 2);
    cairo_line_to(cr, cx - 8, cy - 8);
    Stroke(cr, palette::kInk, 6);
    Stroke(cr, Rgb(0xC9D2DC), 3.5);
    cairo_new_path(cr);
    RoundedRect(cr, cx - 12, cy - 3, 24, 19, 4);
    FillVertical(cr, cy - 3, cy + 16, palette::kGold, Rgb(0xC98A00));
    Stroke(cr, palette::kInk, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 5, 2.5, 0, 2 * M_PI);
    cairo_rectangle(cr, cx - 1, cy + 5, 2, 6);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
}

// A card: the airport picture in a white frame with its name below; locked cards are grey with a padlock.
void Card(cairo_t* cr, const cTexRect& r, int level, bool locked)
{
    // The picture is inset 3 px on each side, 2 px at the top and 4 px at the bottom of the card
    // rectangle.
    const double x = r.x + 3, y = r.y + 2, w = r.w - 6, h = r.h - 6;
    // The picture gets its own canvas, so its clip and the grey-out touch only the picture; it is
    // then composited onto the map over a shadow.
    cCanvas scene(static_cast<int>(w), static_cast<int>(h));
    cairo_t* sc = scene.Cr();
    RoundedRect(sc, 0, 0, w, h, 10);
    cairo_clip(sc);
    MiniAirport(sc, 0, 0, w, h, level);
    cairo_rectangle(sc, 0, h - 26, w, 26);
    SetColor(sc, Rgb(0x0A2548, 0.8));
    cairo_fill(sc);
    cTextStyle name;
    name.font.size = 14;
    name.outlineWidth = 3;
    // The name is centred in the 26 px bar at the bottom, so its centre is h − 13.
    Text(sc, kAirportNames[level], w / 2, h - 13, name);
    if (locked)
    {
        // Grey it out.
        cairo_set_operator(sc, CAIRO_OPERATOR_HSL_SATURATION);
        // The HSL saturation operator takes the saturation of the source. Mid-grey has none, so
        // painting it turns the picture grey and keeps its luminosity. A 45% dark wash then dims
        // it before the padlock goes 10 px below centre.
        cairo_set_source_rgb(sc, 0.5, 0.5, 0.5);
        cairo_paint(sc);
        // The operator goes back to OVER; otherwise the wash and padlock would also only change
        // saturation.
        cairo_set_operator(sc, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(sc, 0.1, 0.12, 0.16, 0.45);
        cairo_paint(sc);
        Padlock(sc, w / 2, h / 2 + 10);
    }
    // The shadow goes onto the map first so the picture covers it.
    DropShadow(
        cr, [&](cairo_t* k) { RoundedRect(k, x, y, w, h, 10); }, 2, 0, 1.5, 0.5);
    cairo_set_source_surface(cr, scene.Surface(), x, y);
    cairo_paint(cr);
    // A white frame (light grey when locked) 1 px inside the edge, then a thin ink line on the
    // outer edge.
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, 9);
    Stroke(cr, locked ? Rgb(0xB8C0C8) : palette::kWhite, 2.5);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, 10);
    Stroke(cr, palette::kInk, 1);
    cairo_new_path(cr);
}

void CompletedMark(cairo_t* cr)
{
    // Green tick badge: a disc of radius 15 whose centre is 22 px from the right and 20 px from
    // the top of the rectangle. The tick is stroked wide and dark, then narrow and white.
    const cTexRect& r = map::completedMark;
    const double cx = r.x + r.w - 22, cy = r.y + 20;
    auto disc = [&](cairo_t* k) { cairo_arc(k, cx, cy, 15, 0, 2 * M_PI); };
    DropShadow(cr, disc, 2, 0, 1.5, 0.5);
    disc(cr);
    FillVertical(cr, cy - 15, cy + 15, Rgb(0x8BE07A), Rgb(0x2E9A3A));
    Stroke(cr, Rgb(0x0F3D14), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 7, cy);
    cairo_line_to(cr, cx - 2, cy + 6);
    cairo_line_to(cr, cx + 8, cy - 6);
    Stroke(cr, Rgb(0x0F3D14), 5.5);
    Stroke(cr, palette::kWhite, 3);
    cairo_new_path(cr);
}

void PerfectMark(cairo_t* cr)
{
    const cTexRect& r = map::perfectMark;
    // The star sits 54 px left of the rectangle's right edge and 20 px down.
    StarBadge(cr, r.x + r.w - 54, r.y + 20, 15);
}

void PaintMap(cOutput& out)
{
    // The canvas takes its size from the texture table, which Write checks again. Levels 0 to 14
    // each get an unlocked card in thumbnails and a locked one in lockedThumbnails.
    const cTextureEntry& texture = TextureEntry("map.tga");
    cCanvas c(texture.width, texture.height);
    cairo_t* cr = c.Cr();
    PaintMapScreen(cr);
    for (int level = 0; level < 15; ++level)
    {
        Card(cr, map::thumbnails[level], level, false);
        Card(cr, map::lockedThumbnails[level], level, true);
    }
    CompletedMark(cr);
    PerfectMark(cr);
    out.Write("map.tga", c);
}

// The big game title.
void Logo(cairo_t* cr, double cx, double cy, double size)
{
    cTextStyle style;
    style.font.size = size;
    style.outline = palette::kInk;
    // The outline is 14% of the size: size 86 gives 12.04 px.
    style.outlineWidth = size * 0.14;
    // The word is drawn on a canvas as wide as the background and twice the size tall, centred at
    // height size. Placing it at cy − size puts its centre on cy, and its shadow is placed 5 px
    // lower.
    cCanvas shape(kBackgroundWidth, static_cast<int>(size * 2));
    Text(shape.Cr(), "AEROVINTA", cx, size, style);
    ShadowOf(cr, shape, 6, 0, cy - size + 5, 0.6);
    cairo_set_source_surface(cr, shape.Surface(), 0, cy - size);
    cairo_paint(cr);
    // A warm swoosh under the word with an airplane at its tip.
    const double w = TextWidth(cr, "AEROVINTA", style.font);
    cairo_move_to(cr, cx - w / 2, cy + size * 0.55);
    cairo_curve_to(cr, cx - w / 4, cy + size * 0.85, cx + w / 4, cy + size * 0.75, cx + w / 2 + 10,
                   cy + size * 0.35);
    Stroke(cr, palette::kInk, 9);
    Stroke(cr, palette::kOrange, 5);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + w / 2 + 22, cy + size * 0.25);
    cairo_rotate(cr, M_PI - 0.5);
    Airliner(cr, 0, 0, size * 0.7, palette::kWhite, palette::kOrange);
    cairo_restore(cr);
}

void PaintMenu(cOutput& out)
{
    cCanvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.Cr();
    // The menu reuses a sample level background with terrain seed 21, blurred with radius 3. A
    // blue wash darkens it, from 55% opacity at the top to 25% at the bottom, and a radial glow
    // lights the area behind the logo.
    cBackgroundDescription scene = SampleBackground();
    scene.terrainSeed = 21;
    PaintLevelBackground(c, scene);
    Blur(c.Surface(), 3);
    cairo_rectangle(cr, 0, 0, kBackgroundWidth, kBackgroundHeight);
    FillVertical(cr, 0, kBackgroundHeight, Rgb(0x0A2A55, 0.55), Rgb(0x0A2A55, 0.25));
    cairo_new_path(cr);
    cairo_arc(cr, 683, 110, 420, 0, 2 * M_PI);
    FillRadial(cr, 683, 110, 420, Rgb(0x6CCBFF, 0.35), Rgb(0x6CCBFF, 0));
    cairo_new_path(cr);
    Logo(cr, 683, 100, 86);
    out.Write("menu.tga", c);
}

void PaintVelotarLogo(cOutput& out)
{
    cCanvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.Cr();
    cairo_rectangle(cr, 0, 0, kBackgroundWidth, kBackgroundHeight);
    // Dark radial backdrop, then an emblem of two mirrored wings: side −1 draws the left wing and
    // +1 the right, each with its own shadow. The spaced-out name and a tagline go below.
    FillRadial(cr, 683, 384, 800, Rgb(0x143A6A), Rgb(0x030B18));
    cairo_new_path(cr);
    // Emblem: two swept wings forming a V.
    const double cx = 683, cy = 300;
    for (const double side : {-1.0, 1.0})
    {
        auto wing = [&](cairo_t* k)
        {
            cairo_move_to(k, cx + side * 6, cy + 70);
            cairo_curve_to(k, cx + side * 30, cy + 10, cx + side * 70, cy - 50, cx + side * 130, cy - 80);
            cairo_curve_to(k, cx + side * 90, cy - 30, cx + side * 55, cy + 20, cx + side * 24, cy + 78);
            cairo_close_path(k);
        };
        DropShadow(cr, wing, 6, 0, 4, 0.6);
        wing(cr);
        FillVertical(cr, cy - 80, cy + 80, palette::kOrangeLight, Rgb(0xE0601A));
        Stroke(cr, Rgb(0x4A1E00), 2);
        cairo_new_path(cr);
    }
    cTextStyle word;
    word.font.size = 78;
    word.outlineWidth = 0;
    word.fill = palette::kWhite;
    const std::string name = "V E L O T A R";
    Text(cr, name, cx, cy + 150, word);
    cTextStyle tagline;
    tagline.font.size = 22;
    tagline.font.bold = false;
    tagline.fill = Rgb(0x8FC8F0);
    tagline.outlineWidth = 0;
    Text(cr, "c a s u a l   g a m e s", cx, cy + 215, tagline);
    out.Write("velotar_logo.tga", c);
}

void PaintFinalWin(cOutput& out)
{
    cCanvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.Cr();
    cairo_rectangle(cr, 0, 0, kBackgroundWidth, kBackgroundHeight);
    FillVertical(cr, 0, kBackgroundHeight, Rgb(0x2C7FD0), Rgb(0xFFB45A));
    cairo_new_path(cr);
    // Seed 99 makes the clouds and confetti the same on every run.
    cRandom rnd(99);
    // Soft clouds and confetti.
    for (int i = 0; i < 14; ++i)
    {
        // Fourteen soft white glows with radii of 60 to 140 px, between y = 200 and y = 760.
        const double x = rnd.Range(0, kBackgroundWidth), y = rnd.Range(200, 760), r = rnd.Range(60, 140);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillRadial(cr, x, y, r, Rgb(0xFFFFFF, 0.35), Rgb(0xFFFFFF, 0));
        cairo_new_path(cr);
    }
    const cRgba confetti[] = {palette::kGold, palette::kOrange, palette::kGreen, palette::kSky,
                              palette::kRed};
    // Pieces landing within 10 px of the credits panel are skipped, so fewer than 160 appear. A
    // skipped piece still uses up its two position draws, but not its rotation or colour draws.
    for (int i = 0; i < 160; ++i)
    {
        const double x = rnd.Range(0, kBackgroundWidth), y = rnd.Range(0, kBackgroundHeight);
        const cTexRect& credits = finalWin::creditsArea;
        if (x > credits.x - 10 && x < credits.x + credits.w + 10 && y > credits.y - 10 &&
            y < credits.y + credits.h + 10)
            continue;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rnd.Range(0, M_PI));
        cairo_rectangle(cr, -4, -2, 8, 4);
        SetColor(cr, confetti[rnd.Int(0, 5)]);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Airplanes with contrails around the credits.
    const double planes[][3] = {
        {150, 300, -0.3}, {1220, 420, M_PI + 0.25}, {200, 640, -0.15}, {1180, 690, M_PI - 0.2}};
    // Each plane is drawn in its own rotated frame: two contrails 12 px either side of its axis,
    // from x = 30 to 260, fading from 80% white to clear, then the airliner at the origin.
    // Headings near π point left.
    for (const auto& p : planes)
    {
        cairo_save(cr);
        cairo_translate(cr, p[0], p[1]);
        cairo_rotate(cr, p[2]);
        cairo_move_to(cr, 30, -12);
        cairo_line_to(cr, 260, -12);
        cairo_move_to(cr, 30, 12);
        cairo_line_to(cr, 260, 12);
        cairo_pattern_t* trail = cairo_pattern_create_linear(30, 0, 260, 0);
        cairo_pattern_add_color_stop_rgba(trail, 0, 1, 1, 1, 0.8);
        cairo_pattern_add_color_stop_rgba(trail, 1, 1, 1, 1, 0);
        cairo_set_source(cr, trail);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // cairo_set_source keeps its own reference to the pattern, so it can be released right
        // after the stroke.
        cairo_pattern_destroy(trail);
        Airliner(cr, 0, 0, 70, palette::kWhite, palette::kBlue);
        cairo_restore(cr);
    }
    const cTexRect& credits = finalWin::creditsArea;
    cPanelStyle panel;
    panel.top = Rgb(0x0E2F5A, 0.8);
    panel.bottom = Rgb(0x061A33, 0.85);
    panel.radius = 24;
    // The panel is drawn after the confetti and planes, so it covers them.
    Panel(cr, credits.x, credits.y, credits.w, credits.h, panel);
    cTextStyle title;
    title.font.size = 64;
    title.fill = palette::kGold;
    title.outlineWidth = 8;
    Text(cr, "CONGRATULATIONS!", 683, 95, title);
    cTextStyle sub;
    sub.font.size = 24;
    sub.outlineWidth = 4;
    Text(cr, "Every airport is yours, captain of the skies!", 683, 170, sub);
    out.Write("final_win.tga", c);
}

void PaintFinalLevel(cOutput& out)
{
    cCanvas c(256, 256);
    cairo_t* cr = c.Cr();
    const cTexRect& p = finalLevel::picture;
    cPanelStyle gold;
    gold.top = Rgb(0xFFE58A);
    gold.bottom = Rgb(0xD08A00);
    gold.border = Rgb(0x5A3500);
    gold.radius = 20;
    // The gold panel fills the picture rectangle. The level-15 airport goes in a (w − 24) × (h −
    // 70) window 40 px down, under the title at 22 px and above the star 22 px from the bottom.
    Panel(cr, p.x + 2, p.y + 2, p.w - 4, p.h - 6, gold);
    cCanvas scene(static_cast<int>(p.w - 24), static_cast<int>(p.h - 70));
    RoundedRect(scene.Cr(), 0, 0, scene.Width(), scene.Height(), 10);
    cairo_clip(scene.Cr());
    MiniAirport(scene.Cr(), 0, 0, scene.Width(), scene.Height(), 15);
    cairo_set_source_surface(cr, scene.Surface(), p.x + 12, p.y + 40);
    cairo_paint(cr);
    RoundedRect(cr, p.x + 12, p.y + 40, scene.Width(), scene.Height(), 10);
    Stroke(cr, palette::kWhite, 2.5);
    cairo_new_path(cr);
    cTextStyle title;
    title.font.size = 20;
    title.outline = Rgb(0x5A3500);
    title.outlineWidth = 4;
    Text(cr, "FINAL AIRPORT", p.x + p.w / 2, p.y + 22, title);
    StarBadge(cr, p.x + p.w / 2, p.y + p.h - 22, 16);
    const cTexRect& plate = finalLevel::plate;
    cairo_save(cr);
    // The clip keeps the title band inside the plate rectangle.
    cairo_rectangle(cr, plate.x, plate.y, plate.w, plate.h);
    cairo_clip(cr);
    TitleBand(cr, plate.x + 2, plate.y + 1.5, plate.w - 4, plate.h - 3, "AMSTERDAM", 15);
    cairo_restore(cr);
    out.Write("finalLevel.tga", c);
}

} // namespace

// Paints and writes the five menu textures: map, menu backdrop, logo screen, final-win screen and
// final-airport picture.
void PaintMenuArt(cOutput& out)
{
    PaintMap(out);
    PaintMenu(out);
    PaintVelotarLogo(out);
    PaintFinalWin(out);
    PaintFinalLevel(out);
}

} // namespace texgen
