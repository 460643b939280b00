#pragma once

#include "math/Vector2.h"

#include <array>
#include <cstdint>
#include <memory>

class cGame;
class cSprite;
struct FlightTuning;

// One airplane of a running level: where it is, where it points, how fast and how high it flies, its fuel,
// the player's commanded targets, its warnings and its two sprites. The game owns it from arrival to removal.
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

    cAirplane();
    ~cAirplane();
    cAirplane(const cAirplane&) = delete;
    cAirplane& operator=(const cAirplane&) = delete;

    // The game's tuning copies, taken at entry; the fuel factors of the given difficulty.
    void CopyTuning(const FlightTuning& tuning, int difficulty);

    // One frame. dtReal is the unscaled frame time; the game supplies the time scale, the wind, the low-fuel
    // limit and takes the error points for leaving the play area.
    void Update(cGame& game, float dtReal);

    // Setting a clear flag starts the warning display; clearing the last flag stops it.
    void StartWarning(uint8_t flag);
    void ClearWarning(uint8_t flag);

    std::unique_ptr<cSprite> planeSprite;
    std::unique_ptr<cSprite> lightSprite;
    float speed = 300.0f;
    float targetSpeed = 300.0f;
    float altitude = 200.0f;
    float targetAltitude = 200.0f;
    float heading = 0.0f; // degrees, kept in [0, 360]
    float targetHeading = 0.0f;
    float fuel = 0.0f;
    float initialFuel = 0.0f;
    cVector2 position;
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
    bool HandleBoundary(cGame& game, float startHeading);
    bool BounceOffHud();
    bool BounceOffScreenEdges(float startHeading);
    void UpdateEdgeWarning();
    void RollOnRunway(float dt);
    void ApproachTargets(float speedStep, float altStep, float turnStep);
    void PlaceSprites(float dt);
};
