/*
 * Feeds a recorded run back to the game. Each IReplay call takes the next record through Next,
 * which checks its kind against the question asked; a mismatch or the end of the data stores one
 * failure line. A closed window or any failure ends matching, after which messages answer quit,
 * timer steps wind down and input reads idle. Finish returns the first failure, and adds its own
 * complaint when records were left unread.
 */
#include "app/ReplayPlayer.h"

#include "data/SafeFileWrite.h"
#include "platform/portable/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
// Hours of play; a larger file is not a recording, and reading it whole could exhaust the memory.
constexpr uintmax_t kMaxFileBytes = 256u << 20;
// Once a replay is over, fades and timed screens still have to come to their end before the game quits.
constexpr double kWindDownStep = 0.25;

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    std::error_code code;
    // The size is asked for first, so a missing or oversized file is refused before any byte is
    // read.
    const uintmax_t size = std::filesystem::file_size(path, code);
    if (code)
    {
        error = "cannot read the replay '" + path + "': " + code.message();
        return false;
    }
    if (size > kMaxFileBytes)
    {
        error = "'" + path + "' is too large to be an Aerovinta replay";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed and not at its end, which lands
    // here.
    if (!in.good() && !in.eof())
    {
        error = "cannot read the replay '" + path + "'";
        return false;
    }
    return true;
}
} // namespace

bool cReplayPlayer::Open(const std::string& path_, const std::string& gameVersion, std::string& error)
{
    path = path_;
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, error))
    {
        return false;
    }
    std::string reason;
    // The reader takes the bytes and checks the whole recording against the game version; its
    // reason is prefixed with the path.
    if (!reader.Open(std::move(bytes), gameVersion, reason))
    {
        error = "'" + path + "' " + reason;
        return false;
    }
    return true;
}

void cReplayPlayer::Fail(const std::string& reason)
{
    FailWith("went out of step with the game: " + reason);
}

void cReplayPlayer::FailWith(const std::string& line)
{
    // Only the first failure is kept, with the reader's position then, as in "(record 12 of 40)";
    // later calls leave it unchanged.
    if (failure.empty())
    {
        failure = "'" + path + "' " + line + " (record " + std::to_string(reader.Position()) + " of " +
                  std::to_string(reader.Count()) + ")";
    }
}

bool cReplayPlayer::Next(eReplayRecord kind, sReplayRecord& record)
{
    // After a failure or a closed window no record is taken, and each caller falls back on its own
    // default.
    if (Over())
    {
        return false;
    }
    const std::string asked = ReplayRecordName(kind);
    if (!reader.Next(record))
    {
        Fail("the game asked for " + asked + " after the end of the recording");
        return false;
    }
    // A message and no message answer the same question.
    const bool message = kind == eReplayRecord::Message || kind == eReplayRecord::NoMessage;
    const bool recordedMessage =
        record.kind == eReplayRecord::Message || record.kind == eReplayRecord::NoMessage;
    // Message always asks with the Message kind, so a recorded NoMessage passes this test, and
    // Message then reports that no message waits.
    if (record.kind != kind && !(message && recordedMessage))
    {
        Fail("the game asked for " + asked + " where the recording holds " + ReplayRecordName(record.kind));
        return false;
    }
    return true;
}

unsigned cReplayPlayer::Seed(unsigned live)
{
    sReplayRecord record;
    // The seed is kept for the state checks; when no record answers, the live seed lets the game
    // still start.
    seed = Next(eReplayRecord::Seed, record) ? record.seed : live;
    return seed;
}

void cReplayPlayer::PrepareSaveFile(const std::string& saveFolder)
{
    sReplayRecord record;
    if (!Next(eReplayRecord::SaveFile, record))
    {
        return;
    }
    // The folder is the replay's own one from SaveFolder, so whatever an earlier viewing left
    // there is replaced.
    const std::string file = saveFolder + "\\gamedata.dat";
    // With no folder, success means only that none was recorded. A recorded file is written in
    // place. With none recorded, any file there must go, and the check counts as done if removal
    // fails only because no file exists.
    const bool placed = saveFolder.empty() ? !record.saveFile
                        : record.saveFile  ? WriteFileReplacing(file, *record.saveFile)
                                           : plat::RemoveFile(file) || !plat::FileExists(file);
    if (!placed)
    {
        // Set directly rather than through FailWith: the line carries no record position. Over
        // then holds, so the run that follows takes no further records.
        failure = saveFolder.empty() ? "there is no save folder to put the recorded save file in"
                                     : "cannot put the recorded save file in place in '" + saveFolder + "'";
    }
}

bool cReplayPlayer::Message(plat::sMessage& message, bool live)
{
    // A close or destroy from the live window marks the watcher's stop: this call and every later
    // one answer quit, and Finish accepts the unread records.
    if (live && (message.message == plat::kMsgClose || message.message == plat::kMsgDestroy))
    {
        stopped = true;
    }
    sReplayRecord record;
    if (!Next(eReplayRecord::Message, record))
    {
        // A replay that is over answers quit, the message on which the main loop stops.
        message = {plat::kMsgQuit, 0};
        return true;
    }
    message = {record.message, record.wParam};
    // The recorded message replaces the live one; it returns false for a recorded NoMessage, so a
    // frame runs instead.
    return record.kind == eReplayRecord::Message;
}

double cReplayPlayer::TimerStep(double)
{
    sReplayRecord record;
    // The live step is ignored: only recorded steps drive the clock, then the fixed wind-down
    // step.
    return Next(eReplayRecord::TimerStep, record) ? record.timerStep : kWindDownStep;
}

void cReplayPlayer::Input(sPolledInput& input)
{
    sReplayRecord record;
    // Once the replay is over the devices read idle: the watcher's keys and mouse never steer the game.
    input = Next(eReplayRecord::Input, record) ? FromReplayInput(record.input) : FromReplayInput({});
}

void cReplayPlayer::DataFileRead(const std::string& name, uint64_t digest)
{
    sReplayRecord record;
    if (!Next(eReplayRecord::DataFile, record))
    {
        return;
    }
    // A different name means the order of reads changed, so the run is out of step. The same name
    // with another digest means the data itself changed, which gets its own line.
    if (record.dataFile != name)
    {
        Fail("the game read " + name + " where the recording read " + record.dataFile);
    }
    else if (record.digest != digest)
    {
        FailWith("was recorded with other game data: " + name + " differs");
    }
}

void cReplayPlayer::StateCheck(uint64_t state)
{
    // The first check, taken before any frame, is named start-up: counts zero, one and two read
    // "start-up", "frame 1" and "frame 2".
    const std::string after = frames == 0 ? "start-up" : "frame " + std::to_string(frames);
    ++frames;
    sReplayRecord record;
    // Recorded digests are mixed with the recorded seed, so the live state is mixed the same way
    // before comparing.
    if (Next(eReplayRecord::StateCheck, record) && record.digest != SeededStateCheck(seed, state))
    {
        Fail("the game's state after " + after + " differs from the recording's");
    }
}

std::string cReplayPlayer::Finish()
{
    // Leftover records are a failure only when the watcher did not close the window and nothing
    // failed earlier.
    if (!stopped && failure.empty() && reader.Position() != reader.Count())
    {
        Fail("the game ended before the recording did");
    }
    return failure;
}
