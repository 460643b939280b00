#pragma once

// Content files read the way the game reads them, plus checks stricter than the game's reader: every entry a
// whole number of its type, no entry the loader does not know, no key hidden inside a longer one.

#include "data/ConfigReader.h"
#include "data/ConfigResource.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

// A copy of content/<name> in a fresh temporary folder: the reader leaves a scrambled twin beside the file it
// reads and prefers a twin it finds, so neither the sources nor the game folder may be read directly.
class ContentCopy
{
public:
    explicit ContentCopy(const std::string& name) : file(folder.File(name))
    {
        std::filesystem::copy_file(std::string(AEROVINTA_SOURCE_DIR) + "/content/" + name, file);
    }

    const std::string& Path() const { return file; }

private:
    cTempFolder folder{"aerovinta-content"};
    std::string file;
};

// content/<name> loaded by a game resource into target.
template <typename Target>
void LoadContent(IConfigResource<Target>& resource, Target& target, const std::string& name)
{
    const ContentCopy copy(name);
    resource.SetTarget(&target);
    resource.SetFileName(copy.Path());
    resource.Load();
}

inline void LoadContent(cConfigReader& reader, const std::string& name)
{
    const ContentCopy copy(name);
    reader.Load(copy.Path());
}

// The value of key when its whole token is a finite number (an integer when asked): the reader's own look-ups
// would silently cut "12.5" to 12 or "3x" to 3, and give a default for a missing entry.
inline std::optional<double> WholeNumber(const cConfigReader& reader, const std::string& key, bool integer)
{
    const std::string token = reader.GetString(key);
    char* end = nullptr;
    const double value = integer ? static_cast<double>(std::strtol(token.c_str(), &end, 10))
                                 : std::strtod(token.c_str(), &end);
    if (end == token.c_str() || *end != '\0' || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

// One key of a file; for a number the loader keeps, the value it stored.
struct ConfigEntry
{
    enum class Kind
    {
        Text,
        Integer,
        Number,
    };
    std::string key;
    Kind kind = Kind::Text;
    std::optional<double> loaded;
};

// A key whose type is that of the field the loader stored it in.
template <typename T> ConfigEntry Kept(std::string key, T loaded)
{
    return {std::move(key), std::is_integral_v<T> ? ConfigEntry::Kind::Integer : ConfigEntry::Kind::Number,
            static_cast<double>(loaded)};
}

inline ConfigEntry Unkept(std::string key, ConfigEntry::Kind kind)
{
    return {std::move(key), kind, std::nullopt};
}

// Every number entry is a whole number of its type and the value the loader stored; the file holds exactly
// these entries (a misspelt key or a comment leaking into the text adds an '='); and no key stands after a
// longer key that contains it, where the reader's first-occurrence search would take the longer key's value.
inline void ExpectEntries(const cConfigReader& reader, const std::vector<ConfigEntry>& entries)
{
    ASSERT_TRUE(reader.Text().has_value()) << reader.OpenedName();
    const std::string& text = *reader.Text();
    for (const ConfigEntry& entry : entries)
    {
        if (entry.kind == ConfigEntry::Kind::Text)
        {
            continue;
        }
        const auto value = WholeNumber(reader, entry.key, entry.kind == ConfigEntry::Kind::Integer);
        EXPECT_TRUE(value.has_value())
            << entry.key << " is not "
            << (entry.kind == ConfigEntry::Kind::Integer ? "an integer" : "a number") << " entry";
        if (value && entry.loaded)
        {
            EXPECT_NEAR(*entry.loaded, *value, 1e-4 * std::max(1.0, std::fabs(*value)))
                << entry.key << " loads as another value";
        }
    }
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '=')), entries.size())
        << "unknown or stray entries";
    for (const ConfigEntry& shorter : entries)
    {
        for (const ConfigEntry& longer : entries)
        {
            if (&shorter != &longer && longer.key.find(shorter.key) != std::string::npos)
            {
                EXPECT_LT(text.find(shorter.key), text.find(longer.key))
                    << shorter.key << " must stand before " << longer.key;
            }
        }
    }
}
