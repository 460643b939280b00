#pragma once

// Runways of a loaded level as the content checks see them.

#include "data/LevelSetup.h"
#include "math/Geometry.h"

#include <vector>

// On a runway other than zone `self`'s: zones at both ends of one runway share it, and where runways cross,
// a point may lie on both.
inline bool OnOtherRunway(const std::vector<LandingZone>& zones, size_t self, const cVector2& point)
{
    const auto& own = zones[self].runwayCorners;
    for (const LandingZone& zone : zones)
    {
        const auto& corners = zone.runwayCorners;
        const bool same = (corners[0] - own[0]).Length() + (corners[2] - own[2]).Length() < 1.0f ||
                          (corners[0] - own[2]).Length() + (corners[2] - own[0]).Length() < 1.0f;
        if (!same && PointInPolygon(point, corners.data(), 4))
        {
            return true;
        }
    }
    return false;
}
