// The byte layout of gamedata.dat: reading both formats, writing the current one.
#include "data/ProfileStore.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{
struct Format
{
    uint32_t mark;        // first format mark
    uint32_t recordSize;  // second format mark: the size of a profile record
    int bestScores;       // best scores per record
    size_t sumOffset;     // of bestScoreSum in a record
    size_t difficultyAt;  // of difficulty in a record; finalScreenSeen follows it in the current format
    int hallOfFameLevels; // levels with a hall of fame in the file
};

constexpr Format kCurrent{2572, 112, 16, 96, 104, 16};
constexpr Format kPrevious{2412, 104, 15, 88, 96, 15};
constexpr size_t kNameSize = sizeof(NameField);
constexpr size_t kBitFieldsAt = 12;
constexpr size_t kBestScoresAt = 28;
constexpr size_t kHallOfFameEntrySize = 16;
constexpr uint8_t kHighestDifficulty = 3;
constexpr uint8_t kHighestVolume = 100;

// Little-endian reads that refuse to run past the end of the bytes.
class ByteReader
{
public:
    explicit ByteReader(const std::vector<uint8_t>& bytes_) : bytes(bytes_) {}

    // The next `size` bytes, or none when fewer remain (then nothing is consumed).
    const uint8_t* Take(size_t size)
    {
        if (bytes.size() - at < size)
        {
            return nullptr;
        }
        const uint8_t* taken = bytes.data() + at;
        at += size;
        return taken;
    }

    bool ReadByte(uint8_t& value)
    {
        const uint8_t* b = Take(1);
        if (b != nullptr)
        {
            value = *b;
        }
        return b != nullptr;
    }

private:
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

uint32_t GetU32(const uint8_t* b)
{
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

uint64_t GetU64(const uint8_t* b)
{
    return uint64_t(GetU32(b)) | uint64_t(GetU32(b + 4)) << 32;
}

void PutU32(uint8_t* b, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        b[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void PutU64(uint8_t* b, uint64_t value)
{
    PutU32(b, static_cast<uint32_t>(value));
    PutU32(b + 4, static_cast<uint32_t>(value >> 32));
}

// A name field from the file always ends in a zero, whatever the file holds.
NameField GetName(const uint8_t* b)
{
    NameField name{};
    std::memcpy(name.data(), b, kNameSize - 1);
    return name;
}

Profile DecodeProfile(const uint8_t* b, const Format& format)
{
    Profile p;
    p.name = GetName(b);
    p.levelsOpened = GetU32(b + kBitFieldsAt);
    p.levelsCompleted = GetU32(b + kBitFieldsAt + 4);
    p.levelsPerfect = GetU32(b + kBitFieldsAt + 8);
    p.tutorialsSeen = GetU32(b + kBitFieldsAt + 12);
    for (int level = 0; level < format.bestScores; ++level)
    {
        p.bestScore[level] = GetU32(b + kBestScoresAt + 4 * static_cast<size_t>(level));
    }
    p.bestScoreSum = GetU64(b + format.sumOffset);
    // The difficulty indexes four-element tables: a damaged value must not reach past them.
    p.difficulty = std::min(b[format.difficultyAt], kHighestDifficulty);
    if (format.mark == kCurrent.mark)
    {
        p.finalScreenSeen = b[format.difficultyAt + 1];
    }
    return p;
}

void EncodeProfile(uint8_t* b, const Profile& p)
{
    std::memcpy(b, p.name.data(), kNameSize);
    PutU32(b + kBitFieldsAt, p.levelsOpened);
    PutU32(b + kBitFieldsAt + 4, p.levelsCompleted);
    PutU32(b + kBitFieldsAt + 8, p.levelsPerfect);
    PutU32(b + kBitFieldsAt + 12, p.tutorialsSeen);
    for (int level = 0; level < kLevelCount; ++level)
    {
        PutU32(b + kBestScoresAt + 4 * static_cast<size_t>(level), p.bestScore[level]);
    }
    PutU64(b + kCurrent.sumOffset, p.bestScoreSum);
    b[kCurrent.difficultyAt] = p.difficulty;
    b[kCurrent.difficultyAt + 1] = p.finalScreenSeen;
}

const Format* FindFormat(uint32_t mark, uint32_t recordSize)
{
    for (const Format* format : {&kCurrent, &kPrevious})
    {
        if (format->mark == mark && format->recordSize == recordSize)
        {
            return format;
        }
    }
    return nullptr;
}

// The size of a file of the format without profiles: marks, count, current index, hall of fame, settings.
constexpr size_t FixedSize(const Format& format)
{
    constexpr size_t kSettings = 4;
    return 4 + 4 + 1 + 1 +
           static_cast<size_t>(format.hallOfFameLevels) * kHallOfFameSize * kHallOfFameEntrySize + kSettings;
}

// The number of profile records a file of this size holds, when the size adds up to whole records.
std::optional<size_t> RecordsForFileSize(size_t size, const Format& format)
{
    const size_t fixed = FixedSize(format);
    if (size < fixed || (size - fixed) % format.recordSize != 0)
    {
        return std::nullopt;
    }
    return (size - fixed) / format.recordSize;
}

uint32_t ReadMark(ByteReader& reader)
{
    const uint8_t* b = reader.Take(4);
    return b != nullptr ? GetU32(b) : 0;
}
} // namespace

std::vector<uint8_t> cProfileStore::Serialise() const
{
    std::vector<uint8_t> bytes(FixedSize(kCurrent) + kCurrent.recordSize * profiles.size(), 0);
    uint8_t* b = bytes.data();
    PutU32(b, kCurrent.mark);
    PutU32(b + 4, kCurrent.recordSize);
    b += 8;
    *b++ = ProfileCount();
    for (const Profile& profile : profiles)
    {
        EncodeProfile(b, profile);
        b += kCurrent.recordSize;
    }
    *b++ = currentIndex;
    for (const auto& level : hallOfFame)
    {
        for (const HallOfFameEntry& entry : level)
        {
            std::memcpy(b, entry.name.data(), kNameSize);
            PutU32(b + kNameSize, entry.score);
            b += kHallOfFameEntrySize;
        }
    }
    for (const uint8_t setting : {effectsVolumeSetting, musicVolumeSetting, fullScreen, speedUnits})
    {
        *b++ = setting;
    }
    return bytes;
}

eSaveFileCondition cProfileStore::Deserialise(const std::vector<uint8_t>& bytes)
{
    const std::string folder = saveFolder;
    *this = cProfileStore();
    saveFolder = folder;

    ByteReader reader(bytes);
    const uint32_t mark = ReadMark(reader);
    const uint32_t recordSize = ReadMark(reader);
    const Format* format = FindFormat(mark, recordSize);
    if (format == nullptr)
    {
        return eSaveFileCondition::Unrecognised;
    }
    uint8_t count = 0;
    if (!reader.ReadByte(count))
    {
        return eSaveFileCondition::Damaged;
    }
    // The file's length is a second witness of the count: one damaged byte must not turn the hall of fame
    // into profiles. When the two disagree, the length wins if it tells a count the game can have; a count
    // the game cannot have is never believed on its own.
    const std::optional<size_t> bySize = RecordsForFileSize(bytes.size(), *format);
    size_t records = count;
    if (bySize && *bySize != count && *bySize <= kMaxProfileCount)
    {
        records = *bySize;
    }
    else if (bySize != count && count > kMaxProfileCount)
    {
        return eSaveFileCondition::Damaged;
    }

    // Reads field after field; a field that is not complete in the file ends the reading there.
    const auto readFields = [this, &reader, format, records]
    {
        // Only whole records become profiles, so the count always matches the records read.
        for (size_t i = 0; i < records; ++i)
        {
            const uint8_t* record = reader.Take(format->recordSize);
            if (record == nullptr)
            {
                return;
            }
            if (profiles.size() < kMaxProfileCount)
            {
                profiles.push_back(DecodeProfile(record, *format));
            }
        }
        if (!reader.ReadByte(currentIndex))
        {
            return;
        }
        for (int level = 0; level < format->hallOfFameLevels; ++level)
        {
            for (HallOfFameEntry& entry : hallOfFame[level])
            {
                const uint8_t* b = reader.Take(kHallOfFameEntrySize);
                if (b == nullptr)
                {
                    return;
                }
                entry.name = GetName(b);
                entry.score = GetU32(b + kNameSize);
            }
        }
        for (uint8_t* setting : {&effectsVolumeSetting, &musicVolumeSetting, &fullScreen, &speedUnits})
        {
            if (!reader.ReadByte(*setting))
            {
                return;
            }
        }
    };
    readFields();
    hasCurrent = currentIndex < profiles.size();
    // A damaged file must not yield settings outside their ranges.
    effectsVolumeSetting = std::min(effectsVolumeSetting, kHighestVolume);
    musicVolumeSetting = std::min(musicVolumeSetting, kHighestVolume);
    fullScreen = fullScreen != 0 ? 1 : 0;
    return bySize == count && count <= kMaxProfileCount ? eSaveFileCondition::Intact
                                                        : eSaveFileCondition::Damaged;
}
