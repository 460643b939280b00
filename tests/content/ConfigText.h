#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// A configuration file as the game's reader sees it: comments removed in the reader's three passes, keys
// found by their first occurrence anywhere in the text. Stands in for the real reader until the content
// checks switch to it.
class ConfigText
{
public:
    explicit ConfigText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream raw;
        raw << in.rdbuf();
        text = raw.str();
        opened = static_cast<bool>(in);
        RemoveComments("/*", "*/");
        RemoveComments("//", "\n");
        RemoveComments("#", "\n");
    }

    bool Opened() const { return opened; }
    const std::string& Text() const { return text; }

    // The value token of the first occurrence of key, or nothing when that occurrence is no usable entry.
    std::optional<std::string> Token(const std::string& key) const
    {
        size_t i = text.find(key);
        if (i == std::string::npos)
        {
            return std::nullopt;
        }
        i = SkipBlanks(i + key.size());
        if (i >= text.size() || text[i] != '=')
        {
            return std::nullopt;
        }
        const size_t start = SkipBlanks(i + 1);
        const size_t end = text.find_first_of(" \t\r\n", start);
        std::string token = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (token.empty())
        {
            return std::nullopt;
        }
        return token;
    }

    // Whole-token numbers only: the reader's atoi/atof would silently cut "12.5" to 12 or "3x" to 3.
    std::optional<double> Float(const std::string& key) const
    {
        const auto token = Token(key);
        if (!token)
        {
            return std::nullopt;
        }
        char* end = nullptr;
        const double value = std::strtod(token->c_str(), &end);
        return *end == '\0' ? std::optional<double>(value) : std::nullopt;
    }

    std::optional<long> Int(const std::string& key) const
    {
        const auto token = Token(key);
        if (!token)
        {
            return std::nullopt;
        }
        char* end = nullptr;
        const long value = std::strtol(token->c_str(), &end, 10);
        return *end == '\0' ? std::optional<long>(value) : std::nullopt;
    }

    // Number of '=' in the comment-free text: one per entry when nothing unknown or stray is left.
    size_t EntryCount() const
    {
        size_t count = 0;
        for (const char c : text)
        {
            count += c == '=' ? 1 : 0;
        }
        return count;
    }

private:
    size_t SkipBlanks(size_t i) const
    {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        {
            ++i;
        }
        return i;
    }

    void RemoveComments(const std::string& open, const std::string& close)
    {
        for (size_t start = text.find(open); start != std::string::npos; start = text.find(open))
        {
            const size_t end = text.find(close, start);
            text = text.substr(0, start) + (end == std::string::npos ? "" : text.substr(end + close.size()));
        }
    }

    std::string text;
    bool opened = false;
};

inline std::string ContentPath(const std::string& name)
{
    return std::string(AEROVINTA_SOURCE_DIR) + "/content/" + name;
}
