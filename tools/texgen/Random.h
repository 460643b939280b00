#pragma once

#include <cstdint>

namespace texgen
{

// Small fixed-seed generator so that every run paints the same bytes.
class cRandom
{
public:
    explicit cRandom(std::uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}

    std::uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Uniform in [0, 1).
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    int Int(int low, int highExclusive)
    {
        return low + static_cast<int>(Next() % static_cast<std::uint32_t>(highExclusive - low));
    }

private:
    std::uint32_t state;
};

} // namespace texgen
