#pragma once

#include "data/ReplayFile.h"

#include <vector>

// A short recording with a record of every kind: a start-up, a typed character, one frame with two keys held,
// a data file read and a check of the game's state.
inline std::vector<sReplayRecord> SampleReplayRecords()
{
    std::vector<sReplayRecord> records(10);
    records[0].kind = eReplayRecord::Seed;
    records[0].seed = 1234567;
    records[1].kind = eReplayRecord::SaveFile;
    records[1].saveFile = std::vector<uint8_t>{1, 2, 3, 4, 5};
    records[2].kind = eReplayRecord::Message;
    records[2].message = 0x0102;
    records[2].wParam = 'P';
    records[3].kind = eReplayRecord::NoMessage;
    records[4].kind = eReplayRecord::TimerStep;
    records[4].timerStep = 1.0 / 60.0;
    records[5].kind = eReplayRecord::Input;
    records[5].input.keyboardAcquired = true;
    records[5].input.mouseAcquired = true;
    records[5].input.keys[0x01] = 0x80;
    records[5].input.keys[0x39] = 0x80;
    records[5].input.dx = -7;
    records[5].input.dy = 12;
    records[5].input.wheel = 120;
    records[5].input.buttons[0] = 0x80;
    records[5].input.cursorX = -20;
    records[5].input.cursorY = 900;
    // The next frame lets one key go and keeps the other: only the change is written.
    records[6] = records[5];
    records[6].input.keys[0x01] = 0;
    records[7].kind = eReplayRecord::SaveFile; // no save file
    records[8].kind = eReplayRecord::DataFile;
    records[8].dataFile = "data/level05.ini";
    records[8].digest = 0x0123456789ABCDEFull;
    records[9].kind = eReplayRecord::StateCheck;
    records[9].digest = 0xFEDCBA9876543210ull;
    return records;
}

inline std::vector<uint8_t> EncodeReplay(const std::vector<sReplayRecord>& records,
                                         const char* version = "1.0.0")
{
    cReplayWriter writer(version);
    for (const sReplayRecord& record : records)
    {
        writer.Add(record);
    }
    writer.End();
    return writer.TakeBytes();
}
