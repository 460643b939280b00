/*
 * Pins down how cConfigReader turns a file into text and how it answers look-ups. Load strips
 * comments in passes (block comments, then //, then #), and each line comment goes together with
 * its line feed. GetInt, GetFloat and GetString use the first place the key text appears and fall
 * back to 0, 1.0 and "NULL". Reading a plain file writes a twin named with ".dat" appended, made
 * of the magic VLT_INI and a scrambled body, and later loads prefer that twin.
 */
#include "data/ConfigReader.h"

#include "support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace
{
// After a plain read this leaves test.ini.dat behind, which a later load would prefer, so callers
// that reuse one folder remove it first.
cConfigReader LoadText(const cTempFolder& folder, const std::string& content)
{
    folder.Write("test.ini", content);
    cConfigReader reader;
    reader.Load(folder.File("test.ini"));
    return reader;
}
} // namespace

TEST(ConfigReader, CommentPassesRunBlockThenSlashesThenHash)
{
    const struct
    {
        std::string in;
        const char* out;
    } cases[] = {
        {"a = 1 # note\nb = 2", "a = 1 b = 2"},
        {"a = 1# note\nb = 2", "a = 1b = 2"},
        {"x /*/ y", "x  y"},                        // the closing marker is searched from the opening one
        {"a = 1 /* never closed\nb = 2", "a = 1 "}, // an open block runs to the end
        {"// c /* x\ny = 1 */ z = 2", ""}, // the block goes first and leaves a line comment without LF
        {"/* a */ // b\nc # d\ne", " c e"},
        {"//*a*/*b*/c", "c"},          // a marker formed by a removal is removed too
        {"//*c*// x\ny = 1", "y = 1"}, // and one of the next pass as well
        {"p = http://host\nq = 2", "p = http:q = 2"},
        {"# only\n// comments\n/* here */", ""},
        {"", ""},
        {std::string("a = 1\0b = 2", 11), "a = 1"}, // a stray zero ends the text
    };
    cTempFolder folder;
    for (const auto& c : cases)
    {
        // Without this, the scrambled twin from the previous case would be read instead of the new
        // test.ini.
        std::filesystem::remove(folder.File("test.ini.dat"));
        const cConfigReader reader = LoadText(folder, c.in);
        ASSERT_TRUE(reader.Text().has_value()) << c.in;
        EXPECT_EQ(*reader.Text(), c.out) << c.in;
    }
}

TEST(ConfigReader, LookUpsFollowTheFirstOccurrenceAndConvertLikeTheCLibrary)
{
    cTempFolder folder;
    // On the first line fuelDecreasePerSec is followed by '_' rather than '=', and that first
    // occurrence is the one used, so the shorter key reads as missing.
    const cConfigReader reader = LoadText(folder, "fuelDecreasePerSec_whenChangingSpeed = 3\n"
                                                  "fuelDecreasePerSec = 2\n"
                                                  "level = 12abc\n"
                                                  "word = abc\n"
                                                  "empty =\n"
                                                  "crlf = 7\r\n"
                                                  "tight=value\n"
                                                  "\tspaced \t=\t 2.5e1 \n"
                                                  "noEquals 5\n"
                                                  "negative = -42\n"
                                                  "huge = 99999999999 1e300\n"
                                                  "# hidden = 9\n");
    // A value that is present but not numeric converts to 0, as with word and tight, while a
    // missing or empty value gives the defaults 0, 1.0 and "NULL". "huge" clamps to 2147483647 as
    // an int but keeps 99999999999 as a float, and its string stops at the first blank.
    const struct
    {
        const char* key;
        int32_t i;
        float f;
        const char* s;
    } cases[] = {
        {"fuelDecreasePerSec", 0, 1.0f, "NULL"}, // first found inside the longer key, followed by '_'
        {"fuelDecreasePerSec_whenChangingSpeed", 3, 3.0f, "3"},
        {"level", 12, 12.0f, "12abc"},
        {"word", 0, 0.0f, "abc"},
        {"missing", 0, 1.0f, "NULL"},
        {"empty", 0, 1.0f, "NULL"},
        {"crlf", 7, 7.0f, "7"}, // the string look-up stops at CR
        {"tight", 0, 0.0f, "value"},
        {"spaced", 2, 25.0f, "2.5e1"},
        {"noEquals", 0, 1.0f, "NULL"},
        {"negative", -42, -42.0f, "-42"},
        {"huge", 2147483647, 99999999999.0f, "99999999999"},
        {"hidden", 0, 1.0f, "NULL"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(reader.GetInt(c.key), c.i) << c.key;
        EXPECT_FLOAT_EQ(reader.GetFloat(c.key), c.f) << c.key;
        EXPECT_EQ(reader.GetString(c.key), c.s) << c.key;
    }
}

TEST(ConfigReader, LongTokensAreCutAndHugeFloatsBecomeInfinite)
{
    cTempFolder folder;
    // A thousand 7s are cut to kMaxTokenLength characters as a string but still clamp to the int
    // maximum, and 1e300 overflows a float to infinity.
    const cConfigReader reader = LoadText(folder, "long = " + std::string(1000, '7') + "\nbig = 1e300\n");
    EXPECT_EQ(reader.GetString("long"), std::string(cConfigReader::kMaxTokenLength, '7'));
    EXPECT_EQ(reader.GetInt("long"), 2147483647);
    EXPECT_TRUE(std::isinf(reader.GetFloat("big")));
}

TEST(ConfigReader, MissingFileLeavesEveryLookUpOnItsDefault)
{
    cTempFolder folder;
    cConfigReader reader;
    // With no file, Text stays empty, OpenedName still reports the requested path, and no twin is
    // created.
    reader.Load(folder.File("absent.ini"));
    EXPECT_FALSE(reader.Text().has_value());
    EXPECT_EQ(reader.OpenedName(), folder.File("absent.ini"));
    EXPECT_EQ(reader.GetInt("a"), 0);
    EXPECT_FLOAT_EQ(reader.GetFloat("a"), 1.0f);
    EXPECT_EQ(reader.GetString("a"), "NULL");
    EXPECT_FALSE(folder.Exists("absent.ini.dat"));
}

TEST(ConfigReader, PlainReadWritesTheScrambledTwinWhichWinsFromThenOn)
{
    cTempFolder folder;
    const std::string plain = "speed = 10 # comment\nname = first_value_here\n";
    folder.Write("game.ini", plain);
    cConfigReader first;
    first.Load(folder.path + "\\game.ini"); // both separators reach the same file
    ASSERT_TRUE(first.Text().has_value());
    const std::string text = *first.Text();

    const std::vector<uint8_t> dat = folder.Read("game.ini.dat");
    // The body is one byte longer than the plain file: 7 + 45 + 1 = 53 bytes for this text, though
    // only the stripped text and its zero are checked.
    ASSERT_EQ(dat.size(), 7 + plain.size() + 1);
    EXPECT_EQ(std::string(dat.begin(), dat.begin() + 7), "VLT_INI");
    std::vector<uint8_t> body(dat.begin() + 7, dat.end());
    EXPECT_EQ(body[14], static_cast<uint8_t>(text[14])); // key byte 14 is the terminating zero
    EXPECT_NE(body[0], static_cast<uint8_t>(text[0]));
    // Scramble undoes itself: applied to the stored body, it restores the stripped text followed
    // by a zero.
    cConfigReader::Scramble(body.data(), body.size());
    EXPECT_EQ(std::string(body.begin(), body.begin() + text.size()), text);
    EXPECT_EQ(body[text.size()], 0);

    // The plain file now says 99, but the twin still exists, so the second load reads 10 from the
    // twin.
    folder.Write("game.ini", "speed = 99\n");
    cConfigReader second;
    second.Load(folder.File("game.ini"));
    EXPECT_EQ(second.OpenedName(), folder.File("game.ini.dat"));
    EXPECT_EQ(second.GetInt("speed"), 10);
    EXPECT_EQ(second.GetString("name"), "first_value_here");
    EXPECT_EQ(folder.Read("game.ini.dat"), dat); // a scrambled read writes nothing

    // Only once the twin is gone does the new plain value show.
    std::filesystem::remove(folder.File("game.ini.dat"));
    cConfigReader third;
    third.Load(folder.File("game.ini"));
    EXPECT_EQ(third.GetInt("speed"), 99);
}

TEST(ConfigReader, DatWithoutMagicIsReadAsPlainAndReplacedByItsScrambledForm)
{
    cTempFolder folder;
    // A .dat without the VLT_INI magic is read as plain text, with its comments stripped, and is
    // then rewritten in scrambled form.
    folder.Write("level.ini.dat", "x = 5 // plain twin\n");
    cConfigReader reader;
    reader.Load(folder.File("level.ini"));
    EXPECT_EQ(reader.GetInt("x"), 5);
    const std::vector<uint8_t> dat = folder.Read("level.ini.dat");
    ASSERT_GE(dat.size(), 7u);
    EXPECT_EQ(std::string(dat.begin(), dat.begin() + 7), "VLT_INI");

    cConfigReader again;
    again.Load(folder.File("level.ini"));
    // This load reads the rewritten scrambled twin and must give the same text.
    EXPECT_EQ(again.Text(), reader.Text());
}

TEST(ConfigReader, ScrambledBodyIsUsedUpToItsFirstZero)
{
    cTempFolder folder;
    std::string body = std::string("a = 3", 5) + '\0' + "b = 4";
    const std::string bytes = "VLT_INI" + body;
    std::vector<uint8_t> file(bytes.begin(), bytes.end());
    // Only the body after the 7 magic bytes is scrambled; the zero inside it ends the text, so b
    // is never seen and reads 0.
    cConfigReader::Scramble(file.data() + 7, body.size());
    folder.Write("s.ini.dat", file);
    cConfigReader reader;
    reader.Load(folder.File("s.ini"));
    EXPECT_EQ(reader.GetInt("a"), 3);
    EXPECT_EQ(reader.GetInt("b"), 0);
    // A body cut short (only the magic) is an empty text.
    folder.Write("t.ini.dat", std::string("VLT_INI"));
    cConfigReader cut;
    cut.Load(folder.File("t.ini"));
    EXPECT_EQ(cut.Text(), std::string());
}
