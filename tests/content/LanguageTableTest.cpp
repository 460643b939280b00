/*
 * Checks the language table from two sides. The built data/language.lang in the game folder is
 * decoded the way the loader reads it. It must hold every reference name the game asks for, with
 * placeholders only in the formatted texts. The langconv converter must encode a UTF-8 source into
 * the expected UTF-16 bytes. It must also reject each kind of bad line with exactly one error that
 * names its line.
 */
#include "../../tools/langconv/LanguageSource.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Reads the whole file as bytes; a missing file gives an empty string, which the caller's size
// assertion then catches.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The built table read back the way the game's loader reads it: BOM, UTF-16 LE lines, first tab splits.
std::map<std::string, std::u16string> ReadTable(const std::string& bytes, size_t& longestLine)
{
    std::map<std::string, std::u16string> table;
    longestLine = 0;
    std::u16string line;
    // Starts past the two-byte mark and pairs bytes low first; an odd trailing byte is ignored,
    // and a last line without a newline is never stored.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
    {
        const char16_t unit =
            static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
        line.push_back(unit);
        if (unit != u'\n')
        {
            continue;
        }
        // The length is taken before the cut, so it counts CR and LF; for example, Fuel, a tab,
        // Kraftstoff and CR LF make 17 units.
        longestLine = std::max(longestLine, line.size());
        line = line.substr(0, line.find(u'\r'));
        const size_t tab = line.find(u'\t');
        // Only lines with a tab and a non-empty text after it become entries; emplace keeps the
        // first of a repeated name.
        if (tab != std::u16string::npos && tab + 1 < line.size())
        {
            // Each unit of the name is converted to a char, which leaves ASCII names unchanged.
            table.emplace(std::string(line.begin(), line.begin() + static_cast<long>(tab)),
                          line.substr(tab + 1));
        }
        line.clear();
    }
    return table;
}

// The texts the game formats, with the number of values each gets; no other text has a placeholder.
std::map<std::string, size_t> FormattedTexts()
{
    // Each number is how many '%' the text must hold; every other text must hold none.
    return {{"Welcome to %s Airport!", 1},
            {"You have to land %d airplanes.", 1},
            {"saveFolderNotCreated", 2},
            {"saveSetAside", 1},
            {"savePartlyKept", 1},
            {"saveNotSetAside", 1},
            {"saveFailed", 1},
            {"levelCannotBeFlown", 1},
            {"levelCountOutOfRange", 1}};
}

// Every reference name the game asks the table for.
std::vector<std::string> ReferenceNames()
{
    std::vector<std::string> names = {"Welcome",
                                      "(create a new profile)",
                                      "demoEndLine0",
                                      "demoEndLine1",
                                      "demoEndLine2",
                                      "demoEndLine3",
                                      "demoEndLineLink",
                                      "Are you sure you want to delete that profile?",
                                      "Are you sure you want to exit?",
                                      "Welcome to %s Airport!",
                                      "You have to land %d airplanes.",
                                      "ALT",
                                      "km/h",
                                      "knots",
                                      "Fuel",
                                      "Antalya",
                                      "Bali",
                                      "New York",
                                      "Tokyo",
                                      "Barcelona",
                                      "Bergamo",
                                      "Berlin",
                                      "Frankfurt",
                                      "Hamburg",
                                      "Copenhagen",
                                      "London",
                                      "Paris",
                                      "Roma",
                                      "Stockholm",
                                      "Moscow",
                                      "Amsterdam"};
    // Adds creditsLine0 through creditsLine13, fourteen names.
    for (int n = 0; n <= 13; ++n)
    {
        names.push_back("creditsLine" + std::to_string(n));
    }
    for (const auto& [name, placeholders] : FormattedTexts())
    {
        names.push_back(name);
    }
    for (const char* name : {"saveFailureDiskFull", "saveFailureReadOnly", "saveFailureNoPermission",
                             "saveFailureFolderInTheWay", "saveFailureNoFolder", "levelUnreadable",
                             "levelNothingToLand", "levelNoLandingZone", "levelNoEnterZone"})
    {
        names.push_back(name);
    }
    return names;
}

size_t Count(const std::u16string& text, const std::u16string& what)
{
    size_t count = 0;
    // Searching again from i + 1 counts overlapping matches, so %% counts as two '%'.
    for (size_t i = text.find(what); i != std::u16string::npos; i = text.find(what, i + 1))
    {
        ++count;
    }
    return count;
}
} // namespace

TEST(LanguageTable, BuiltTableHoldsEveryTextTheGameAsksFor)
{
    const std::string bytes = ReadFile(std::string(AEROVINTA_GAME_DIR) + "/data/language.lang");
    ASSERT_GE(bytes.size(), 2u);
    // The table must start with the mark that ReadTable skips.
    ASSERT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    size_t longestLine = 0;
    const auto table = ReadTable(bytes, longestLine);
    // kMaxLineUnits bounds a whole line, including its CR LF.
    EXPECT_LE(longestLine, langconv::kMaxLineUnits);
    for (const std::string& name : ReferenceNames())
    {
        EXPECT_EQ(table.count(name), 1u) << "missing text for \"" << name << "\"";
    }
    // Without a real address the link stays undefined, so the game does not try to open it.
    EXPECT_EQ(table.count("downloadLink"), 0u);
    // The texts the game formats keep exactly their placeholders; no other text has one.
    const std::map<std::string, size_t> formatted = FormattedTexts();
    for (const auto& [name, text] : table)
    {
        const auto found = formatted.find(name);
        // For every entry, a formatted text keeps exactly its value count of '%', and every other
        // text has zero.
        EXPECT_EQ(Count(text, u"%"), found != formatted.end() ? found->second : 0) << name;
    }
    // Beyond the count, each formatted text also keeps its kind of placeholder.
    EXPECT_EQ(Count(table.at("Welcome to %s Airport!"), u"%s"), 1u);
    EXPECT_EQ(Count(table.at("You have to land %d airplanes."), u"%d"), 1u);
}

TEST(LanguageTable, ConverterEncodesUtf16WithBomTabsAndCrLf)
{
    // The source has a leading mark, a comment line and a blank line, none of which become
    // entries; lines ending in LF and lines ending in CRLF both come out with CRLF.
    const auto result = langconv::ParseLanguageSource(
        "\xEF\xBB\xBF# note\r\n\nFuel\tKraftstoff\r\nGo\tZ\xC3\xBCrich \xF0\x9F\x9B\xAB\ta\n");
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    // The expected output is the mark, then each character as a 16-bit unit with the low byte
    // first. The four-byte UTF-8 sequence becomes a surrogate pair, and the second tab stays
    // inside the text because only the first tab splits.
    const std::string expected =
        std::string("\xFF\xFE", 2) + std::string("F\0u\0e\0l\0\t\0", 10) +
        std::string("K\0r\0a\0f\0t\0s\0t\0o\0f\0f\0\r\0\n\0", 24) +
        std::string("G\0o\0\t\0Z\0\xFC\0r\0i\0c\0h\0 \0\x3D\xD8\xEB\xDE\t\0a\0\r\0\n\0", 32);
    EXPECT_EQ(langconv::EncodeLanguageTable(result.entries), expected);
}

TEST(LanguageTable, ConverterRejectsLinesTheGameWouldDropOrMisread)
{
    const struct
    {
        const char* source;
        const char* error;
    } cases[] = {
        {"no tab here\n", "no tab"},
        {"\tText\n", "empty reference name"},
        {"Name\t\n", "empty text"},
        {"N\xC3\xA4me\tText\n", "not plain ASCII"},
        {"Name\tbad \xC3\n", "invalid UTF-8"},             // truncated sequence
        {"Name\tbad \xC0\xAF\n", "invalid UTF-8"},         // overlong '/'
        {"Name\tbad \xED\xA0\x80\n", "invalid UTF-8"},     // surrogate
        {"Name\tbad \xF4\x90\x80\x80\n", "invalid UTF-8"}, // above U+10FFFF
        {"Name\tbad \x80\n", "invalid UTF-8"},             // stray continuation byte
        {"A\tone\nA\ttwo\n", "defined twice"},
    };
    // Each broken source must give exactly one error that contains the expected phrase and starts
    // with the word line.
    for (const auto& c : cases)
    {
        const auto result = langconv::ParseLanguageSource(c.source);
        ASSERT_EQ(result.errors.size(), 1u) << c.source;
        EXPECT_NE(result.errors.front().find(c.error), std::string::npos) << result.errors.front();
        EXPECT_EQ(result.errors.front().rfind("line ", 0), 0u) << "errors name their line";
    }
    // A text of 1,020 characters, which makes 1,027 units with the name, the tab and CR LF, must
    // be refused with exactly one error.
    const auto tooLong = langconv::ParseLanguageSource("Name\t" + std::string(1020, 'x') + "\n");
    EXPECT_EQ(tooLong.errors.size(), 1u);
}
