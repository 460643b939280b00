/*
 * Checks how cLocalization reads a UTF-16 little-endian language file and answers GetText. Each
 * line splits at its first tab into a name and a text, the first entry for a name wins, and a name
 * with no usable entry comes back as itself. Each table is filled by writing bytes into a
 * temporary folder and loading that file. The tests cover the fallback entries GetText adds, files
 * refused for their byte order mark, and lines longer than one read piece.
 */
#include "data/Localization.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
// UTF-16 LE bytes of a text, with the byte order mark in front when asked.
std::string Utf16(const std::u16string& text, bool bom = true)
{
    std::string bytes = bom ? "\xFF\xFE" : "";
    for (const char16_t unit : text)
    {
        // Little-endian: the low byte of each unit goes first.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

cLocalization LoadTable(const std::string& bytes)
{
    cTempFolder folder;
    folder.Write("language.lang", bytes);
    cLocalization table;
    // Load runs while the temporary folder still exists, so the returned table holds what was read
    // from the file.
    table.Load(folder.path + "\\language.lang");
    return table;
}
} // namespace

TEST(Localization, FirstTabSeparatesAndFirstEntryWins)
{
    // Lines end in CRLF or a bare LF, and the last line has no line end at all; the line without a
    // tab and the second ALT line add nothing.
    cLocalization table = LoadTable(Utf16(u"Fuel\tKraftstoff\r\n"
                                          u"Heading line without a tab\r\n"
                                          u"ALT\tHöhe\tmit Tab\n"
                                          u"ALT\tzweite\r\n"
                                          u"km/h\t\r\n"
                                          u"Welcome\tWillkommen"));
    EXPECT_EQ(std::u16string(table.GetText("Fuel")), u"Kraftstoff");
    EXPECT_EQ(std::u16string(table.GetText("ALT")), u"Höhe\tmit Tab");
    EXPECT_EQ(std::u16string(table.GetText("km/h")), u"km/h"); // an empty text is skipped
    EXPECT_EQ(std::u16string(table.GetText("Welcome")), u"Willkommen");
    EXPECT_EQ(std::u16string(table.GetText("fuel")), u"fuel"); // names are case-sensitive
}

TEST(Localization, MissingNameAddsOneFallbackEntryThatKeepsItsAddress)
{
    cLocalization table;
    const char16_t* first = table.GetText("nothing");
    EXPECT_EQ(std::u16string(first), u"nothing");
    // Counted after the first miss, so the loop below must add exactly one entry for each new
    // name.
    const size_t count = table.EntryCount();
    for (int i = 0; i < 1000; ++i)
    {
        table.GetText("name" + std::to_string(i));
    }
    // The same pointer comes back after 1000 more entries: earlier fallback texts do not move as
    // the table grows.
    EXPECT_EQ(table.GetText("nothing"), first);
    EXPECT_EQ(std::u16string(first), u"nothing");
    EXPECT_EQ(table.EntryCount(), count + 1000);
}

TEST(Localization, FilesWithoutByteOrderMarkAreIgnored)
{
    const std::string cases[] = {
        Utf16(u"Fuel\tKraftstoff\r\n", false),
        "Fuel\tKraftstoff\r\n", // UTF-8
        "\xFE\xFF",             // big-endian mark
        "\xFF",
        "",
    };
    for (const std::string& bytes : cases)
    {
        cLocalization table = LoadTable(bytes);
        EXPECT_EQ(table.EntryCount(), 0u);
        EXPECT_EQ(std::u16string(table.GetText("Fuel")), u"Fuel");
    }
}

TEST(Localization, LongLinesAreReadInPiecesOf1023Units)
{
    // A 1021-unit text fills the first piece with its name and tab; the rest reads as a line of its own.
    const std::u16string longText(1021, u'x');
    cLocalization table =
        LoadTable(Utf16(u"A\t" + longText + u"tail\tend\r\nB\tb\r\n") + "\x41"); // odd last byte
    // 'A', a tab and 1021 x's make exactly 1023 units, so the first piece ends where "tail"
    // begins; the odd trailing byte after the last line does not spoil the B line.
    EXPECT_EQ(std::u16string(table.GetText("A")), longText);
    EXPECT_EQ(std::u16string(table.GetText("tail")), u"end");
    EXPECT_EQ(std::u16string(table.GetText("B")), u"b");
}
