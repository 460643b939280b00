/*
 * Converts text between UTF-8 and UTF-16, and fills placeholders in UTF-16 formats. Utf8ToWide
 * decodes one code point at a time with DecodeUtf8 and splits those above U+FFFF into surrogate
 * pairs. WideToUtf8 joins valid pairs back together and encodes each code point in one to four
 * bytes. FillPlaceholders walks the format once, taking the values in order.
 */
#include "data/WideText.h"

namespace
{
constexpr char32_t kReplacement = 0xFFFD;

// The code point of one UTF-8 sequence starting at `at`, which moves past it; invalid bytes are replaced one
// at a time.
char32_t DecodeUtf8(std::string_view text, size_t& at)
{
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The lead byte is consumed first, so an invalid lead or a stray continuation byte gives one
    // U+FFFD and decoding resumes at the very next byte.
    const unsigned char lead = byte(at++);
    if (lead < 0x80)
    {
        return lead;
    }
    size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 1;
        value = lead & 0x1Fu;
        least = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 2;
        value = lead & 0x0Fu;
        least = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 3;
        value = lead & 0x07u;
        least = 0x10000;
    }
    else
    {
        return kReplacement;
    }
    // A truncated sequence consumes only its lead, and the bytes after it are decoded on their
    // own.
    if (text.size() - at < length)
    {
        return kReplacement;
    }
    for (size_t i = 0; i < length; ++i)
    {
        // A non-continuation byte is not consumed here, so it starts the next decode.
        if ((byte(at + i) & 0xC0) != 0x80)
        {
            return kReplacement;
        }
        value = value << 6 | (byte(at + i) & 0x3Fu);
    }
    at += length;
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // Overlong forms fail the least test: C0 80 decodes to 0, which is below 0x80, and those two
    // bytes give a single U+FFFD.
    return value < least || value > 0x10FFFF || surrogate ? kReplacement : value;
}
} // namespace

std::u16string Utf8ToWide(std::string_view text)
{
    std::u16string wide;
    size_t at = 0;
    while (at < text.size())
    {
        const char32_t c = DecodeUtf8(text, at);
        if (c >= 0x10000)
        {
            // For U+1F600, 0xF600 >> 10 is 0x3D and 0xF600 & 0x3FF is 0x200, which gives D83D
            // DE00.
            wide.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            wide.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        }
        else
        {
            wide.push_back(static_cast<char16_t>(c));
        }
    }
    return wide;
}

std::string WideToUtf8(std::u16string_view text)
{
    std::string narrow;
    for (size_t i = 0; i < text.size(); ++i)
    {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF)
        {
            // ++i consumes the low half, so the loop does not see it again.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
        {
            c = kReplacement;
        }
        if (c < 0x80)
        {
            narrow.push_back(static_cast<char>(c));
            continue;
        }
        const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        const unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
        // For U+20AC the length is 3: the lead is E0 | 2 = E2, and the loop below adds 82 and AC
        // from the 6-bit groups.
        narrow.push_back(static_cast<char>(leads[length] | (c >> (6 * (length - 1)))));
        for (int k = length - 2; k >= 0; --k)
        {
            narrow.push_back(static_cast<char>(0x80 | ((c >> (6 * k)) & 0x3F)));
        }
    }
    return narrow;
}

std::u16string FillPlaceholders(std::u16string_view format, std::initializer_list<std::u16string_view> values)
{
    std::u16string text;
    auto value = values.begin();
    size_t at = 0;
    while (at < format.size())
    {
        // Only %s and %d count, and both insert the next value as given; any other % is copied as
        // is.
        const bool placeholder = format[at] == u'%' && at + 1 < format.size() &&
                                 (format[at + 1] == u's' || format[at + 1] == u'd') && value != values.end();
        if (placeholder)
        {
            text += *value++;
            at += 2;
        }
        else
        {
            text.push_back(format[at++]);
        }
    }
    return text;
}
