#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes a whole file through a temporary twin in the same folder that then replaces it, so an interrupted
// write never leaves a half-written file behind: readers see the old file or the new one.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);
