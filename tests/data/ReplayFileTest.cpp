/*
 * Checks that the bytes cReplayWriter produces read back through cReplayReader record for record.
 * It also checks that the reader refuses every shortened file and every damaged or foreign one,
 * with an error naming the reason. EncodeReplay and SampleReplayRecords build the sample
 * recording, and the offset constants point into its encoded bytes so that single fields can be
 * overwritten. OpenError gives the reader's error text, or an empty string when the file opens.
 */
#include "data/ReplaySample.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace
{
// Where the sample's records begin: the mark, the format version and the game version "1.0.0".
constexpr size_t kSaveFileSizeAt = 25;
// Byte of the NoMessage record; the TimerStep record follows it at the next byte.
constexpr size_t kNoMessageAt = 43;
constexpr size_t kTimerStepAt = 44;
// Key-change count of the first input record, a 16-bit little-endian value, so the bytes 0x2D 0x01
// make 301; the save-file size overwritten at byte 25 is reported by the reader at byte 23.
constexpr size_t kKeyChangesAt = 55;

std::string OpenError(std::vector<uint8_t> bytes, const std::string& version = "1.0.0")
{
    cReplayReader reader;
    std::string error;
    // The version passed is the running game's, and the file's recorded version must equal it.
    return reader.Open(std::move(bytes), version, error) ? "" : error;
}
} // namespace

TEST(ReplayFileTest, RecordsComeBackAsWritten)
{
    std::vector<sReplayRecord> records = SampleReplayRecords();
    // Every key changes at once: the most changes an input record can hold.
    sReplayRecord allKeys = records[5];
    allKeys.input.keys.fill(0x80);
    records.push_back(allKeys);
    records.push_back(records[6]);

    cReplayReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(EncodeReplay(records), "1.0.0", error)) << error;
    EXPECT_EQ(reader.Count(), records.size());
    for (const sReplayRecord& expected : records)
    {
        sReplayRecord record;
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record, expected) << ReplayRecordName(expected.kind);
    }
    sReplayRecord record;
    // After the last record, Next returns false and Position stays at the record count.
    EXPECT_FALSE(reader.Next(record));
    EXPECT_EQ(reader.Position(), records.size());
}

TEST(ReplayFileTest, EveryShortenedFileIsRefusedAsIncomplete)
{
    const std::vector<uint8_t> whole = EncodeReplay(SampleReplayRecords());
    for (size_t size = 0; size < whole.size(); ++size)
    {
        const std::string error =
            OpenError({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)});
        // Under 8 bytes the file cannot be recognised as a replay at all, and from 8 bytes on,
        // every prefix ends partway through.
        const std::string expected = size < 8 ? "is not an Aerovinta replay" : "ends early";
        EXPECT_NE(error.find(expected), std::string::npos) << size << " bytes: " << error;
    }
}

TEST(ReplayFileTest, DamagedOrForeignFilesAreRefusedWithTheirReason)
{
    using Bytes = std::vector<uint8_t>;
    auto withStep = [](double step)
    {
        std::vector<sReplayRecord> records = SampleReplayRecords();
        // Record 4 is the sample's TimerStep record, record 5 its first input record and record 8
        // its data file record.
        records[4].timerStep = step;
        return EncodeReplay(records);
    };
    auto withInput = [](const std::function<void(sReplayInput&)>& change)
    {
        std::vector<sReplayRecord> records = SampleReplayRecords();
        change(records[5].input);
        return EncodeReplay(records);
    };
    // Overwrites bytes of the encoded sample from the given offset.
    auto patched = [](size_t at, std::initializer_list<uint8_t> values)
    {
        Bytes bytes = EncodeReplay(SampleReplayRecords());
        std::copy(values.begin(), values.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        return bytes;
    };
    auto withDataFile = [](const std::string& name)
    {
        std::vector<sReplayRecord> records = SampleReplayRecords();
        records[8].dataFile = name;
        return EncodeReplay(records);
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each case pairs bytes and the running game's version with text that the error must contain.
    const struct
    {
        const char* name;
        Bytes bytes;
        const char* version;
        const char* expected;
    } cases[] = {
        {"another kind of file", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "1.0.0",
         "is not an Aerovinta replay"},
        {"the format before data files and checks", patched(8, {1}), "1.0.0",
         "is a replay of format 1; this game plays format 2"},
        {"another game version", EncodeReplay(SampleReplayRecords(), "0.9.0"), "1.0.0",
         "was recorded by Aerovinta 0.9.0; this is Aerovinta 1.0.0"},
        {"one bit flipped", patched(kTimerStepAt + 1, {0x10}), "1.0.0", "checksum does not match"},
        {"bytes after the end",
         []
         {
             Bytes bytes = EncodeReplay(SampleReplayRecords());
             bytes.push_back(0);
             return bytes;
         }(),
         "1.0.0", "bytes after the end"},
        {"save file of 4 GB", patched(kSaveFileSizeAt, {0xFF, 0xFF, 0xFF, 0xFF}), "1.0.0",
         "a save file of 4294967295 bytes at byte 23"},
        {"unknown record", patched(kNoMessageAt, {0x7F}), "1.0.0", "an unknown record at byte 43"},
        {"301 key changes", patched(kKeyChangesAt, {0x2D, 0x01}), "1.0.0", "an impossible input record"},
        {"negative timer step", withStep(-0.01), "1.0.0", "an impossible timer step at byte 44"},
        {"timer step not a number", withStep(nan), "1.0.0", "an impossible timer step"},
        {"endless timer step", withStep(infinity), "1.0.0", "an impossible timer step"},
        {"timer step of two days", withStep(172800.0), "1.0.0", "an impossible timer step"},
        {"cursor a billion units away", withInput([](sReplayInput& input) { input.cursorX = 1000000000; }),
         "1.0.0", "an impossible mouse position"},
        {"motion of minus two billion", withInput([](sReplayInput& input) { input.dy = -2000000000; }),
         "1.0.0", "an impossible mouse position"},
        {"data file without a name", withDataFile(""), "1.0.0", "an impossible data file name"},
        {"data file name on two lines", withDataFile("data/game.ini\nforged line"), "1.0.0",
         "an impossible data file name"},
    };
    for (const auto& c : cases)
    {
        const std::string error = OpenError(c.bytes, c.version);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}
