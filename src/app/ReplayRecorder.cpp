/*
 * Records a run as it is played. Each IReplay call builds one record of the matching kind, hands
 * it to the writer and writes the writer's bytes to the file at once. It returns the live value
 * unchanged except where it is clamped to the range a replay accepts. The first write problem is
 * kept as the failure that Finish returns after ending the stream and closing the file.
 */
#include "app/ReplayRecorder.h"

#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

bool cReplayRecorder::Open(const std::string& path_, const std::string& gameVersion, std::string& error)
{
    path = path_;
    // Mode "wb" empties any earlier file at the path.
    file.reset(std::fopen(path.c_str(), "wb"));
    if (!file)
    {
        error = "cannot create the recording '" + path + "': " + std::strerror(errno);
        return false;
    }
    writer = std::make_unique<cReplayWriter>(gameVersion);
    return true;
}

void cReplayRecorder::Write(const sReplayRecord& record)
{
    writer->Add(record);
    // The writer's pending bytes go to the stream after every record rather than collecting for
    // the whole run.
    Flush();
}

void cReplayRecorder::Flush()
{
    const std::vector<uint8_t> bytes = writer->TakeBytes();
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    {
        WriteFailed();
    }
}

void cReplayRecorder::WriteFailed()
{
    if (failure.empty())
    {
        failure = "the recording '" + path + "' could not be written completely";
    }
}

unsigned cReplayRecorder::Seed(unsigned live)
{
    sReplayRecord record;
    record.kind = eReplayRecord::Seed;
    record.seed = live;
    Write(record);
    // Kept so that each state check is mixed with it, as the player does with the seed it reads.
    seed = live;
    return live;
}

void cReplayRecorder::PrepareSaveFile(const std::string& saveFolder)
{
    sReplayRecord record;
    record.kind = eReplayRecord::SaveFile;
    std::vector<uint8_t> bytes;
    // Without a folder or a readable file, the record holds no save file, which the player takes
    // as "remove any save file".
    if (!saveFolder.empty() && plat::ReadWholeFile(saveFolder + "\\gamedata.dat", bytes))
    {
        if (bytes.size() > kReplayMaxSaveFileBytes)
        {
            // A replay could not take it back; the recording would only fail later, when it is played.
            failure = "the save file is too large to be recorded";
            bytes.clear();
        }
        // An oversized file goes in as an empty one; the failure already set makes Finish report
        // it.
        record.saveFile = std::move(bytes);
    }
    Write(record);
}

bool cReplayRecorder::Message(plat::sMessage& message, bool live)
{
    sReplayRecord record;
    // A pass with no waiting message is still recorded, as NoMessage, so the player answers each
    // pass in order.
    record.kind = live ? eReplayRecord::Message : eReplayRecord::NoMessage;
    record.message = message.message;
    record.wParam = message.wParam;
    Write(record);
    return live;
}

double cReplayRecorder::TimerStep(double live)
{
    sReplayRecord record;
    record.kind = eReplayRecord::TimerStep;
    // The game continues with the clamped step, not the live one, so recording and playback see
    // the same value: a negative step becomes zero, and one above the limit becomes the limit.
    record.timerStep = std::clamp(live, 0.0, kReplayMaxTimerStep);
    Write(record);
    return record.timerStep;
}

void cReplayRecorder::Input(sPolledInput& input)
{
    // Far beyond any real motion, but kept inside what a replay accepts, so the game uses what is written.
    for (int* value : {&input.mouse.dx, &input.mouse.dy, &input.mouse.wheel, &input.cursorX, &input.cursorY})
    {
        *value = std::clamp(*value, -kReplayMaxCoordinate, kReplayMaxCoordinate);
    }
    sReplayRecord record;
    record.kind = eReplayRecord::Input;
    record.input = ToReplayInput(input);
    Write(record);
}

void cReplayRecorder::DataFileRead(const std::string& name, uint64_t digest)
{
    sReplayRecord record;
    record.kind = eReplayRecord::DataFile;
    record.dataFile = name;
    record.digest = digest;
    Write(record);
}

void cReplayRecorder::StateCheck(uint64_t state)
{
    sReplayRecord record;
    record.kind = eReplayRecord::StateCheck;
    record.digest = SeededStateCheck(seed, state);
    Write(record);
}

std::string cReplayRecorder::Finish()
{
    // Ending the stream adds its closing bytes, which are flushed like any record's.
    writer->End();
    Flush();
    // Buffered bytes reach the disk only now; a full disk shows here.
    if (std::fclose(file.release()) != 0)
    {
        WriteFailed();
    }
    return failure;
}
