#pragma once

#include <cstdint>

// How the selected airplane's two controls lie around it and what a drag on them means. The heading arrow
// points along the heading, its centre ahead of the airplane, and its length stands for the speed; the
// altitude ruler stands beside the airplane, its marker one unit higher for every 20 metres. Player control
// reads drags with these figures, the view draws the controls with them, and the test player aims with them.
namespace control
{
// What the held button drags.
constexpr uint8_t kNoDrag = 0;
constexpr uint8_t kHeadingDrag = 1;
constexpr uint8_t kAltitudeDrag = 2;

// Half sizes of the square that picks an airplane and of the one that grabs the altitude marker.
constexpr float kPickHalfSize = 16.0f;
constexpr float kGrabHalfSize = 10.0f;

// The arrow: its centre kArrowAhead ahead of the airplane; its length from 85 (speed 300) to 275 (950). The
// arrow picture is kArrowUnitLength long and stretched to the length.
constexpr float kArrowAhead = 38.0f;
constexpr float kShortestArrow = 85.0f;
constexpr float kLongestArrow = 275.0f;
constexpr float kArrowRange = kLongestArrow - kShortestArrow;
constexpr float kArrowUnitLength = 60.0f;
constexpr float kLowestSpeed = 300.0f;
constexpr float kSpeedRange = 650.0f;

// The ruler: 100 units tall, centred on the airplane's height, 20 metres a unit from 200 to 2000 metres; the
// ruler is drawn 88 units right of the airplane and the markers 100.
constexpr float kRulerHalf = 50.0f;
constexpr float kMetresPerUnit = 20.0f;
constexpr float kLowestAltitude = 200.0f;
constexpr float kHighestAltitude = 2000.0f;
constexpr int kRulerOffsetX = 88;
constexpr int kMarkerOffsetX = 100;

// The arrow's length for a speed, and the speed an arrow of that length stands for.
constexpr float ArrowLength(float speed)
{
    return kShortestArrow + kArrowRange * (speed - kLowestSpeed) / kSpeedRange;
}
constexpr float SpeedForArrowLength(float length)
{
    return (length - kShortestArrow) / kArrowRange * kSpeedRange + kLowestSpeed;
}

// The marker's height below the ruler's zero line (the airplane's height plus kRulerHalf) for an altitude,
// and the altitude a marker at height y stands for on the ruler of an airplane at height airplaneY.
constexpr float MarkerRise(float altitude)
{
    return altitude / kMetresPerUnit;
}
constexpr float AltitudeForMarker(float airplaneY, float y)
{
    return (airplaneY + kRulerHalf - y) * kMetresPerUnit;
}
} // namespace control
