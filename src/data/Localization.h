#pragma once

#include <deque>
#include <string>

// The table of drawn texts: reference names (8-bit) to UTF-16 texts, loaded from data\language.lang.
class cLocalization
{
public:
    // Longest line read at once, in UTF-16 units including its line end; the rest of a longer line is read
    // as a line of its own.
    static constexpr size_t kMaxLineUnits = 1023;

    // Appends the entries of a UTF-16 LE file with byte order mark; other files are ignored.
    void Load(const std::string& fileName);

    // The text of the first entry named refName. A missing name gets an entry whose text is the name itself.
    // The text stays valid, at the same address, until the table is destroyed.
    const char16_t* GetText(const std::string& refName);

    size_t EntryCount() const { return entries.size(); }

private:
    struct Entry
    {
        std::string refName;
        std::u16string text;
    };

    void AddLine(std::u16string_view line);

    // A deque never moves its elements when it grows, so returned texts keep their address.
    std::deque<Entry> entries;
};

// The game's text table, created at start-up.
extern cLocalization* g_localization;
