#pragma once

#include <cstdint>

// A colour as four floats 0..1; Pack gives the device's 0xAARRGGBB form.
class cColor
{
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr cColor() = default;
    constexpr cColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

    uint32_t Pack() const;
};

// Truncates value x 255 and keeps its low 8 bits, as the device colour packing does.
uint32_t PackColorComponent(float value);

// Packs four components given in the order a, r, g, b into 0xAARRGGBB.
uint32_t PackARGB(float a, float r, float g, float b);
