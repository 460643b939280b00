#pragma once

#include <string>

// Windows speaks UTF-16 ("wide" text); the game's own strings are UTF-8.
namespace plat
{
std::string Utf8FromWide(const std::wstring& wide);
std::wstring WideFromUtf8(const std::string& utf8);
} // namespace plat
