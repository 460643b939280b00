#pragma once

namespace texgen
{

// The airport of each level, as written on its plate and its map card.
inline constexpr const char* kAirportNames[16] = {
    "Antalya", "Bali",       "New York", "Tokyo", "Barcelona", "Bergamo",   "Berlin", "Frankfurt",
    "Hamburg", "Copenhagen", "London",   "Paris", "Rome",      "Stockholm", "Moscow", "Amsterdam"};

} // namespace texgen
