// The level backgrounds, painted from the level files as the game reads them: the game's own loader derives
// the landing zones from the runway corners, so the painted runways lie exactly where the game lands.

#include "BackgroundPainter.h"
#include "Generators.h"
#include "LevelFiles.h"
#include "LevelScenery.h"
#include "data/LevelConfigResource.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace texgen
{
namespace
{

// Where the HUD panel sits on the game screen.
constexpr double kHudLeft = 501;

cPoint2 ToPoint(const cVector2& v)
{
    return {v.x, v.y};
}

// A scratch folder for copies of the level files: the reader leaves a scrambled twin next to every file
// it reads, and the source tree must stay untouched.
class cScratchFolder
{
public:
    cScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "texgen-levels-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path = pattern;
    }
    ~cScratchFolder()
    {
        std::error_code error;
        if (!path.empty())
            std::filesystem::remove_all(path, error);
    }
    cScratchFolder(const cScratchFolder&) = delete;
    cScratchFolder& operator=(const cScratchFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

cBackgroundDescription Describe(int level, const LevelSetup& setup)
{
    cBackgroundDescription d;
    for (const LandingZone& zone : setup.landingZones)
    {
        cPoint2 corners[4];
        cZoneQuad quad;
        for (int k = 0; k < 4; ++k)
        {
            corners[k] = ToPoint(zone.runwayCorners[k]);
            quad.corners[k] = ToPoint(zone.zoneCorners[k]);
        }
        // A runway landed from both ends has a zone for each; it is painted once.
        const cRunway runway = RunwayFromCorners(corners);
        bool known = false;
        for (const cRunway& r : d.runways)
            known = known || SameRunway(r, runway);
        if (!known)
            d.runways.push_back(runway);
        d.landingZones.push_back(quad);
    }
    for (const auto& p : hud::outline)
        d.hudOutline.push_back({p[0] + kHudLeft, p[1]});
    AddLevelScenery(level, d);
    return d;
}

// The picture with the game's geometry drawn over it: landing zones (green), runway corners (red p0/p3 at
// the approach end, yellow p1/p2), enter zones along the edges (cyan) and the HUD outline (magenta).
void WriteGeometryPreview(const std::string& file, const cCanvas& picture, const LevelSetup& setup,
                          const cBackgroundDescription& d)
{
    cCanvas c(kBackgroundWidth, kBackgroundHeight);
    cairo_t* cr = c.Cr();
    cairo_set_source_surface(cr, picture.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1.5);
    for (const LandingZone& zone : setup.landingZones)
    {
        for (int k = 0; k < 4; ++k)
            cairo_line_to(cr, zone.zoneCorners[k].x, zone.zoneCorners[k].y);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0, 1, 0);
        cairo_stroke(cr);
        for (int k = 0; k < 4; ++k)
        {
            cairo_arc(cr, zone.runwayCorners[k].x, zone.runwayCorners[k].y, 3, 0, 2 * M_PI);
            if (k == 0 || k == 3)
                cairo_set_source_rgb(cr, 1, 0, 0);
            else
                cairo_set_source_rgb(cr, 1, 1, 0);
            cairo_fill(cr);
        }
    }
    for (const EnterZone& e : setup.enterZones)
    {
        const bool across = e.side == 0 || e.side == 2;
        const double edge =
            e.side == 0 || e.side == 1 ? 3 : (across ? kBackgroundHeight : kBackgroundWidth) - 3;
        cairo_move_to(cr, across ? e.start : edge, across ? edge : e.start);
        cairo_line_to(cr, across ? e.end : edge, across ? edge : e.end);
        cairo_set_source_rgb(cr, 0, 1, 1);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 1.5);
    for (const cPoint2& p : d.hudOutline)
        cairo_line_to(cr, p.x, p.y);
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_stroke(cr);
    cairo_surface_write_to_png(c.Surface(), file.c_str());
}

} // namespace

void PaintLevelBackgrounds(cOutput& out, const std::string& levelFolder)
{
    const cScratchFolder scratch;
    if (scratch.Path().empty())
    {
        std::fprintf(stderr, "texgen: no scratch folder for the level files\n");
        std::exit(1);
    }
    for (int level = 0; level < kLevelCount; ++level)
    {
        const std::string name = LevelFileName(level), copy = scratch.Path() + "/" + name;
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(levelFolder) / name, copy,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
        {
            std::fprintf(stderr, "texgen: cannot read %s/%s\n", levelFolder.c_str(), name.c_str());
            std::exit(1);
        }
        LevelSetup setup;
        cLevelConfigResource resource;
        resource.SetTarget(&setup);
        resource.SetFileName(copy);
        resource.Load();
        const std::string background = resource.BackgroundName().value_or("NULL");
        const cBackgroundDescription description = Describe(level, setup);
        cCanvas canvas(kBackgroundWidth, kBackgroundHeight);
        PaintLevelBackground(canvas, description);
        out.WriteExtra(BackgroundFile(background), canvas);
        if (!out.PreviewFolder().empty())
            WriteGeometryPreview(out.PreviewFolder() + "/" + name.substr(0, 7) + ".geometry.png", canvas,
                                 setup, description);
    }
}

} // namespace texgen
