#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads one `key = value` file: prefers the scrambled twin `<name>.dat`, strips comments, keeps the text and
// answers typed look-ups. A reader is made for one load.
class cConfigReader
{
public:
    // Longest value token; longer tokens are cut to this length.
    static constexpr size_t kMaxTokenLength = 255;

    // Opens `<name>.dat`, else `name`; after reading a plain file, writes its scrambled twin `<name>.dat`.
    void Load(const std::string& name);

    // 0 when the entry is unusable; otherwise the leading decimal integer of the value (atoi).
    int32_t GetInt(std::string_view key) const;
    // 1.0 when the entry is unusable; otherwise the leading floating-point number of the value (atof).
    float GetFloat(std::string_view key) const;
    // "NULL" when the entry is unusable; otherwise the value token.
    std::string GetString(std::string_view key) const;

    // The comment-free text, absent when no file could be opened.
    const std::optional<std::string>& Text() const { return text; }
    // The file finally opened, or the last one tried.
    const std::string& OpenedName() const { return openedName; }

    // XORs the bytes of a scrambled body (from its first byte on) with the 15-byte key; it also unscrambles.
    static void Scramble(uint8_t* bytes, size_t count);
    // Removes every `open`...`close` comment, one removal at a time from the first opening marker.
    static std::string RemoveComments(std::string text, std::string_view open, std::string_view close);

private:
    enum class TokenEnd
    {
        Numeric, // space, tab or LF
        String,  // also CR
    };

    std::optional<std::string> FindToken(std::string_view key, TokenEnd end) const;
    void WriteScrambledTwin(const std::string& name, size_t bytesRead) const;

    std::optional<std::string> text;
    std::string openedName;
};
