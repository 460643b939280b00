#pragma once

// The land and water around each level's airport. The level file is the truth for the runways; this
// table only says what the country looks like (its "Scenery" line, drawn): the style of the land, where
// the sea, lakes and rivers lie and which roads cross it.

#include "BackgroundPainter.h"

namespace texgen
{

// Adds the scenery of a level (index 0 ... 15) to a description that already holds its runways.
void AddLevelScenery(int level, cBackgroundDescription& description);

} // namespace texgen
