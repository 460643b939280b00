// Any bytes as a replay file: refused or read whole; what is read writes out again to the same records.
#include "data/ReplayFile.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string version = "1.0.0";
    cReplayReader reader;
    std::string error;
    if (!reader.Open(std::vector<uint8_t>(data, data + size), version, error))
    {
        return error.empty() ? (std::abort(), 0) : 0;
    }
    std::vector<sReplayRecord> records;
    cReplayWriter writer(version);
    sReplayRecord record;
    while (reader.Next(record))
    {
        records.push_back(record);
        writer.Add(record);
    }
    writer.End();
    if (records.size() != reader.Count())
    {
        std::abort();
    }

    cReplayReader again;
    if (!again.Open(writer.TakeBytes(), version, error))
    {
        std::abort();
    }
    for (const sReplayRecord& expected : records)
    {
        if (!again.Next(record) || !(record == expected))
        {
            std::abort();
        }
    }
    return 0;
}
