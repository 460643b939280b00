/*
 * Paints a level's background map from a cBackgroundDescription. cPainter's constructor first
 * prepares shared geometry: noisy shore rings, smoothed rivers and fixed roads, and one apron plan
 * per runway. Paint then draws layers bottom to top: ground, fields, water, roads, forests, towns,
 * then airport grounds, taxiways with aprons, runway asphalt, markings and landing zones. Random
 * features are placed only where predicates such as Free, InApproach and OnScreen allow, and these
 * read the same geometry, including roads added while painting. One cRandom seeded from
 * terrainSeed makes every random choice, so the layer order fixes the sequence of draws and hence
 * the image for a given seed.
 */
#include "BackgroundPainter.h"

#include "Generators.h"
#include "GroundArt.h"
#include "Random.h"
#include "SceneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace texgen
{
namespace
{

// What goes beside a runway: nothing, a parallel taxiway, or a taxiway with an apron and its buildings.
enum class eApron
{
    None,
    Taxiway,
    Full
};

// The default value, kind None, is what PlanApron returns when nothing fits.
struct cApronPlan
{
    eApron kind = eApron::None;
    double side = 1;  // along the runway's left-hand normal (+1) or against it (-1)
    double depth = 0; // of the apron, across the runway
    double width = 0; // of the apron, along the runway
    double shift = 0; // of the apron's middle from the runway's, along it
};

// The taxiway's centre line runs 36 px beyond the runway's edge, and the taxiway is 12 px wide.
constexpr double kTaxiwayOffset = 36, kTaxiwayWidth = 12;

class cPainter
{
public:
    // Members are initialised in declaration order, so `rnd` and `noise` exist before the body,
    // which needs `noise` for the shores.
    cPainter(cCanvas& canvas_, const cBackgroundDescription& d)
        : canvas(canvas_), cr(canvas_.Cr()), desc(d), land(d.land), rnd(d.terrainSeed), noise(d.terrainSeed)
    {
        for (const auto& ring : desc.water)
            shores.push_back(Shore(ring));
        for (const cRiver& river : desc.rivers)
            riverLines.push_back(Smooth(river.points, false, 6));
        for (const cRoad& road : desc.roads)
            roadLines.push_back({Smooth(road.points, false, 5), road.motorway ? 9.5 : 5.5});
        // Runs last because PlanApron's obstacle probes read the shores, rivers and fixed roads
        // built above. Only those fixed roads can block an apron; random roads are added later in
        // Roads.
        for (std::size_t i = 0; i < desc.runways.size(); ++i)
            plans.push_back(PlanApron(i));
    }

    void Paint()
    {
        // Set once so that every stroke below, roads, rivers and fences, gets round joins and
        // caps.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        Ground();
        Fields();
        Water();
        Roads();
        Forests();
        Towns();
        // All grounds are painted before any taxiway, so one airport's grass never covers
        // another's taxiway.
        for (std::size_t i = 0; i < desc.runways.size(); ++i)
            AirportGrounds(desc.runways[i], plans[i]);
        for (std::size_t i = 0; i < desc.runways.size(); ++i)
            Taxiways(desc.runways[i], plans[i], i);
        // Each EnterRunway leaves a cairo_save on the stack, which the cairo_restore below pops.
        // All asphalt goes down before any markings, so a crossing runway cannot cover another's
        // stripes.
        for (const cRunway& r : desc.runways)
        {
            EnterRunway(r);
            RunwayAsphalt(cr, r);
            cairo_restore(cr);
        }
        for (const cRunway& r : desc.runways)
            Markings(r);
        for (const cZoneQuad& z : desc.landingZones)
            Zone(z);
    }

private:
    // ---------------------------------------------------------------- where things may go
    bool NearAirport(double x, double y, double margin) const
    {
        // A point is near an airport when DistanceToRunway, given the margin, returns zero or less
        // for any runway.
        for (const cRunway& r : desc.runways)
            if (DistanceToRunway(r, x, y, margin) <= 0)
                return true;
        return false;
    }

    bool InWater(double x, double y, double margin) const
    {
        bool inside = false;
        for (const auto& ring : shores)
        {
            // Even-odd ray casting, with `j` trailing `i` so each edge (j, i) is tested once. The
            // flag toggles across all rings together, matching the even-odd fill in Water, so a
            // ring inside another counts as land.
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            {
                const cPoint2 &a = ring[i], &b = ring[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                    inside = !inside;
                // A point within the margin of any shore segment counts as water whichever side it
                // is on.
                if (SegmentDistance(a, b, x, y) < margin)
                    return true;
            }
        }
        // A river counts as water up to half its width plus the margin from its centre line.
        for (std::size_t i = 0; i < riverLines.size(); ++i)
            if (PolylineDistance(riverLines[i], x, y) < desc.rivers[i].width / 2 + margin)
                return true;
        return inside;
    }

    bool UnderHud(double x, double y, double margin) const
    {
        const auto& h = desc.hudOutline;
        // The HUD covers the map's top from the outline's first x rightward. Points further left
        // than that, minus the margin, are never under it.
        if (h.size() < 2 || x < h.front().x - margin)
            return false;
        // Beyond the outline's last point its last y applies. Inside a segment the edge is
        // interpolated, so for a segment from (1000, 0) to (1100, 80) a point at x = 1050 is under
        // the HUD when y < 40 plus the margin.
        double edge = h.back().y;
        for (std::size_t i = 1; i < h.size(); ++i)
            if (x >= h[i - 1].x && x <= h[i].x && h[i].x > h[i - 1].x)
                edge = h[i - 1].y + (h[i].y - h[i - 1].y) * (x - h[i - 1].x) / (h[i].x - h[i - 1].x);
            else if (x < h[i - 1].x && i == 1)
                edge = std::max(h[0].y, h[1].y);
        return y < edge + margin;
    }

    // The corridor in which airplanes line up for a landing zone: no houses there.
    bool InApproach(double x, double y) const
    {
        for (const cZoneQuad& z : desc.landingZones)
        {
            const cPoint2* q = z.corners;
            // Corners 0 and 3 make the entry edge and corners 1 and 2 the far edge, as ZoneOf
            // builds them.
            const double ex = (q[0].x + q[3].x) / 2, ey = (q[0].y + q[3].y) / 2;
            const double fx = (q[1].x + q[2].x) / 2, fy = (q[1].y + q[2].y) / 2;
            // The 1e-9 avoids dividing by zero for a zone whose edges coincide.
            const double len = std::hypot(fx - ex, fy - ey) + 1e-9, ux = (fx - ex) / len,
                         uy = (fy - ey) / len;
            const double along = (x - ex) * ux + (y - ey) * uy, across = -(x - ex) * uy + (y - ey) * ux;
            const double half = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y) / 2;
            // The corridor starts 300 px before the entry edge and ends at it, and reaches 25 px
            // beyond the zone's half width on each side.
            if (along > -300 && along < 0 && std::fabs(across) < half + 25)
                return true;
        }
        return false;
    }

    // Inside the fence of an airport (grown by the margin).
    bool InGrounds(double x, double y, double margin) const
    {
        for (std::size_t i = 0; i < plans.size(); ++i)
        {
            const cRunway& r = desc.runways[i];
            // Converts the point into the runway's frame. Multiplying by `side` makes positive
            // `across` point toward the apron.
            const double a = r.direction * kDegToRad, dx = x - r.centre.x, dy = y - r.centre.y;
            const double along = dx * std::cos(a) + dy * std::sin(a);
            const double across = (-dx * std::sin(a) + dy * std::cos(a)) * plans[i].side;
            // The same box AirportGrounds fills: 40 px past each runway end, 30 px behind the
            // runway and GroundsReach on the apron side, all grown by the margin.
            if (std::fabs(along) < r.length / 2 + 40 + margin && across > -r.width / 2 - 30 - margin &&
                across < r.width / 2 + GroundsReach(plans[i]) + margin)
                return true;
        }
        return false;
    }

    bool OnRoad(double x, double y, double margin) const
    {
        for (const auto& [line, halfWidth] : roadLines)
            if (PolylineDistance(line, x, y) < halfWidth + margin)
                return true;
        return false;
    }

    bool Free(double x, double y, double airportMargin) const
    {
        // Water is kept 12 px clear, the fence 6 px and roads 5 px; only the airport margin is
        // chosen by the caller.
        return !NearAirport(x, y, airportMargin) && !InGrounds(x, y, 6) && !InWater(x, y, 12) &&
               !OnRoad(x, y, 5);
    }

    bool OnScreen(double x, double y, double margin) const
    {
        return x > margin && y > margin && x < kBackgroundWidth - margin && y < kBackgroundHeight - margin;
    }

    // ---------------------------------------------------------------- land
    // The shore of a water ring: smoothed, then roughened by noise across it.
    std::vector<cPoint2> Shore(const std::vector<cPoint2>& ring) const
    {
        // Each smoothed point moves along the normal of its neighbours' chord by a noise-driven
        // amount. A noise value of 0.6 shifts it 2.6 px. The +30 offset samples the noise away
        // from where the ground colour samples it.
        std::vector<cPoint2> s = Smooth(ring, true, 7);
        std::vector<cPoint2> out(s.size());
        for (std::size_t i = 0; i < s.size(); ++i)
        {
            const cPoint2 &prev = s[(i + s.size() - 1) % s.size()], &next = s[(i + 1) % s.size()];
            const double dx = next.x - prev.x, dy = next.y - prev.y, len = std::hypot(dx, dy) + 1e-9;
            const double wobble = (noise.At(s[i].x / 70 + 30, s[i].y / 70 + 30, 3) - 0.5) * 26;
            out[i] = {s[i].x - dy / len * wobble, s[i].y + dx / len * wobble};
        }
        return out;
    }

    // A separate scale and offset from the ground-colour noise, so hills do not follow the colour
    // patches.
    double Height(double x, double y) const { return noise.At(x / 120 + 50, y / 120 + 50, 5); }

    // Hills shaded by a light from the north-west, with bare rock on the heights.
    cRgba Hills(const cRgba& ground, double x, double y) const
    {
        // Full within 35 % of hillRadius of the hill centre, fading to nothing at hillRadius.
        const double mask = Smoothstep(land.hillRadius, land.hillRadius * 0.35,
                                       std::hypot(x - land.hills.x, y - land.hills.y));
        if (mask <= 0)
            return ground;
        const double h = Height(x, y);
        // Compares height to the south-east and the north-west. A rise toward the south-east means
        // the slope faces the north-west light and is lightened.
        const double slope = (Height(x + 2, y + 2) - Height(x - 2, y - 2)) * 14 * mask;
        // Bare rock appears above height 0.5 and reaches its 0.75 cap at 0.75. Dark soil appears
        // below 0.45, capped at 0.3.
        cRgba c = Mix(ground, Rgb(0xA8987A), mask * std::clamp((h - 0.5) * 3, 0.0, 0.75));
        c = Mix(c, Rgb(0x5A4E3A), mask * std::clamp((0.45 - h) * 2, 0.0, 0.3));
        return slope > 0 ? Mix(c, Rgb(0xFFF8E8), std::min(slope, 0.45))
                         : Mix(c, Rgb(0x1E2A14), std::min(-slope, 0.5));
    }

    void Ground()
    {
        PaintPixels(canvas,
                    [this](double x, double y)
                    {
                        const double n = noise.At(x / 180, y / 180, 4);
                        const double fine = noise.At(x / 9 + 100, y / 9, 2);
                        // Noise below 0.5 blends deep toward lush, and above it lush toward dry; n
                        // = 0.25 sits halfway between deep and lush.
                        cRgba c = n < 0.5 ? Mix(land.deep, land.lush, n * 2)
                                          : Mix(land.lush, land.dry, (n - 0.5) * 2);
                        if (land.hillRadius > 0)
                            c = Hills(c, x, y);
                        // Fine-grained noise shifts each pixel a little toward or away from black,
                        // giving the ground a texture.
                        return Mix(c, Rgb(0x000000), (fine - 0.5) * 0.12);
                    });
    }

    // Patchwork of crop fields in rotated blocks.
    void Fields()
    {
        for (int block = 0; block < land.fieldBlocks; ++block)
        {
            const double bx = rnd.Range(80, 1290), by = rnd.Range(60, 710);
            const double angle = rnd.Range(-0.5, 0.5);
            const int cols = rnd.Int(2, 5), rows = rnd.Int(2, 4);
            const double fw = rnd.Range(45, 80), fh = rnd.Range(35, 60);
            for (int i = 0; i < cols; ++i)
                for (int j = 0; j < rows; ++j)
                {
                    // Grid offsets centred on the block, with a 4 px gap between fields.
                    const double lx = (i - cols / 2.0) * (fw + 4), ly = (j - rows / 2.0) * (fh + 4);
                    const double x = bx + lx * std::cos(angle) - ly * std::sin(angle);
                    const double y = by + lx * std::sin(angle) + ly * std::cos(angle);
                    // The field is drawn from corner (x, y) in its rotated frame, so its centre is
                    // half the rotated diagonal away; overlap and placement tests use that centre.
                    const double cx = x + (fw * std::cos(angle) - fh * std::sin(angle)) / 2;
                    const double cy = y + (fw * std::sin(angle) + fh * std::cos(angle)) / 2;
                    const bool overlaps = std::any_of(
                        fields.begin(), fields.end(),
                        [&](const cPoint2& f) { return std::hypot(f.x - cx, f.y - cy) < std::max(fw, fh); });
                    // The random 15 % gap is drawn only when the field passes the other tests. The
                    // number of draws therefore depends on placement, but stays the same for a
                    // given seed.
                    if (!Free(cx, cy, 80) || overlaps || rnd.Unit() < 0.15)
                        continue;
                    // Recorded only once accepted, so later blocks test against painted fields
                    // alone.
                    fields.push_back({cx, cy});
                    Field(x, y, fw, fh, angle, land.crops[rnd.Int(0, static_cast<int>(land.crops.size()))]);
                }
        }
    }

    void Field(double x, double y, double fw, double fh, double angle, const cRgba& colour)
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        RoundedRect(cr, 0, 0, fw, fh, 3);
        SetColor(cr, WithAlpha(colour, 0.75));
        cairo_fill_preserve(cr);
        Stroke(cr, Mix(colour, Rgb(0x3A4A20), 0.45), 1.2);
        cairo_new_path(cr);
        // Furrows.
        const bool across = rnd.Unit() < 0.5;
        for (double t = 4; t < (across ? fw : fh) - 2; t += 4)
        {
            cairo_move_to(cr, across ? t : 2, across ? 2 : t);
            cairo_line_to(cr, across ? t : fw - 2, across ? fh - 2 : t);
        }
        Stroke(cr, Mix(colour, Rgb(0x3A4A20), 0.25), 0.8);
        cairo_new_path(cr);
        cairo_restore(cr);
    }

    void Water()
    {
        // Snowy land swaps the sandy beach for grey tones.
        const cRgba sand = land.snow ? Rgb(0xC9CDD0) : Rgb(0xE6D49A),
                    sandLight = land.snow ? Rgb(0xDDE2E6) : Rgb(0xF0E2B0);
        for (std::size_t i = 0; i < riverLines.size(); ++i)
        {
            PolylinePath(cr, riverLines[i], false);
            // A green bank 4 px wide on each side, then the water, then a light streak down the
            // middle.
            Stroke(cr, Rgb(0x6B8A4A), desc.rivers[i].width + 8);
            Stroke(cr, land.sea, desc.rivers[i].width);
            Stroke(cr, Rgb(0x7CCBEA, 0.35), desc.rivers[i].width * 0.4);
            cairo_new_path(cr);
        }
        // Without shores there is no sea fill and no ripples, so `rnd` is not drawn from here.
        if (shores.empty())
            return;
        for (const auto& ring : shores)
        {
            // A lake inside the map gets a muddy, grassy bank; a coast gets a beach.
            const bool lake = std::all_of(ring.begin(), ring.end(),
                                          [this](const cPoint2& p) { return OnScreen(p.x, p.y, 0); });
            PolylinePath(cr, ring, true);
            // Shore bands are stroked before the water fill, which then covers their inner halves,
            // so only the outer 11 px and 6 px remain.
            Stroke(cr, lake ? Mix(sand, land.deep, 0.55) : sand, 22);
            Stroke(cr, lake ? Mix(sandLight, land.lush, 0.45) : sandLight, 12);
            cairo_new_path(cr);
        }
        // All rings form one path, and the even-odd rule below leaves rings nested inside others
        // as land.
        for (const auto& ring : shores)
            PolylinePath(cr, ring, true);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillVertical(cr, 0, kBackgroundHeight, land.sea, land.deepSea);
        cairo_save(cr);
        // Keeps the path after clipping, so the two bright strokes below show only on the water
        // side, as shallow bands along the shore.
        cairo_clip_preserve(cr);
        Stroke(cr, Rgb(0x7CCBEA, 0.8), 16);
        Stroke(cr, Rgb(0xA8E2F2, 0.7), 6);
        cairo_new_path(cr);
        // Light ripples.
        for (int i = 0; i < 140; ++i)
        {
            // Ripples are scattered over the whole map; the clip keeps only those on water.
            const double x = rnd.Range(0, kBackgroundWidth), y = rnd.Range(0, kBackgroundHeight);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 5, y - 2, x + 9, y - 2, x + 14, y);
        }
        Stroke(cr, Rgb(0xFFFFFF, 0.25), 1.2);
        cairo_new_path(cr);
        cairo_restore(cr);
        // Later fills rely on the winding rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }

    void Forests()
    {
        for (int f = 0; f < land.forests; ++f)
        {
            const double cx = rnd.Range(40, 1330), cy = rnd.Range(40, 730);
            const double rx = rnd.Range(40, 110), ry = rnd.Range(30, 80);
            for (int t = 0; t < land.treesPerForest; ++t)
            {
                // The square root spreads trees evenly over the ellipse's area instead of bunching
                // them at its centre.
                const double a = rnd.Range(0, 2 * M_PI), d = std::sqrt(rnd.Unit());
                const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
                const double radius = rnd.Range(4, 7.5);
                if (Free(x, y, 55))
                    Tree(cr, x, y, radius, land.tree, land.snow, rnd);
            }
        }
    }

    void RoadStroke(const std::vector<cPoint2>& line, bool motorway)
    {
        PolylinePath(cr, line, false);
        // The outer stroke is the verge; its widths, 19 and 11, are twice the half widths OnRoad
        // uses.
        Stroke(cr, Rgb(0x6E6A5E), motorway ? 19 : 11);
        Stroke(cr, Rgb(0x8C8A84), motorway ? 16 : 8);
        if (motorway)
            Stroke(cr, Rgb(0x6E8A4A), 2);
        else
        {
            const double roadDash[] = {7, 7};
            // The dash is cleared right after, since cairo keeps it for all later strokes.
            cairo_set_dash(cr, roadDash, 2, 0);
            Stroke(cr, Rgb(0xF2EFD8, 0.85), 1);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        cairo_new_path(cr);
    }

    void Roads()
    {
        for (std::size_t i = 0; i < desc.roads.size(); ++i)
            RoadStroke(roadLines[i].first, desc.roads[i].motorway);
        // `tries` caps the attempts at 40, so the loop ends even when fewer than `randomRoads`
        // curves fit.
        for (int road = 0, tries = 0; road < land.randomRoads && tries < 40; ++tries)
        {
            // A gentle curve from one map edge to another.
            const bool horizontal = rnd.Unit() < 0.5;
            std::vector<cPoint2> p(4);
            for (int i = 0; i < 4; ++i)
            {
                const double t = i / 3.0;
                // Four control points evenly spaced from −20 to 1386 along x, or from −20 to 788
                // along y, each at a random position across.
                p[i] = horizontal ? cPoint2{-20 + t * 1406, rnd.Range(40, 730)}
                                  : cPoint2{rnd.Range(40, 1330), -20 + t * 808};
            }
            const std::vector<cPoint2> line = Smooth(p, false, 5);
            // A curve is rejected if any sample comes near a runway or into the grounds or water.
            const bool clear = std::none_of(line.begin(), line.end(),
                                            [this](const cPoint2& q) {
                                                return NearAirport(q.x, q.y, 70) || InGrounds(q.x, q.y, 20) ||
                                                       InWater(q.x, q.y, 10);
                                            });
            // Roads may cross but not run side by side.
            const auto near = std::count_if(line.begin(), line.end(),
                                            [this](const cPoint2& q) { return OnRoad(q.x, q.y, 45); });
            // A curve is rejected if more than an eighth of its samples lie within 45 px of an
            // existing road; with 80 samples, more than 10.
            if (!clear || near > static_cast<long>(line.size() / 8))
                continue;
            ++road;
            RoadStroke(line, false);
            // Recorded so that later roads, and the forests and towns painted after, keep clear of
            // it.
            roadLines.push_back({line, 5.5});
        }
    }

    void Towns()
    {
        for (int town = 0; town < land.towns; ++town)
        {
            double cx = rnd.Range(60, 1300), cy = rnd.Range(60, 710);
            // A positive townSpread clusters all towns within that radius of townCentre, replacing
            // the uniform centre drawn above.
            if (land.townSpread > 0)
            {
                const double a = rnd.Range(0, 2 * M_PI), d = std::sqrt(rnd.Unit()) * land.townSpread;
                cx = land.townCentre.x + std::cos(a) * d;
                cy = land.townCentre.y + std::sin(a) * d;
            }
            const double angle = rnd.Range(-0.4, 0.4);
            for (int b = 0; b < land.housesPerTown; ++b)
            {
                // Houses sit on a grid of 22 by 20 px, each jittered by up to 2 px.
                const double lx = rnd.Int(-4, 5) * 22 + rnd.Range(-2, 2),
                             ly = rnd.Int(-3, 4) * 20 + rnd.Range(-2, 2);
                const double x = cx + lx * std::cos(angle) - ly * std::sin(angle);
                const double y = cy + lx * std::sin(angle) + ly * std::cos(angle);
                const double w = rnd.Range(10, 17), h = rnd.Range(8, 13);
                // The size and roof are drawn before the placement test, so a rejected house still
                // uses its draws.
                const cRgba& roof = land.roofs[rnd.Int(0, static_cast<int>(land.roofs.size()))];
                // Houses also stay out of the approach corridors.
                if (Free(x, y, 70) && !InApproach(x, y))
                    Building(cr, x, y, w, h, angle, roof, land.snow);
            }
        }
    }

    // ---------------------------------------------------------------- the airport
    // Work in the runway's own frame: +x is the landing direction, the centre at the origin.
    void EnterRunway(const cRunway& r)
    {
        // Leaves a cairo_save on the stack; every caller must restore once.
        cairo_save(cr);
        cairo_translate(cr, r.centre.x, r.centre.y);
        cairo_rotate(cr, r.direction * kDegToRad);
    }

    // How many probes beside the runway on that side are unusable: off the map, under the HUD, in water or
    // on another runway. The apron's part reaches `reach` from the centre line, the rest only the taxiway.
    int Obstacles(const cRunway& r, std::size_t self, const cApronPlan& plan, double reach) const
    {
        // Probes sit at nine points along the runway, from −40 % to +40 % of its length in 10 %
        // steps. On the plan's side they run outward from 12 px beyond the runway's edge every 10
        // px.
        const double a = r.direction * kDegToRad, ux = std::cos(a), uy = std::sin(a), side = plan.side;
        const double apronHalf = plan.width / 2 + 32;
        const bool withApron = plan.kind == eApron::Full;
        int count = 0;
        for (int i = -4; i <= 4; ++i)
        {
            const double along = i * r.length * 0.1;
            const bool apronPart = withApron && std::fabs(along - plan.shift) <= apronHalf;
            // Without an apron probes stop 10 px past the taxiway line. For a 28 px runway the
            // limit is 60, giving probes at 26, 36, 46 and 56.
            const double limit = apronPart ? reach : r.width / 2 + kTaxiwayOffset + 10;
            for (double across = r.width / 2 + 12; across <= limit; across += 10)
            {
                const double x = r.centre.x + ux * along - uy * across * side;
                const double y = r.centre.y + uy * along + ux * across * side;
                bool blocked = !OnScreen(x, y, 8) || UnderHud(x, y, 6) || InWater(x, y, 2) || OnRoad(x, y, 6);
                // A taxiway may cross a runway that crosses this one; an apron may not.
                for (std::size_t o = 0; o < desc.runways.size() && !blocked; ++o)
                    blocked = o != self && DistanceToRunway(desc.runways[o], x, y, 12) <= 0 &&
                              (apronPart || !Crossing(r, desc.runways[o]));
                // Aprons already claimed by earlier runways block as well.
                for (const cRunway& apron : apronAreas)
                    blocked = blocked || DistanceToRunway(apron, x, y, 8) <= 0;
                count += blocked;
            }
        }
        return count;
    }

    // The largest apron that fits on either side (in the middle, or a smaller one toward an end, as where
    // runways cross), else a plain taxiway, else nothing; an apron claims its area so that the next
    // runway's apron does not overlap it.
    cApronPlan PlanApron(std::size_t self)
    {
        const cRunway& r = desc.runways[self];
        // A 520 px runway gives a wide apron of 260, a narrow one of 156 and an end shift of
        // 171.6.
        const double wide = std::min(260.0, r.length * 0.5), narrow = std::min(180.0, r.length * 0.3);
        const double toEnd = r.length * 0.33;
        // Tried in order, largest first: a deep and a shallow apron in the middle, then narrow
        // ones toward either end, then a plain taxiway.
        const cApronPlan options[] = {
            {eApron::Full, 1, 58, wide, 0},        {eApron::Full, 1, 34, wide, 0},
            {eApron::Full, 1, 58, narrow, -toEnd}, {eApron::Full, 1, 58, narrow, toEnd},
            {eApron::Full, 1, 34, narrow, -toEnd}, {eApron::Full, 1, 34, narrow, toEnd},
            {eApron::Taxiway, 1, 0, 0, 0}};
        for (cApronPlan plan : options)
        {
            // For a 28 px runway with a 58 px deep apron, reach is 14 + 36 + 12 + 58 + 14 = 134.
            const double reach =
                r.width / 2 + kTaxiwayOffset + (plan.depth > 0 ? kTaxiwayWidth + plan.depth + 14 : 10);
            // The left-hand side is tried before the other.
            for (const double side : {1.0, -1.0})
            {
                plan.side = side;
                if (Obstacles(r, self, plan, reach) != 0)
                    continue;
                if (plan.kind == eApron::Full)
                    apronAreas.push_back(ApronArea(r, plan, reach));
                return plan;
            }
        }
        return {};
    }

    cRunway ApronArea(const cRunway& r, const cApronPlan& plan, double reach) const
    {
        // The claimed band spans from the runway edge out to `reach`, so its centre is their
        // midpoint across, shifted along the runway by the apron's shift.
        const double a = r.direction * kDegToRad, across = (r.width / 2 + reach) / 2 * plan.side;
        cRunway area = r;
        area.centre = {r.centre.x - std::sin(a) * across + std::cos(a) * plan.shift,
                       r.centre.y + std::cos(a) * across + std::sin(a) * plan.shift};
        // Stored as a cRunway so DistanceToRunway can test it, 20 px longer than the apron at each
        // end.
        area.length = plan.width + 40;
        area.width = reach - r.width / 2;
        return area;
    }

    static double GroundsReach(const cApronPlan& plan)
    {
        // A 58 px deep apron gives 36 + 12 + 58 + 22 = 128 px; a taxiway alone gives 52, and
        // nothing 30.
        return plan.kind == eApron::Full      ? kTaxiwayOffset + kTaxiwayWidth + plan.depth + 22
               : plan.kind == eApron::Taxiway ? kTaxiwayOffset + 16
                                              : 30;
    }

    // A runway's markings stop where another runway crosses it: the crossing stays plain asphalt.
    void Markings(const cRunway& r)
    {
        cairo_save(cr);
        // The clip is the whole map with every other runway, grown by 2 px, cut out by the
        // even-odd rule.
        cairo_rectangle(cr, 0, 0, kBackgroundWidth, kBackgroundHeight);
        for (const cRunway& other : desc.runways)
            if (&other != &r)
            {
                const double a = other.direction * kDegToRad, ux = std::cos(a), uy = std::sin(a);
                const double hl = other.length / 2 + 2, hw = other.width / 2 + 2;
                cairo_move_to(cr, other.centre.x - ux * hl + uy * hw, other.centre.y - uy * hl - ux * hw);
                cairo_line_to(cr, other.centre.x + ux * hl + uy * hw, other.centre.y + uy * hl - ux * hw);
                cairo_line_to(cr, other.centre.x + ux * hl - uy * hw, other.centre.y + uy * hl + ux * hw);
                cairo_line_to(cr, other.centre.x - ux * hl - uy * hw, other.centre.y - uy * hl + ux * hw);
                cairo_close_path(cr);
            }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        // Set back at once, since later fills expect the winding rule.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        EnterRunway(r);
        RunwayMarkings(cr, r, rnd);
        // The first restore ends EnterRunway's save and the second drops the clip.
        cairo_restore(cr);
        cairo_restore(cr);
    }

    void AirportGrounds(const cRunway& r, const cApronPlan& plan)
    {
        const double reach = GroundsReach(plan);
        EnterRunway(r);
        // Mirroring y by `side` puts the apron side at +y, so the drawing below needs no side
        // checks.
        cairo_scale(cr, 1, plan.side);
        RoundedRect(cr, -r.length / 2 - 40, -r.width / 2 - 30, r.length + 80, r.width + 30 + reach, 24);
        SetColor(cr, land.airfield);
        cairo_fill_preserve(cr);
        const double fenceDash[] = {4, 3};
        cairo_set_dash(cr, fenceDash, 2, 0);
        Stroke(cr, Rgb(0xE8EEF0, 0.7), 1.2);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
        // Mowing stripes.
        for (double x = -r.length / 2 - 30; x < r.length / 2 + 30; x += 24)
            cairo_rectangle(cr, x, -r.width / 2 - 22, 12, r.width + 14 + reach);
        SetColor(cr, Rgb(0xFFFFFF, 0.06));
        cairo_fill(cr);
        cairo_restore(cr);
    }

    // A taxiway beside the runway with its links and, where there is room, an apron with a terminal (or
    // hangars), parked airplanes and the airport's one control tower.
    void Taxiways(const cRunway& r, const cApronPlan& plan, std::size_t index)
    {
        if (plan.kind == eApron::None)
            return;
        EnterRunway(r);
        cairo_scale(cr, 1, plan.side);
        // The taxiway covers 80 % of the runway's length.
        const double offset = r.width / 2 + kTaxiwayOffset, tw = kTaxiwayWidth, len = r.length * 0.8;
        Asphalt(cr, -len / 2, offset - tw / 2, len, tw, 5);
        // Three links to the runway: one at each end of the taxiway and one facing the apron's
        // middle.
        for (const double x : {-len / 2, plan.shift - tw / 2, len / 2 - tw})
            Asphalt(cr, x, r.width / 2 - 2, tw, offset - r.width / 2 + 2, 3);
        cairo_move_to(cr, -len / 2 + 6, offset);
        cairo_line_to(cr, len / 2 - 6, offset);
        Stroke(cr, Rgb(0xF2C230, 0.9), 1);
        cairo_new_path(cr);
        if (plan.kind == eApron::Full)
        {
            // Moves the origin to the apron's middle, so Apron draws centred on x = 0.
            cairo_translate(cr, plan.shift, 0);
            Apron(plan, offset + tw / 2 + 6, index);
        }
        cairo_restore(cr);
    }

    // The apron beyond the taxiway: every other one has a terminal, the rest hangars; airplanes park
    // nose-in to the buildings, which stand along the apron's far edge.
    void Apron(const cApronPlan& plan, double apronY, std::size_t index)
    {
        // Buildings stand 18 px inside the apron's far edge.
        const double apronW = plan.width, depth = plan.depth, buildingY = apronY + depth - 18;
        Asphalt(cr, -apronW / 2, apronY, apronW, depth, 6);
        // A short link from the taxiway into the apron's middle.
        Asphalt(cr, -6, apronY - 12, 12, 14, 0);
        // The counter runs across runways in paint order, so the first full apron gets a terminal,
        // the next hangars, and so on.
        const bool terminal = aprons++ % 2 == 0;
        if (terminal)
            Terminal(apronW, buildingY);
        else
            for (double x = -apronW / 2 + 8; x + 40 < apronW / 2 - 6; x += 48)
                Building(cr, x + 20, buildingY + 6, 40, 20, 0, Rgb(0x9AA4AE), land.snow);
        // Parked airplanes are at most 26 px long and shorter on shallow aprons: a depth of 34
        // gives 12.
        const double spacing = terminal ? 34 : 48, length = std::min(26.0, depth - 22);
        // A 260 px terminal apron fits (260 − 40) / 34, truncated to 6 airplanes.
        const int parked = static_cast<int>((apronW - 40) / spacing);
        for (int i = 0; i < parked; ++i)
        {
            cairo_save(cr);
            cairo_translate(cr, -apronW / 2 + 36 + i * spacing, buildingY - length / 2 - 1);
            // Turned so the nose faces the buildings. The scale undoes the mirroring of the −1
            // side.
            cairo_rotate(cr, plan.side > 0 ? -M_PI / 2 : M_PI / 2);
            cairo_scale(cr, 1, plan.side);
            const cRgba tails[] = {palette::kRed, palette::kBlue, palette::kOrange, palette::kGreen};
            // Tail colours cycle, offset by the runway's index so neighbouring airports start on
            // different colours.
            Airliner(cr, 0, 0, length, palette::kWhite, tails[(i + index) % 4]);
            cairo_restore(cr);
        }
        // Only the first full apron painted gets the tower.
        if (!towerBuilt)
        {
            towerBuilt = true;
            ControlTower(apronW / 2 + 16, apronY + depth / 2);
        }
    }

    void Terminal(double apronW, double y)
    {
        RoundedRect(cr, -apronW / 2 + 10, y, apronW - 20, 16, 3);
        FillVertical(cr, y, y + 16, Rgb(0xE8EEF4), Rgb(0x9AA8B8));
        Stroke(cr, Rgb(0x4A5664), 1);
        cairo_new_path(cr);
        for (double x = -apronW / 2 + 20; x < apronW / 2 - 20; x += 14)
            cairo_rectangle(cr, x, y + 4, 8, 3);
        SetColor(cr, Rgb(0x6FB6E8));
        cairo_fill(cr);
    }

    void ControlTower(double x, double y)
    {
        cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
        FillRadial(cr, x - 3, y - 3, 12, Rgb(0xF4F8FB), Rgb(0x8F9CAB));
        Stroke(cr, Rgb(0x3A4450), 1);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
        SetColor(cr, Rgb(0x4FA8E0));
        cairo_fill(cr);
    }

    void Zone(const cZoneQuad& z)
    {
        cairo_move_to(cr, z.corners[0].x, z.corners[0].y);
        for (int i = 1; i < 4; ++i)
            cairo_line_to(cr, z.corners[i].x, z.corners[i].y);
        cairo_close_path(cr);
        SetColor(cr, Rgb(0x9CFF5A, 0.12));
        cairo_fill_preserve(cr);
        const double zoneDash[] = {6, 4};
        cairo_set_dash(cr, zoneDash, 2, 0);
        Stroke(cr, Rgb(0xC8FF7A, 0.6), 1.5);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_new_path(cr);
    }

    cCanvas& canvas;
    cairo_t* cr;
    const cBackgroundDescription& desc;
    const cLandStyle& land;
    cRandom rnd;
    cNoise noise;
    std::vector<std::vector<cPoint2>> shores;
    std::vector<std::vector<cPoint2>> riverLines;
    // Sampled roads with their half widths: the fixed ones first, then those drawn at random.
    std::vector<std::pair<std::vector<cPoint2>, double>> roadLines;
    std::vector<cRunway> apronAreas;
    std::vector<cPoint2> fields; // centres of the fields painted so far
    std::vector<cApronPlan> plans;
    int aprons = 0;
    bool towerBuilt = false;
};

} // namespace

cRunway RunwayFromCorners(const cPoint2 corners[4])
{
    // Corners 0 and 3 form the approach edge and corners 1 and 2 the far edge. The main sample
    // runway's corners give centre (640, 484), length 520, width 28 and direction 0.
    const cPoint2 approach{(corners[0].x + corners[3].x) / 2, (corners[0].y + corners[3].y) / 2};
    const cPoint2 far{(corners[1].x + corners[2].x) / 2, (corners[1].y + corners[2].y) / 2};
    cRunway r;
    r.centre = {(approach.x + far.x) / 2, (approach.y + far.y) / 2};
    r.length = std::hypot(far.x - approach.x, far.y - approach.y);
    r.width = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
    // Converted to degrees in the range 0 to 360.
    r.direction = std::atan2(far.y - approach.y, far.x - approach.x) / kDegToRad;
    if (r.direction < 0)
        r.direction += 360;
    return r;
}

bool SameRunway(const cRunway& a, const cRunway& b)
{
    // The remainder modulo 180 treats opposite headings as the same runway. Positions and sizes
    // may differ by up to 2 px and directions by up to 1 degree.
    const double turn = std::fabs(std::remainder(a.direction - b.direction, 180.0));
    return std::hypot(a.centre.x - b.centre.x, a.centre.y - b.centre.y) < 2 &&
           std::fabs(a.length - b.length) < 2 && std::fabs(a.width - b.width) < 2 && turn < 1;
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
    // The zone starts at the runway's approach end, reaches sizeX along it and spans sizeY across
    // the centre line; its corners follow RunwayFromCorners' order.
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
    // A 520 by 28 px main runway heading 0 degrees, and a 380 px cross runway heading 215 degrees.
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
    // The first ring reaches past the map's left edge, so it is painted as coast with a beach.
    d.water.push_back({{-40, 600}, {120, 590}, {260, 650}, {330, 720}, {360, 810}, {-40, 810}});
    d.water.push_back({{120, 130}, {230, 100}, {300, 160}, {250, 230}, {140, 220}});
    return d;
}

void PaintSampleBackground(cOutput& out)
{
    // Renders the sample description at full background size and writes it through WriteExtra.
    cCanvas c(kBackgroundWidth, kBackgroundHeight);
    PaintLevelBackground(c, SampleBackground());
    out.WriteExtra("sample_background.tga", c);
}

} // namespace texgen
