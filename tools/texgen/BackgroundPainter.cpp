#include "BackgroundPainter.h"

#include "Generators.h"
#include "Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace texgen
{
namespace
{

constexpr double kDegToRad = M_PI / 180;

// Smooth value noise in [0, 1], several octaves.
class cNoise
{
public:
    explicit cNoise(std::uint32_t seed) : seed(seed) {}

    double At(double x, double y, int octaves) const
    {
        double sum = 0, amplitude = 1, total = 0;
        for (int o = 0; o < octaves; ++o)
        {
            sum += Value(x, y, o) * amplitude;
            total += amplitude;
            x *= 2.03;
            y *= 2.03;
            amplitude *= 0.5;
        }
        return sum / total;
    }

private:
    double Lattice(int x, int y, int octave) const
    {
        std::uint32_t h = seed * 374761393u + static_cast<std::uint32_t>(x) * 668265263u +
                          static_cast<std::uint32_t>(y) * 2246822519u +
                          static_cast<std::uint32_t>(octave) * 3266489917u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
    }
    double Value(double x, double y, int octave) const
    {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        const double fx = x - ix, fy = y - iy;
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        const double a = Lattice(ix, iy, octave), b = Lattice(ix + 1, iy, octave);
        const double c = Lattice(ix, iy + 1, octave), d = Lattice(ix + 1, iy + 1, octave);
        return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
    }
    std::uint32_t seed;
};

// Distance from a point to the airport area of a runway (0 inside its rectangle grown by the margin).
double DistanceToRunway(const cRunway& r, double x, double y, double margin)
{
    const double a = r.direction * kDegToRad;
    const double dx = x - r.centre.x, dy = y - r.centre.y;
    const double along = std::fabs(dx * std::cos(a) + dy * std::sin(a)) - r.length / 2 - margin;
    const double across = std::fabs(-dx * std::sin(a) + dy * std::cos(a)) - r.width / 2 - margin;
    return std::hypot(std::max(along, 0.0), std::max(across, 0.0));
}

class cPainter
{
public:
    cPainter(cCanvas& canvas, const cBackgroundDescription& d)
        : canvas(canvas), cr(canvas.Cr()), desc(d), rnd(d.terrainSeed), noise(d.terrainSeed)
    {
    }

    void Paint()
    {
        Ground();
        Fields();
        Water();
        Forests();
        Roads();
        Towns();
        for (const cRunway& r : desc.runways)
            AirportGrounds(r);
        for (std::size_t i = 0; i < desc.runways.size(); ++i)
            Taxiways(desc.runways[i], i);
        for (const cRunway& r : desc.runways)
            Runway(r);
        for (const cZoneQuad& z : desc.landingZones)
            Zone(z);
    }

private:
    bool NearAirport(double x, double y, double margin) const
    {
        for (const cRunway& r : desc.runways)
            if (DistanceToRunway(r, x, y, margin) <= 0)
                return true;
        return false;
    }

    bool InWater(double x, double y, double margin) const
    {
        for (const auto& poly : desc.water)
        {
            bool inside = false;
            double nearest = 1e9;
            for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
            {
                const cPoint2 &a = poly[i], &b = poly[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
                const double ex = b.x - a.x, ey = b.y - a.y;
                const double t =
                    std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey + 1e-9), 0.0, 1.0);
                nearest = std::min(nearest, std::hypot(a.x + ex * t - x, a.y + ey * t - y));
            }
            if (inside || nearest < margin)
                return true;
        }
        return false;
    }

    bool Free(double x, double y, double airportMargin) const
    {
        return !NearAirport(x, y, airportMargin) && !InWater(x, y, 25);
    }

    void Ground()
    {
        PaintPixels(canvas,
                    [this](double x, double y)
                    {
                        const double n = noise.At(x / 180, y / 180, 4);
                        const double fine = noise.At(x / 9 + 100, y / 9, 2);
                        const cRgba dry = Rgb(0x9DBE62), lush = Rgb(0x5E9A45), deep = Rgb(0x4A8540);
                        cRgba c = n < 0.5 ? Mix(deep, lush, n * 2) : Mix(lush, dry, (n - 0.5) * 2);
                        return Mix(c, Rgb(0x000000), (fine - 0.5) * 0.12);
                    });
    }

    // Patchwork of crop fields in rotated blocks.
    void Fields()
    {
        const cRgba crops[] = {Rgb(0xC9C46A), Rgb(0xA7C060), Rgb(0x7FAE4E), Rgb(0xB89A62), Rgb(0xD4C27E)};
        for (int block = 0; block < 7; ++block)
        {
            const double bx = rnd.Range(80, 1290), by = rnd.Range(60, 710);
            const double angle = rnd.Range(-0.5, 0.5);
            const int cols = rnd.Int(2, 5), rows = rnd.Int(2, 4);
            const double fw = rnd.Range(45, 80), fh = rnd.Range(35, 60);
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j)
                {
                    const double lx = (i - cols / 2.0) * (fw + 4), ly = (j - rows / 2.0) * (fh + 4);
                    const double x = bx + lx * std::cos(angle) - ly * std::sin(angle);
                    const double y = by + lx * std::sin(angle) + ly * std::cos(angle);
                    if (!Free(x, y, 90) || rnd.Unit() < 0.15)
                        continue;
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, angle);
                    const cRgba colour = crops[rnd.Int(0, 5)];
                    RoundedRect(cr, 0, 0, fw, fh, 3);
                    SetColor(cr, WithAlpha(colour, 0.75));
                    cairo_fill_preserve(cr);
                    Stroke(cr, Rgb(0x4E6B2E, 0.35), 1.2);
                    cairo_new_path(cr);
                    // Furrows.
                    const bool across = rnd.Unit() < 0.5;
                    for (double t = 4; t < (across ? fw : fh) - 2; t += 4)
                    {
                        if (across)
                        {
                            cairo_move_to(cr, t, 2);
                            cairo_line_to(cr, t, fh - 2);
                        }
                        else
                        {
                            cairo_move_to(cr, 2, t);
                            cairo_line_to(cr, fw - 2, t);
                        }
                    }
                    Stroke(cr, Mix(colour, Rgb(0x3A4A20), 0.25), 0.8);
                    cairo_new_path(cr);
                    cairo_restore(cr);
                }
        }
    }

    void WaterPath(const std::vector<cPoint2>& poly)
    {
        cairo_new_path(cr);
        for (std::size_t i = 0; i < poly.size(); ++i)
        {
            // Corners rounded by quadratic-like midpoints for a natural shore.
            const cPoint2& p = poly[i];
            const cPoint2& q = poly[(i + 1) % poly.size()];
            const double mx = (p.x + q.x) / 2, my = (p.y + q.y) / 2;
            if (i == 0)
                cairo_move_to(cr, mx, my);
            else
                cairo_curve_to(cr, p.x, p.y, p.x, p.y, mx, my);
        }
        const cPoint2& p = poly[0];
        const cPoint2& q = poly[1 % poly.size()];
        cairo_curve_to(cr, p.x, p.y, p.x, p.y, (p.x + q.x) / 2, (p.y + q.y) / 2);
        cairo_close_path(cr);
    }

    void Water()
    {
        for (const auto& poly : desc.water)
        {
            WaterPath(poly);
            Stroke(cr, Rgb(0xE6D49A), 22);
            Stroke(cr, Rgb(0xF0E2B0), 12);
            FillVertical(cr, 0, kBackgroundHeight, Rgb(0x3C9AD6), Rgb(0x1F6FB0));
            cairo_save(cr);
            cairo_clip_preserve(cr);
            Stroke(cr, Rgb(0x7CCBEA, 0.8), 16);
            Stroke(cr, Rgb(0xA8E2F2, 0.7), 6);
            cairo_new_path(cr);
            // Light ripples.
            for (int i = 0; i < 60; ++i)
            {
                const double x = rnd.Range(0, kBackgroundWidth), y = rnd.Range(0, kBackgroundHeight);
                cairo_move_to(cr, x, y);
                cairo_curve_to(cr, x + 5, y - 2, x + 9, y - 2, x + 14, y);
            }
            Stroke(cr, Rgb(0xFFFFFF, 0.25), 1.2);
            cairo_new_path(cr);
            cairo_restore(cr);
        }
    }

    void Tree(double x, double y, double r)
    {
        cairo_arc(cr, x + r * 0.35, y + r * 0.4, r, 0, 2 * M_PI);
        SetColor(cr, Rgb(0x1D3A18, 0.4));
        cairo_fill(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        FillRadial(cr, x - r * 0.35, y - r * 0.35, r * 1.4, Rgb(0x5FA548), Rgb(0x2A6128));
        cairo_new_path(cr);
    }

    void Forests()
    {
        for (int f = 0; f < 9; ++f)
        {
            const double cx = rnd.Range(40, 1330), cy = rnd.Range(40, 730);
            const double rx = rnd.Range(40, 110), ry = rnd.Range(30, 80);
            for (int t = 0; t < 90; ++t)
            {
                const double a = rnd.Range(0, 2 * M_PI), d = std::sqrt(rnd.Unit());
                const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
                if (Free(x, y, 60))
                    Tree(x, y, rnd.Range(4, 7.5));
            }
        }
    }

    void Roads()
    {
        for (int road = 0, tries = 0; road < 3 && tries < 40; ++tries)
        {
            // A gentle curve from one map edge to another.
            const bool horizontal = rnd.Unit() < 0.5;
            cPoint2 p[4];
            for (int i = 0; i < 4; ++i)
            {
                const double t = i / 3.0;
                p[i] = horizontal ? cPoint2{-20 + t * 1406, rnd.Range(40, 730)}
                                  : cPoint2{rnd.Range(40, 1330), -20 + t * 808};
            }
            bool clear = true;
            for (double t = 0; t <= 1 && clear; t += 0.01)
            {
                const double u = 1 - t;
                const double x =
                    u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x;
                const double y =
                    u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y;
                clear = !NearAirport(x, y, 70) && !InWater(x, y, 15);
            }
            if (!clear)
                continue;
            ++road;
            cairo_move_to(cr, p[0].x, p[0].y);
            cairo_curve_to(cr, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
            Stroke(cr, Rgb(0x6E6A5E), 11);
            Stroke(cr, Rgb(0x8C8A84), 8);
            const double roadDash[] = {7, 7};
            cairo_set_dash(cr, roadDash, 2, 0);
            Stroke(cr, Rgb(0xF2EFD8, 0.85), 1);
            cairo_set_dash(cr, nullptr, 0, 0);
            cairo_new_path(cr);
        }
    }

    void Building(double x, double y, double w, double h, double angle, const cRgba& roof)
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_rectangle(cr, -w / 2 + 2.5, -h / 2 + 2.5, w, h);
        SetColor(cr, Rgb(0x1A2A18, 0.35));
        cairo_fill(cr);
        cairo_rectangle(cr, -w / 2, -h / 2, w, h);
        FillVertical(cr, -h / 2, h / 2, Mix(roof, palette::kWhite, 0.25), Mix(roof, Rgb(0x000000), 0.15));
        Stroke(cr, Mix(roof, Rgb(0x000000), 0.45), 0.8);
        cairo_new_path(cr);
        // Roof ridge.
        cairo_move_to(cr, -w / 2 + 1, 0);
        cairo_line_to(cr, w / 2 - 1, 0);
        Stroke(cr, Mix(roof, Rgb(0x000000), 0.3), 0.8);
        cairo_new_path(cr);
        cairo_restore(cr);
    }

    void Towns()
    {
        const cRgba roofs[] = {Rgb(0xC8553D), Rgb(0xD9A066), Rgb(0xB0B6BE), Rgb(0xE8E4DA), Rgb(0x9E4A3A)};
        for (int town = 0; town < 4; ++town)
        {
            const double cx = rnd.Range(60, 1300), cy = rnd.Range(60, 710), angle = rnd.Range(-0.4, 0.4);
            for (int b = 0; b < 40; ++b)
            {
                const double lx = rnd.Int(-4, 5) * 22 + rnd.Range(-2, 2),
                             ly = rnd.Int(-3, 4) * 20 + rnd.Range(-2, 2);
                const double x = cx + lx * std::cos(angle) - ly * std::sin(angle);
                const double y = cy + lx * std::sin(angle) + ly * std::cos(angle);
                if (Free(x, y, 70))
                    Building(x, y, rnd.Range(10, 17), rnd.Range(8, 13), angle, roofs[rnd.Int(0, 5)]);
            }
        }
    }

    // Work in the runway's own frame: +x is the landing direction, the centre at the origin.
    void EnterRunway(const cRunway& r)
    {
        cairo_save(cr);
        cairo_translate(cr, r.centre.x, r.centre.y);
        cairo_rotate(cr, r.direction * kDegToRad);
    }

    // +1 or -1: the side of the runway (along its left-hand normal) that gets the taxiway and apron, the one
    // with land and room.
    double ApronSide(const cRunway& r) const
    {
        const double a = r.direction * kDegToRad;
        const double nx = -std::sin(a), ny = std::cos(a);
        const double probe = r.width / 2 + 120;
        const double x = r.centre.x + nx * probe, y = r.centre.y + ny * probe;
        return InWater(x, y, 0) || y > kBackgroundHeight - 20 || y < 20 || x < 20 || x > kBackgroundWidth - 20
                   ? -1
                   : 1;
    }

    void AirportGrounds(const cRunway& r)
    {
        EnterRunway(r);
        cairo_scale(cr, 1, ApronSide(r));
        RoundedRect(cr, -r.length / 2 - 40, -r.width / 2 - 50, r.length + 80, r.width + 190, 30);
        SetColor(cr, Rgb(0x8CC466));
        cairo_fill_preserve(cr);
        const double fenceDash[] = {4, 3};
        cairo_set_dash(cr, fenceDash, 2, 0);
        Stroke(cr, Rgb(0xE8EEF0, 0.7), 1.2);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
        // Mowing stripes.
        for (double x = -r.length / 2 - 30; x < r.length / 2 + 30; x += 24)
            cairo_rectangle(cr, x, -r.width / 2 - 40, 12, r.width + 170);
        SetColor(cr, Rgb(0xFFFFFF, 0.06));
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void Asphalt(double x, double y, double w, double h, double radius)
    {
        RoundedRect(cr, x, y, w, h, radius);
        SetColor(cr, Rgb(0x5B6068));
        cairo_fill_preserve(cr);
        Stroke(cr, Rgb(0x40444A), 1);
        cairo_new_path(cr);
    }

    // A taxiway beside the runway (on the side with more room), its links, an apron with a terminal,
    // a tower and parked airplanes.
    void Taxiways(const cRunway& r, std::size_t index)
    {
        const double side = ApronSide(r);
        EnterRunway(r);
        cairo_scale(cr, 1, side);
        const double offset = r.width / 2 + 36, tw = 12, len = r.length * 0.8;
        Asphalt(-len / 2, offset - tw / 2, len, tw, 5);
        for (const double x : {-len / 2, 0.0, len / 2 - tw})
            Asphalt(x, r.width / 2 - 2, tw, offset - r.width / 2 + 2, 3);
        // Apron and buildings.
        const double apronW = std::min(260.0, r.length * 0.5), apronY = offset + tw / 2 + 6;
        Asphalt(-apronW / 2, apronY, apronW, 58, 6);
        Asphalt(-6, offset, 12, 8, 0);
        cairo_move_to(cr, -len / 2 + 6, offset);
        cairo_line_to(cr, len / 2 - 6, offset);
        Stroke(cr, Rgb(0xF2C230, 0.9), 1);
        cairo_new_path(cr);
        RoundedRect(cr, -apronW / 2 + 10, apronY + 40, apronW - 20, 16, 3);
        FillVertical(cr, apronY + 40, apronY + 56, Rgb(0xE8EEF4), Rgb(0x9AA8B8));
        Stroke(cr, Rgb(0x4A5664), 1);
        cairo_new_path(cr);
        for (double x = -apronW / 2 + 20; x < apronW / 2 - 20; x += 14)
            cairo_rectangle(cr, x, apronY + 44, 8, 3);
        SetColor(cr, Rgb(0x6FB6E8));
        cairo_fill(cr);
        // Parked airplanes nose-in to the terminal.
        const int parked = static_cast<int>((apronW - 40) / 34);
        for (int i = 0; i < parked; ++i)
        {
            cairo_save(cr);
            cairo_translate(cr, -apronW / 2 + 36 + i * 34, apronY + 20);
            cairo_rotate(cr, side > 0 ? -M_PI / 2 : M_PI / 2);
            cairo_scale(cr, 1, side);
            const cRgba tails[] = {palette::kRed, palette::kBlue, palette::kOrange, palette::kGreen};
            Airliner(cr, 0, 0, 26, palette::kWhite, tails[(i + index) % 4]);
            cairo_restore(cr);
        }
        // Control tower.
        cairo_arc(cr, apronW / 2 + 16, apronY + 30, 9, 0, 2 * M_PI);
        FillRadial(cr, apronW / 2 + 13, apronY + 27, 12, Rgb(0xF4F8FB), Rgb(0x8F9CAB));
        Stroke(cr, Rgb(0x3A4450), 1);
        cairo_new_path(cr);
        cairo_arc(cr, apronW / 2 + 16, apronY + 30, 5, 0, 2 * M_PI);
        SetColor(cr, Rgb(0x4FA8E0));
        cairo_fill(cr);
        cairo_restore(cr);
    }

    void RunwayNumber(const cRunway& r, double x, double heading, double rotation)
    {
        const double bearing = std::fmod(heading + 90 + 720, 360);
        int number = static_cast<int>(std::lround(bearing / 10));
        if (number == 0)
            number = 36;
        char text[4];
        std::snprintf(text, sizeof text, "%02d", number);
        cairo_save(cr);
        cairo_translate(cr, x, 0);
        cairo_rotate(cr, rotation);
        cTextStyle style;
        style.font.size = std::clamp(r.width * 0.55, 8.0, 16.0);
        style.outlineWidth = 0;
        style.fill = Rgb(0xF4F4F0);
        Text(cr, text, 0, 0, style);
        cairo_restore(cr);
    }

    void Runway(const cRunway& r)
    {
        EnterRunway(r);
        const double L = r.length, W = r.width;
        RoundedRect(cr, -L / 2 - 2, -W / 2 - 2, L + 4, W + 4, 2);
        SetColor(cr, Rgb(0x2E3238, 0.5));
        cairo_fill(cr);
        cairo_rectangle(cr, -L / 2, -W / 2, L, W);
        FillVertical(cr, -W / 2, W / 2, Rgb(0x4A4F57), Rgb(0x3E434A));
        cairo_new_path(cr);
        // Tyre marks near both touchdown areas.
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
        // Edge lines and centre line.
        cairo_rectangle(cr, -L / 2 + 2, -W / 2 + 1.5, L - 4, 1.2);
        cairo_rectangle(cr, -L / 2 + 2, W / 2 - 2.7, L - 4, 1.2);
        SetColor(cr, Rgb(0xF0F0EA, 0.9));
        cairo_fill(cr);
        for (double x = -L / 2 + 52; x < L / 2 - 52; x += 26)
            cairo_rectangle(cr, x, -0.8, 14, 1.6);
        SetColor(cr, Rgb(0xF0F0EA, 0.9));
        cairo_fill(cr);
        // Threshold piano keys, numbers and aiming blocks at both ends.
        const int keys = std::max(4, static_cast<int>(W / 3.2) / 2 * 2);
        for (const double end : {-1.0, 1.0})
        {
            const double x0 = end * (L / 2 - 4) - (end > 0 ? 16 : 0);
            for (int k = 0; k < keys; ++k)
            {
                const double span = W - 6;
                const double y = -span / 2 + (k + 0.2) * span / keys;
                cairo_rectangle(cr, x0, y, 16, span / keys * 0.6);
            }
            const double aim = end * (L / 2 - 70);
            cairo_rectangle(cr, aim - 12, -W / 2 + 4, 24, W * 0.18);
            cairo_rectangle(cr, aim - 12, W / 2 - 4 - W * 0.18, 24, W * 0.18);
            SetColor(cr, Rgb(0xF4F4F0, 0.95));
            cairo_fill(cr);
            // The number at the approach end (-x) reads for airplanes landing in this direction.
            if (end < 0)
                RunwayNumber(r, -L / 2 + 34, r.direction, M_PI / 2);
            else
                RunwayNumber(r, L / 2 - 34, r.direction + 180, -M_PI / 2);
        }
        cairo_restore(cr);
    }

    void Zone(const cZoneQuad& z)
    {
        cairo_move_to(cr, z.corners[0].x, z.corners[0].y);
        for (int i = 1; i < 4; ++i)
            cairo_line_to(cr, z.corners[i].x, z.corners[i].y);
        cairo_close_path(cr);
        SetColor(cr, Rgb(0x9CFF5A, 0.16));
        cairo_fill_preserve(cr);
        const double zoneDash[] = {6, 4};
        cairo_set_dash(cr, zoneDash, 2, 0);
        Stroke(cr, Rgb(0xC8FF7A, 0.75), 1.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
    }

    cCanvas& canvas;
    cairo_t* cr;
    const cBackgroundDescription& desc;
    cRandom rnd;
    cNoise noise;
};

} // namespace

cRunway RunwayFromCorners(const cPoint2 corners[4])
{
    const cPoint2 approach{(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[3].y) / 2};
    const cPoint2 far{(corners[1].x + corners[2].x) / 2, (corners[1].y + corners[2].y) / 2};
    cRunway r;
    r.centre = {(approach.x + far.x) / 2, (approach.y + far.y) / 2};
    r.length = std::hypot(far.x - approach.x, far.y - approach.y);
    r.width = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
    r.direction = std::atan2(far.y - approach.y, far.x - approach.x) / kDegToRad;
    if (r.direction < 0)
        r.direction += 360;
    return r;
}

void PaintLevelBackground(cCanvas& canvas, const cBackgroundDescription& description)
{
    cPainter(canvas, description).Paint();
}

namespace
{

// A landing zone as the level loader derives it: from the approach end, zoneSizeX along, zoneSizeY across.
cZoneQuad ZoneOf(const cRunway& r, double sizeX, double sizeY)
{
    const double a = r.direction * kDegToRad;
    const double ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
    const double sx = r.centre.x - ux * r.length / 2, sy = r.centre.y - uy * r.length / 2;
    const double hy = sizeY / 2;
    return {{{sx - nx * hy, sy - ny * hy},
             {sx + ux * sizeX - nx * hy, sy + uy * sizeX - ny * hy},
             {sx + ux * sizeX + nx * hy, sy + uy * sizeX + ny * hy},
             {sx + nx * hy, sy + ny * hy}}};
}

} // namespace

cBackgroundDescription SampleBackground()
{
    cBackgroundDescription d;
    d.terrainSeed = 7;
    const cPoint2 main[4] = {{380, 470}, {900, 470}, {900, 498}, {380, 498}};
    d.runways.push_back(RunwayFromCorners(main));
    cRunway cross;
    cross.centre = {1010, 300};
    cross.direction = 215;
    cross.length = 380;
    cross.width = 22;
    d.runways.push_back(cross);
    d.landingZones.push_back(ZoneOf(d.runways[0], 140, 40));
    d.landingZones.push_back(ZoneOf(d.runways[1], 112, 34));
    d.water.push_back({{-40, 600}, {120, 590}, {260, 650}, {330, 720}, {360, 810}, {-40, 810}});
    d.water.push_back({{120, 130}, {230, 100}, {300, 160}, {250, 230}, {140, 220}});
    return d;
}

void PaintSampleBackground(cOutput& out)
{
    cCanvas c(kBackgroundWidth, kBackgroundHeight);
    PaintLevelBackground(c, SampleBackground());
    out.WriteExtra("sample_background.tga", c);
}

} // namespace texgen
