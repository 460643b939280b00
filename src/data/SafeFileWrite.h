#pragma once

#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

// Writes a whole file through a temporary twin in the same folder that then replaces it, so an interrupted
// write never leaves a half-written file behind: readers see the old file or the new one. On failure the old
// file stays as it was, no temporary file is left, and `error` holds the system's reason.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::error_code& error);
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes);
