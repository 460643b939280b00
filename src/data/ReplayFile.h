#pragma once

#include "data/Digest.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A recorded game: everything the game read from outside itself (the random seed, the save file it found,
// the data files, window messages, timer steps, polled input), one record per reading, in the order it was
// read, and after every frame a check of what the game made of it.
//
// Layout, little-endian: the mark "AVREPLAY", the format version (u32), the game version (u8 length, text),
// then the records, each a kind byte and its fields, and last the end record: the number of records before it
// (u64) and an FNV-1a hash (u64) of every byte before the hash. Input records keep only the keys that changed
// since the previous input record. A data file record holds the file's name (u8 length, printable ASCII) and
// a digest (u64) of what the game took from it; a state check holds a digest (u64) of the game's state and
// the seed.

constexpr uint32_t kReplayFormatVersion = 2;
constexpr size_t kReplayKeyCount = 256;
constexpr size_t kReplayButtonCount = 8;
// Limits no real recording reaches; anything beyond them is damage.
constexpr size_t kReplayMaxVersionLength = 64;
constexpr size_t kReplayMaxNameLength = 255;
constexpr size_t kReplayMaxSaveFileBytes = 16u << 20;
constexpr int32_t kReplayMaxCoordinate = 1 << 20;
constexpr double kReplayMaxTimerStep = 86400.0;

enum class eReplayRecord : uint8_t
{
    Seed = 1,
    SaveFile,
    Message,
    NoMessage,
    TimerStep,
    Input,
    End,
    DataFile,
    StateCheck,
};

// One frame's polled keyboard and mouse, and the cursor in virtual units.
struct sReplayInput
{
    bool keyboardAcquired = false;
    std::array<uint8_t, kReplayKeyCount> keys = {};
    bool mouseAcquired = false;
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t wheel = 0;
    std::array<uint8_t, kReplayButtonCount> buttons = {};
    int32_t cursorX = 0;
    int32_t cursorY = 0;

    bool operator==(const sReplayInput&) const = default;
};

// One reading; only the fields of its kind are meaningful.
struct sReplayRecord
{
    eReplayRecord kind = eReplayRecord::End;
    uint32_t seed = 0;
    std::optional<std::vector<uint8_t>> saveFile; // none when the game found no save file
    uint32_t message = 0;
    uint32_t wParam = 0;
    double timerStep = 0.0;
    sReplayInput input;
    std::string dataFile;
    uint64_t digest = 0; // of the data file, or of the game's state

    bool operator==(const sReplayRecord&) const = default;
};

// The text that names a record kind in messages.
const char* ReplayRecordName(eReplayRecord kind);

// Encodes a recording as it is made; the bytes are taken out piece by piece and written where they belong.
class cReplayWriter
{
public:
    explicit cReplayWriter(const std::string& gameVersion);

    // Records of kind End are not added: End closes the recording.
    void Add(const sReplayRecord& record);
    void End();

    // The bytes encoded since the last call.
    std::vector<uint8_t> TakeBytes();

private:
    void Put(const void* data, size_t size);
    // An unsigned number, little-endian, in as many bytes as its type has.
    template <typename T> void PutNumber(T value)
    {
        uint8_t b[sizeof(T)];
        for (size_t i = 0; i < sizeof(T); ++i)
        {
            b[i] = static_cast<uint8_t>(value >> (8 * i));
        }
        Put(b, sizeof b);
    }
    void PutInput(const sReplayInput& input);

    std::vector<uint8_t> pending;
    cDigest hash;
    uint64_t count = 0;
    std::array<uint8_t, kReplayKeyCount> keys = {};
};

// Reads a whole recording. Open checks every byte of it first, so a damaged file is refused before anything
// is played; Next then hands the records out in order.
class cReplayReader
{
public:
    // False with a one-line reason when the bytes are not a whole, undamaged recording of this game version.
    bool Open(std::vector<uint8_t> bytes, const std::string& gameVersion, std::string& error);

    // The next record; false once the records are over (the end record is not handed out).
    bool Next(sReplayRecord& record);

    // Records handed out so far, and in all.
    uint64_t Position() const { return position; }
    uint64_t Count() const { return count; }

private:
    bool Parse(sReplayRecord& record, std::string& error);
    bool ParseInput(sReplayInput& input, std::string& error);
    bool ParseDataFile(sReplayRecord& record, std::string& error);
    bool ParseEnd(std::string& error);
    // False, taking nothing, when fewer bytes remain.
    bool Take(void* out, size_t size);
    template <typename T> bool TakeNumber(T& value)
    {
        uint8_t b[sizeof(T)];
        if (!Take(b, sizeof b))
        {
            return false;
        }
        value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
        {
            value = static_cast<T>(value | static_cast<T>(b[i]) << (8 * i));
        }
        return true;
    }
    bool TakeI32(int32_t& value);

    std::vector<uint8_t> bytes;
    size_t at = 0;
    size_t recordsAt = 0;
    uint64_t position = 0;
    uint64_t count = 0;
    std::array<uint8_t, kReplayKeyCount> keys = {};
};
