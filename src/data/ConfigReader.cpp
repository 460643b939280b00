#include "data/ConfigReader.h"

#include "data/DataFileWatch.h"
#include "data/SafeFileWrite.h"
#include "platform/portable/FileSystem.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
constexpr char kMagic[] = "VLT_INI";
constexpr size_t kMagicLength = sizeof kMagic - 1;
// The 14 key characters and their terminating zero, which leaves every 15th body byte unchanged.
constexpr char kKey[] = "RYTRGXA_DNKBVI";
constexpr size_t kKeyLength = sizeof kKey;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool EndsToken(char c, bool stopAtCr)
{
    return c == ' ' || c == '\t' || c == '\n' || (stopAtCr && c == '\r');
}
} // namespace

void cConfigReader::Scramble(uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        bytes[i] ^= static_cast<uint8_t>(kKey[i % kKeyLength]);
    }
}

std::string cConfigReader::RemoveComments(std::string text, std::string_view open, std::string_view close)
{
    // Everything before the removed comment is free of `open`, except that the join may form a new marker
    // straddling it; searching again from just before the join therefore equals searching from the start.
    size_t from = 0;
    for (size_t start = text.find(open, from); start != std::string::npos; start = text.find(open, from))
    {
        // The closing marker is searched from the opening one itself, so "/*/" is a whole comment.
        const size_t closing = text.find(close, start);
        if (closing == std::string::npos)
        {
            text.erase(start);
            break;
        }
        text.erase(start, closing + close.size() - start);
        from = start >= open.size() - 1 ? start - (open.size() - 1) : 0;
    }
    return text;
}

void cConfigReader::Load(const std::string& name)
{
    std::vector<uint8_t> bytes;
    openedName = name + ".dat";
    if (!plat::ReadWholeFile(openedName, bytes))
    {
        openedName = name;
        if (!plat::ReadWholeFile(openedName, bytes))
        {
            NoteDataFileRead(name, std::nullopt);
            return;
        }
    }

    const bool scrambled =
        bytes.size() >= kMagicLength && std::memcmp(bytes.data(), kMagic, kMagicLength) == 0;
    if (scrambled)
    {
        bytes.erase(bytes.begin(), bytes.begin() + kMagicLength);
        Scramble(bytes.data(), bytes.size());
    }

    // The text ends at its first zero byte: the padding of a scrambled body, or a stray zero in a plain file.
    std::string plain(bytes.begin(), bytes.end());
    plain.resize(std::strlen(plain.c_str()));
    plain = RemoveComments(std::move(plain), "/*", "*/");
    plain = RemoveComments(std::move(plain), "//", "\n");
    plain = RemoveComments(std::move(plain), "#", "\n");
    text = std::move(plain);
    // What the game uses is the text without comments, whichever of the twins it came from.
    NoteDataFileRead(name, *text);

    if (!scrambled)
    {
        WriteScrambledTwin(name, bytes.size());
    }
}

void cConfigReader::WriteScrambledTwin(const std::string& name, size_t bytesRead) const
{
    // The body is the text, its zero and zero padding up to the plain file's length plus one.
    std::vector<uint8_t> file(kMagic, kMagic + kMagicLength);
    file.resize(kMagicLength + bytesRead + 1, 0);
    std::memcpy(file.data() + kMagicLength, text->data(), text->size());
    Scramble(file.data() + kMagicLength, bytesRead + 1);
    // A twin that cannot be written is simply not written; the next run reads the plain file again.
    WriteFileReplacing(name + ".dat", file);
}

std::optional<std::string> cConfigReader::FindToken(std::string_view key, TokenEnd end) const
{
    if (!text || key.empty())
    {
        return std::nullopt;
    }
    const std::string& t = *text;
    // Only the first occurrence of the key counts, even when it stands inside a longer key.
    size_t at = t.find(key);
    if (at == std::string::npos)
    {
        return std::nullopt;
    }
    at += key.size();
    while (at < t.size() && IsBlank(t[at]))
    {
        ++at;
    }
    if (at >= t.size() || t[at] != '=')
    {
        return std::nullopt;
    }
    ++at;
    while (at < t.size() && IsBlank(t[at]))
    {
        ++at;
    }
    size_t length = 0;
    while (at + length < t.size() && !EndsToken(t[at + length], end == TokenEnd::String))
    {
        ++length;
    }
    if (length == 0)
    {
        return std::nullopt;
    }
    return t.substr(at, std::min(length, kMaxTokenLength));
}

int32_t cConfigReader::GetInt(std::string_view key) const
{
    const auto token = FindToken(key, TokenEnd::Numeric);
    if (!token)
    {
        return 0;
    }
    // atoi without its undefined overflow: out-of-range values saturate.
    const long long value = std::strtoll(token->c_str(), nullptr, 10);
    constexpr long long lowest = std::numeric_limits<int32_t>::min();
    constexpr long long highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(std::max(value, lowest), highest));
}

float cConfigReader::GetFloat(std::string_view key) const
{
    const auto token = FindToken(key, TokenEnd::Numeric);
    if (!token)
    {
        return 1.0f;
    }
    const double value = std::strtod(token->c_str(), nullptr);
    // Narrowing a double beyond the float range is undefined; such values become infinities.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
    {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

std::string cConfigReader::GetString(std::string_view key) const
{
    return FindToken(key, TokenEnd::String).value_or("NULL");
}
