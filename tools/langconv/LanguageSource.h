#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The language table's source text: UTF-8, one "name<TAB>text" entry per line, blank lines and lines
// starting with '#' are notes. The game reads the table as UTF-16 LE with a byte order mark, one entry per
// CR LF line. Everything the game's loader would drop silently (a line without a tab, an empty text, a
// line too long to read in one piece) is an error here, so that a typo fails the build instead of showing
// a reference name in the game.
namespace langconv
{
struct Entry
{
    std::string name;
    std::u16string text;
};

struct ParseResult
{
    std::vector<Entry> entries;
    std::vector<std::string> errors; // "line N: what is wrong"
};

// The game's loader reads lines of at most 1023 UTF-16 units including the line end, and keeps
// reference names of at most 511 units.
constexpr size_t kMaxLineUnits = 1023;
constexpr size_t kMaxNameUnits = 511;

// Appends the UTF-16 form of the UTF-8 text to `out`; false on any invalid sequence (bad lead or
// continuation byte, overlong form, surrogate code point, value above U+10FFFF, truncated sequence).
inline bool AppendUtf16(std::string_view utf8, std::u16string& out)
{
    size_t i = 0;
    while (i < utf8.size())
    {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        size_t length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80)
        {
            length = 1, code = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            length = 2, code = lead & 0x1F, minimum = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3, code = lead & 0x0F, minimum = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4, code = lead & 0x07, minimum = 0x10000;
        }
        else
        {
            return false;
        }
        if (i + length > utf8.size())
        {
            return false;
        }
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<uint8_t>(utf8[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            return false;
        }
        if (code >= 0x10000)
        {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return true;
}

// Checks one entry line (without its line end); appends the entry or returns what is wrong.
inline std::string ParseEntry(std::string_view line, std::vector<Entry>& entries)
{
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
    {
        return "no tab between reference name and text";
    }
    Entry entry;
    entry.name = std::string(line.substr(0, tab));
    if (entry.name.empty())
    {
        return "empty reference name";
    }
    for (const char c : entry.name)
    {
        if (static_cast<uint8_t>(c) >= 0x80)
        {
            return "reference name is not plain ASCII";
        }
    }
    if (entry.name.size() > kMaxNameUnits)
    {
        return "reference name longer than 511 characters";
    }
    if (!AppendUtf16(line.substr(tab + 1), entry.text))
    {
        return "invalid UTF-8";
    }
    if (entry.text.empty())
    {
        return "empty text (the game would ignore the entry)";
    }
    if (entry.name.size() + 1 + entry.text.size() + 2 > kMaxLineUnits)
    {
        return "entry longer than the game reads in one line (1023 UTF-16 units with the line end)";
    }
    for (const Entry& earlier : entries)
    {
        if (earlier.name == entry.name)
        {
            return "reference name \"" + entry.name + "\" defined twice (only the first would be used)";
        }
    }
    entries.push_back(std::move(entry));
    return {};
}

inline ParseResult ParseLanguageSource(std::string_view source)
{
    ParseResult result;
    if (source.substr(0, 3) == "\xEF\xBB\xBF")
    {
        source.remove_prefix(3); // a UTF-8 byte order mark left by an editor
    }
    size_t lineNumber = 0;
    while (!source.empty())
    {
        ++lineNumber;
        const size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
        {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#')
        {
            continue;
        }
        const std::string error = ParseEntry(line, result.entries);
        if (!error.empty())
        {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
        }
    }
    return result;
}

// The bytes of data/language.lang: FF FE, then "name<TAB>text<CR><LF>" per entry in UTF-16 LE.
inline std::string EncodeLanguageTable(const std::vector<Entry>& entries)
{
    std::string bytes = "\xFF\xFE";
    const auto put = [&bytes](char16_t unit)
    {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    };
    for (const Entry& entry : entries)
    {
        for (const char c : entry.name)
        {
            put(static_cast<char16_t>(c));
        }
        put(u'\t');
        for (const char16_t unit : entry.text)
        {
            put(unit);
        }
        put(u'\r');
        put(u'\n');
    }
    return bytes;
}
} // namespace langconv
