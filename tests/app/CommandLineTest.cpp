#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

// --record and --replay each take the next argument as their file; a missing name, a repeated option or both
// options at once are errors rather than a guess.
TEST(CommandLineTest, RecordAndReplayTakeOneFileEach)
{
    const struct
    {
        std::vector<const char*> arguments;
        const char* recordFile;
        const char* replayFile;
        const char* error; // empty when the line is accepted
    } cases[] = {
        {{"--record", "game.replay"}, "game.replay", "", ""},
        {{"--windowed", "--replay", "./-odd name", "--windowed"}, "", "./-odd name", ""},
        {{"--record"}, "", "", "--record needs a file name"},
        {{"--replay", "--windowed"}, "", "", "--replay needs a file name"},
        {{"--record", ""}, "", "", "--record needs a file name"},
        {{"--record", "a", "--record", "b"}, "", "", "--record is given twice"},
        {{"--replay", "a", "--record", "b"}, "", "", "--record and --replay exclude each other"},
    };
    for (const auto& c : cases)
    {
        std::vector<const char*> argv = {"aerovinta"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const sCommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(line.error, c.error);
        EXPECT_EQ(line.action, *c.error == '\0' ? sCommandLine::eAction::Play : sCommandLine::eAction::Error);
        EXPECT_EQ(line.recordFile, c.recordFile);
        EXPECT_EQ(line.replayFile, c.replayFile);
    }
}
