/*
 * Writes and reads a game recording as bytes: a header of an eight-byte mark, the format number
 * and the game version, then typed records, then an end record holding the record count and a
 * checksum. The writer sends every byte it is given to both a pending buffer and a running digest;
 * End stores the digest's value, and TakeBytes hands the buffer over. The reader's Open checks the
 * header and parses every record once up to the end record, checking count, checksum and trailing
 * bytes, then rewinds so Next can return the records in order. Input records store only changed
 * keys, so writer and reader each carry the key states of the previous input record.
 */
#include "data/ReplayFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace
{
// Eight characters with no terminating zero; Open compares exactly these eight bytes at the start
// of the file.
constexpr char kMark[8] = {'A', 'V', 'R', 'E', 'P', 'L', 'A', 'Y'};
// Bits of an input record's first byte; the reader rejects any flags byte above their union, 3.
constexpr uint8_t kKeyboardAcquired = 1;
constexpr uint8_t kMouseAcquired = 2;

// Data file names are shown in one-line messages: printable ASCII only.
bool IsPrintable(const std::string& name)
{
    // Signed or unsigned char, bytes at or above 0x7F and control characters both fail the test.
    return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// Returns false so callers can store the reason and fail in one return statement.
bool Fail(std::string& error, std::string reason)
{
    error = std::move(reason);
    return false;
}

// at is the offset of the record's kind byte, giving messages such as "is damaged: an unknown
// record at byte 40".
bool Damaged(std::string& error, const std::string& what, size_t at)
{
    return Fail(error, "is damaged: " + what + " at byte " + std::to_string(at));
}

bool Truncated(std::string& error)
{
    return Fail(error, "ends early: the recording is incomplete or damaged");
}

// The bound is symmetric; it is applied to motion, wheel and cursor values alike.
bool InRange(int32_t value)
{
    return value >= -kReplayMaxCoordinate && value <= kReplayMaxCoordinate;
}
} // namespace

const char* ReplayRecordName(eReplayRecord kind)
{
    // Message and NoMessage share one description; End and any kind value outside the enum reach
    // the final return.
    switch (kind)
    {
    case eReplayRecord::Seed:
        return "the random seed";
    case eReplayRecord::SaveFile:
        return "the save file";
    case eReplayRecord::Message:
    case eReplayRecord::NoMessage:
        return "a window message";
    case eReplayRecord::TimerStep:
        return "a timer step";
    case eReplayRecord::Input:
        return "the keyboard and mouse";
    case eReplayRecord::DataFile:
        return "a data file";
    case eReplayRecord::StateCheck:
        return "a check of the game's state";
    case eReplayRecord::End:
        break;
    }
    return "the end of the recording";
}

// ---------------------------------------------------------------- writing

cReplayWriter::cReplayWriter(const std::string& gameVersion)
{
    Put(kMark, sizeof kMark);
    PutNumber<uint32_t>(kReplayFormatVersion);
    // A longer version is cut; the reader refuses lengths above kReplayMaxVersionLength.
    const size_t length = std::min(gameVersion.size(), kReplayMaxVersionLength);
    PutNumber(static_cast<uint8_t>(length));
    Put(gameVersion.data(), length);
}

void cReplayWriter::Put(const void* data, size_t size)
{
    // The digest sees exactly what goes into the buffer, so the checksum End writes covers the
    // bytes written before it.
    const auto* b = static_cast<const uint8_t*>(data);
    pending.insert(pending.end(), b, b + size);
    hash.Add(b, size);
}

void cReplayWriter::PutInput(const sReplayInput& input)
{
    PutNumber(static_cast<uint8_t>((input.keyboardAcquired ? kKeyboardAcquired : 0) |
                                   (input.mouseAcquired ? kMouseAcquired : 0)));
    // Only keys whose state differs from the previous input record are written, as index and value
    // pairs; if only key 30 changed, the count is 1 and one pair follows.
    std::vector<uint8_t> changed;
    for (size_t key = 0; key < kReplayKeyCount; ++key)
    {
        if (input.keys[key] != keys[key])
        {
            changed.push_back(static_cast<uint8_t>(key));
        }
    }
    PutNumber(static_cast<uint16_t>(changed.size()));
    for (const uint8_t key : changed)
    {
        PutNumber(key);
        PutNumber(input.keys[key]);
    }
    // Remembered so the next input record is a difference from this one, matching the reader's own
    // carried states.
    keys = input.keys;
    // Signed values are stored as their 32-bit patterns; TakeI32 turns them back.
    for (const int32_t value : {input.dx, input.dy, input.wheel})
    {
        PutNumber(static_cast<uint32_t>(value));
    }
    Put(input.buttons.data(), input.buttons.size());
    PutNumber(static_cast<uint32_t>(input.cursorX));
    PutNumber(static_cast<uint32_t>(input.cursorY));
}

void cReplayWriter::Add(const sReplayRecord& record)
{
    // The end record is written only by End, which must also append the count and checksum.
    if (record.kind == eReplayRecord::End)
    {
        return;
    }
    PutNumber(static_cast<uint8_t>(record.kind));
    switch (record.kind)
    {
    case eReplayRecord::Seed:
        PutNumber(record.seed);
        break;
    case eReplayRecord::SaveFile:
        // An absent save file is written with size 0, which the reader requires.
        PutNumber<uint8_t>(record.saveFile ? 1 : 0);
        PutNumber<uint32_t>(record.saveFile ? static_cast<uint32_t>(record.saveFile->size()) : 0);
        if (record.saveFile)
        {
            Put(record.saveFile->data(), record.saveFile->size());
        }
        break;
    case eReplayRecord::Message:
        PutNumber(record.message);
        PutNumber(record.wParam);
        break;
    case eReplayRecord::TimerStep:
        // The double is stored as its raw bits, so reading gives back exactly the same step.
        PutNumber<uint64_t>(std::bit_cast<uint64_t>(record.timerStep));
        break;
    case eReplayRecord::Input:
        PutInput(record.input);
        break;
    case eReplayRecord::DataFile:
    {
        const size_t length = std::min(record.dataFile.size(), kReplayMaxNameLength);
        PutNumber(static_cast<uint8_t>(length));
        Put(record.dataFile.data(), length);
        PutNumber(record.digest);
        break;
    }
    case eReplayRecord::StateCheck:
        PutNumber(record.digest);
        break;
    case eReplayRecord::NoMessage:
    case eReplayRecord::End:
        break;
    }
    // Counts records written, the end record excluded; the reader compares this stored count with
    // its own.
    ++count;
}

void cReplayWriter::End()
{
    PutNumber(static_cast<uint8_t>(eReplayRecord::End));
    PutNumber(count);
    // Taken after the count is written, so it covers the count too.
    const uint64_t whole = hash.Value();
    PutNumber(whole);
}

std::vector<uint8_t> cReplayWriter::TakeBytes()
{
    std::vector<uint8_t> taken;
    // Leaves the writer's buffer empty; the digest is not reset.
    taken.swap(pending);
    return taken;
}

// ---------------------------------------------------------------- reading

bool cReplayReader::Take(void* out, size_t size)
{
    // Compared as remaining bytes so that a huge size cannot wrap around at + size.
    if (bytes.size() - at < size)
    {
        return false;
    }
    std::memcpy(out, bytes.data() + at, size);
    at += size;
    return true;
}

bool cReplayReader::TakeI32(int32_t& value)
{
    uint32_t raw = 0;
    if (!TakeNumber(raw))
    {
        return false;
    }
    value = static_cast<int32_t>(raw);
    return true;
}

bool cReplayReader::Open(std::vector<uint8_t> file, const std::string& gameVersion, std::string& error)
{
    // Replaces any recording opened before and starts from its first byte.
    bytes = std::move(file);
    at = 0;
    char mark[sizeof kMark];
    if (!Take(mark, sizeof mark) || std::memcmp(mark, kMark, sizeof mark) != 0)
    {
        return Fail(error, "is not an Aerovinta replay");
    }
    uint32_t format = 0;
    uint8_t length = 0;
    if (!TakeNumber(format))
    {
        return Truncated(error);
    }
    // Only the exact format number is played; no other format is converted.
    if (format != kReplayFormatVersion)
    {
        return Fail(error, "is a replay of format " + std::to_string(format) + "; this game plays format " +
                               std::to_string(kReplayFormatVersion));
    }
    std::string version;
    // The length is checked against both the limit and the bytes remaining before the version is
    // copied.
    if (!TakeNumber(length) || length > kReplayMaxVersionLength || bytes.size() - at < length)
    {
        return Truncated(error);
    }
    version.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                   bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    if (version != gameVersion)
    {
        return Fail(error, "was recorded by Aerovinta " + version + "; this is Aerovinta " + gameVersion);
    }

    // The whole file is validated before any record is handed out, so playback never meets a
    // damaged record midway.
    recordsAt = at;
    count = 0;
    sReplayRecord record;
    do
    {
        if (!Parse(record, error))
        {
            return false;
        }
        // The end record is not counted, matching the writer's count.
        count += record.kind != eReplayRecord::End ? 1 : 0;
    } while (record.kind != eReplayRecord::End);
    if (!ParseEnd(error))
    {
        return false;
    }
    // The first pass changed the carried key states, so they are reset along with the read
    // position.
    at = recordsAt;
    position = 0;
    keys = {};
    return true;
}

bool cReplayReader::Next(sReplayRecord& record)
{
    std::string error;
    // Stops before the end record; the error is discarded because Open already parsed these same
    // bytes successfully.
    if (position == count || !Parse(record, error))
    {
        return false;
    }
    ++position;
    return true;
}

bool cReplayReader::Parse(sReplayRecord& record, std::string& error)
{
    const size_t start = at;
    uint8_t kind = 0;
    if (!TakeNumber(kind))
    {
        return Truncated(error);
    }
    // Clears fields left by the previous record; key states are carried separately in the member
    // keys.
    record = sReplayRecord();
    record.kind = static_cast<eReplayRecord>(kind);
    switch (record.kind)
    {
    case eReplayRecord::Seed:
        return TakeNumber(record.seed) || Truncated(error);
    case eReplayRecord::SaveFile:
    {
        uint8_t present = 0;
        uint32_t size = 0;
        if (!TakeNumber(present) || !TakeNumber(size))
        {
            return Truncated(error);
        }
        // The presence byte must be 0 or 1, an absent file must have size 0, and size is capped
        // before anything is copied.
        if (present > 1 || (present == 0 && size != 0) || size > kReplayMaxSaveFileBytes)
        {
            return Damaged(error, "a save file of " + std::to_string(size) + " bytes", start);
        }
        if (bytes.size() - at < size)
        {
            return Truncated(error);
        }
        if (present == 1)
        {
            record.saveFile.emplace(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
        }
        at += size;
        return true;
    }
    case eReplayRecord::Message:
        return (TakeNumber(record.message) && TakeNumber(record.wParam)) || Truncated(error);
    case eReplayRecord::TimerStep:
    {
        uint64_t raw = 0;
        if (!TakeNumber(raw))
        {
            return Truncated(error);
        }
        record.timerStep = std::bit_cast<double>(raw);
        // A negative or endless step would hold a fade or a timed screen forever.
        if (!std::isfinite(record.timerStep) || record.timerStep < 0.0 ||
            record.timerStep > kReplayMaxTimerStep)
        {
            return Damaged(error, "an impossible timer step", start);
        }
        return true;
    }
    case eReplayRecord::Input:
        return ParseInput(record.input, error);
    case eReplayRecord::DataFile:
        return ParseDataFile(record, error);
    case eReplayRecord::StateCheck:
        return TakeNumber(record.digest) || Truncated(error);
    case eReplayRecord::NoMessage:
    case eReplayRecord::End:
        return true;
    }
    // A kind byte outside the enum falls out of the switch to here.
    return Damaged(error, "an unknown record", start);
}

bool cReplayReader::ParseDataFile(sReplayRecord& record, std::string& error)
{
    // One back from the current position is the record's kind byte, already consumed by Parse.
    const size_t start = at - 1;
    uint8_t length = 0;
    if (!TakeNumber(length) || bytes.size() - at < length)
    {
        return Truncated(error);
    }
    record.dataFile.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    if (!TakeNumber(record.digest))
    {
        return Truncated(error);
    }
    // The name is checked only after the digest is read, so a bad name is reported as damage, not
    // truncation.
    if (record.dataFile.empty() || !IsPrintable(record.dataFile))
    {
        return Damaged(error, "an impossible data file name", start);
    }
    return true;
}

bool cReplayReader::ParseInput(sReplayInput& input, std::string& error)
{
    const size_t start = at - 1;
    uint8_t flags = 0;
    uint16_t changes = 0;
    if (!TakeNumber(flags) || !TakeNumber(changes))
    {
        return Truncated(error);
    }
    // More changes than keys cannot come from the writer, which writes each key at most once.
    if (flags > (kKeyboardAcquired | kMouseAcquired) || changes > kReplayKeyCount)
    {
        return Damaged(error, "an impossible input record", start);
    }
    input.keyboardAcquired = (flags & kKeyboardAcquired) != 0;
    input.mouseAcquired = (flags & kMouseAcquired) != 0;
    for (uint16_t i = 0; i < changes; ++i)
    {
        uint8_t key = 0;
        uint8_t value = 0;
        if (!TakeNumber(key) || !TakeNumber(value))
        {
            return Truncated(error);
        }
        // Applies the change to the carried states, so unchanged keys keep their previous values.
        keys[key] = value;
    }
    input.keys = keys;
    // Fields are read in the writer's order: motion, wheel, buttons, then cursor position.
    if (!TakeI32(input.dx) || !TakeI32(input.dy) || !TakeI32(input.wheel) ||
        !Take(input.buttons.data(), input.buttons.size()) || !TakeI32(input.cursorX) ||
        !TakeI32(input.cursorY))
    {
        return Truncated(error);
    }
    for (const int32_t value : {input.dx, input.dy, input.wheel, input.cursorX, input.cursorY})
    {
        if (!InRange(value))
        {
            return Damaged(error, "an impossible mouse position", start);
        }
    }
    return true;
}

bool cReplayReader::ParseEnd(std::string& error)
{
    uint64_t recorded = 0;
    uint64_t hash = 0;
    if (!TakeNumber(recorded))
    {
        return Truncated(error);
    }
    // The checksum covers every byte before it, from the mark through the stored count.
    const size_t hashAt = at;
    if (!TakeNumber(hash))
    {
        return Truncated(error);
    }
    cDigest whole;
    whole.Add(bytes.data(), hashAt);
    if (recorded != count || hash != whole.Value())
    {
        return Damaged(error, "the record count or checksum does not match", hashAt);
    }
    // The end record must be the last thing in the file.
    if (at != bytes.size())
    {
        return Damaged(error, "bytes after the end", at);
    }
    return true;
}
