#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The game's drawn texts are UTF-16; file names and the system's messages are UTF-8.

// Bytes that are not UTF-8 become U+FFFD, so any file name can be shown.
std::u16string Utf8ToWide(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string WideToUtf8(std::u16string_view text);

// The format with its placeholders (%s or %d) replaced by the values in order; inserted values are never
// searched for placeholders, and placeholders without a value stay as they are.
std::u16string FillPlaceholders(std::u16string_view format,
                                std::initializer_list<std::u16string_view> values);
