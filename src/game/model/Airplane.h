#pragma once

#include "math/Vector2.h"

#include <array>
#include <cstdint>

class cLevelModel;
struct FlightTuning;

// One airplane of a running level: where it is, where it points, how fast and how high it flies, its fuel,
// the player's commanded targets and its warnings. The level owns it from arrival to removal; the game's view
// draws it where it was last placed.
class cAirplane
{
public:
    enum State : int
    {
        Flying = 0,
        Entering = 1,
        Landing = 2,
    };
    enum WarningFlag : uint8_t
    {
        NearEdge = 0x01,
        NearTraffic = 0x02,
        LowFuel = 0x04,
    };
    static constexpr uint8_t kNoZone = 255;

    // Margins from the screen edges and the HUD outline: bouncing, and the edge warning.
    static constexpr float kBounceMargin = 15.0f;
    static constexpr float kWarningMargin = 74.0f;
    // The lower outline of the HUD panel at the top right; airplanes may not fly above it.
    static const std::array<cVector2, 8> hudBoundary;

    cAirplane() = default;
    cAirplane(const cAirplane&) = delete;
    cAirplane& operator=(const cAirplane&) = delete;

    // The game's tuning copies, taken at entry; the fuel factors of the given difficulty.
    void CopyTuning(const FlightTuning& tuning, int difficulty);

    // One frame. dtReal is the unscaled frame time; the level supplies the time scale, the wind, the low-fuel
    // limit and takes the error points for leaving the play area.
    void Update(cLevelModel& game, float dtReal);

    // Setting a clear flag starts the warning display; clearing the last flag stops it.
    void StartWarning(uint8_t flag);
    void ClearWarning(uint8_t flag);

    float speed = 300.0f;
    float targetSpeed = 300.0f;
    float altitude = 200.0f;
    float targetAltitude = 200.0f;
    float heading = 0.0f; // degrees, kept in [0, 360]
    float targetHeading = 0.0f;
    float fuel = 0.0f;
    float initialFuel = 0.0f;
    cVector2 position;
    // Where the airplane was placed to be drawn at the end of its last full update; a bounce returns it
    // there.
    cVector2 drawnPosition;
    float scale = 1.0f;
    float alpha = 1.0f;
    std::array<char, 8> label{}; // call sign: a capital letter and three digits
    int state = Flying;
    float speedChangePerSec = 0.0f;
    float altChangePerSec = 0.0f;
    float dirChangePerSec = 0.0f;
    float fuelDecreasePerSec = 0.0f;
    float fuelDecreasePerSec_whenChangingSpeed = 0.0f;
    float fuelModifierHighestAlt = 0.0f;
    float fuelModifierLowestAlt = 0.0f;
    float kmPerPixel = 0.0f;
    uint8_t zoneIndex = kNoZone;
    uint8_t warningFlags = NearEdge;
    float warningTimer = 0.0f; // seconds since the current warning began; 0 = none shown
    float landedTimer = 0.0f;  // seconds since touchdown; 0 = not running
    cVector2 runwayStart;
    cVector2 runwayEnd;

private:
    void AdvanceDisplayTimers(float dtReal);
    void BurnFuel(float dt, float speedStep, float lowFuelLimit);
    // False when the airplane bounced: the rest of the frame is skipped.
    bool HandleBoundary(cLevelModel& game, float startHeading);
    bool BounceOffHud();
    bool BounceOffScreenEdges(float startHeading);
    void UpdateEdgeWarning();
    void RollOnRunway(float dt);
    void ApproachTargets(float speedStep, float altStep, float turnStep);
    void Place(cLevelModel& game, float dt);
};
