#include "math/Color.h"

uint32_t PackColorComponent(float value)
{
    // Truncation toward zero, then the low byte, so 1.0 gives 255 and out-of-range values wrap.
    return static_cast<uint32_t>(static_cast<int64_t>(value * 255.0f)) & 0xFFu;
}

uint32_t PackARGB(float a, float r, float g, float b)
{
    return (PackColorComponent(a) << 24) | (PackColorComponent(r) << 16) | (PackColorComponent(g) << 8) |
           PackColorComponent(b);
}

uint32_t cColor::Pack() const
{
    return PackARGB(a, r, g, b);
}
