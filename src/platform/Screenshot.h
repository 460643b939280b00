#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat
{
// Writes 0xAARRGGBB pixels (row by row) as a PNG into the folder, which is created when missing. The file is
// named after the local date and time; a name already taken gets a number, so no picture is ever overwritten.
// Returns the file written, or nothing when writing failed (the reason goes to stderr).
std::optional<std::string> SaveScreenshot(const std::string& folder, const std::vector<uint32_t>& argb,
                                          int width, int height);
} // namespace plat
