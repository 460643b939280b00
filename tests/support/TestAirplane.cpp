/*
 * Appends a new airplane to the level, which owns it through a unique_ptr, so the returned
 * reference stays valid as the vector grows.
 */
#include "support/TestAirplane.h"

#include <memory>

cAirplane& AddTestAirplane(cLevelModel& level, cVector2 position, float heading, float speed)
{
    level.airplanes.push_back(std::make_unique<cAirplane>());
    cAirplane& airplane = *level.airplanes.back();
    airplane.CopyTuning(level.tuning.flight, level.Difficulty());
    // Each drawn and target value is set equal to the current one, so nothing starts out differing
    // from its target.
    airplane.position = airplane.drawnPosition = position;
    airplane.heading = airplane.targetHeading = heading;
    airplane.speed = airplane.targetSpeed = speed;
    airplane.altitude = airplane.targetAltitude = 1000.0f;
    airplane.fuel = airplane.initialFuel = 500.0f;
    airplane.warningFlags = 0;
    return airplane;
}
