#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whoever must know which data files the game read and what they held: a recording binds itself to them, so
// that a replay against other data is refused.
class IDataFileWatch
{
public:
    virtual ~IDataFileWatch() = default;
    // A data file the game read: its name as the game asked for it (with '/'), and a digest of what the game
    // took from it, or of its absence.
    virtual void DataFileRead(const std::string& name, uint64_t digest) = 0;
};

// The watch of this run, or none.
extern IDataFileWatch* g_dataFileWatch;

// The digest of what the game took from a data file, or of its absence.
uint64_t DataFileDigest(std::optional<std::string_view> content);

// Tells the watch, if there is one, that the game read the file: what it took from it, or nothing when the
// file could not be read.
void NoteDataFileRead(const std::string& name, std::optional<std::string_view> content);
