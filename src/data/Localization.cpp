#include "data/Localization.h"

#include "data/DataFileWatch.h"
#include "platform/portable/FileSystem.h"

#include <cstdint>
#include <vector>

cLocalization* g_localization = nullptr;

void cLocalization::Load(const std::string& fileName)
{
    std::vector<uint8_t> bytes;
    if (!plat::ReadWholeFile(fileName, bytes))
    {
        NoteDataFileRead(fileName, std::nullopt);
        return;
    }
    NoteDataFileRead(fileName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE)
    {
        return;
    }
    // Whole 16-bit units after the byte order mark; a stray last byte is no unit.
    std::u16string units((bytes.size() - 2) / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i)
    {
        units[i] = static_cast<char16_t>(bytes[2 + 2 * i] | bytes[3 + 2 * i] << 8);
    }

    size_t at = 0;
    while (at < units.size())
    {
        // A line is read up to and including its LF, but never more than kMaxLineUnits units at once.
        size_t length = 0;
        while (length < kMaxLineUnits && at + length < units.size() && units[at + length++] != u'\n')
        {
        }
        AddLine(std::u16string_view(units).substr(at, length));
        at += length;
    }
}

void cLocalization::AddLine(std::u16string_view line)
{
    // Lines are C strings to their readers: a zero unit ends them too.
    line = line.substr(0, line.find(u'\0'));
    line = line.substr(0, line.find(u'\r'));
    line = line.substr(0, line.find(u'\n'));
    const size_t tab = line.find(u'\t');
    if (tab == std::u16string_view::npos || tab + 1 == line.size())
    {
        return;
    }
    Entry entry;
    // Reference names are ASCII: one byte per unit.
    for (const char16_t unit : line.substr(0, tab))
    {
        entry.refName.push_back(static_cast<char>(unit));
    }
    entry.text = line.substr(tab + 1);
    entries.push_back(std::move(entry));
}

const char16_t* cLocalization::GetText(const std::string& refName)
{
    for (const Entry& entry : entries)
    {
        if (entry.refName == refName)
        {
            return entry.text.c_str();
        }
    }
    Entry fallback{refName, {}};
    for (const char c : refName)
    {
        fallback.text.push_back(static_cast<unsigned char>(c));
    }
    return entries.emplace_back(std::move(fallback)).text.c_str();
}
