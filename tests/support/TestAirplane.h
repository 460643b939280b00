#pragma once

#include "game/model/Airplane.h"
#include "game/model/LevelModel.h"
#include "math/Vector2.h"

// Adds a flying airplane at the position to the level, already drawn there, with the level's real tuning and
// no motion of its own: 1000 ft high, 500 units of fuel, no warnings.
cAirplane& AddTestAirplane(cLevelModel& level, cVector2 position, float heading = 0.0f, float speed = 0.0f);
