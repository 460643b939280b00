#include "platform/SystemFonts.h"

#include "platform/portable/FileSystem.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <cwctype>
#include <vector>
#include <windows.h>

// Fonts on Windows: the installed faces are listed in the registry (name → file, relative to the font
// folder); a face that is missing falls back to a common one found by its file name in the Windows font
// folder.
namespace plat
{
namespace
{
constexpr int kBoldWeight = 600;
constexpr const wchar_t* kFontsKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

struct sInstalledFont
{
    std::wstring name; // "Tahoma Bold": the family and the style, without " (TrueType)"
    std::wstring file;
    int index = 0; // face inside a collection file
};

// Faces that every Windows has, in the order the game prefers them, by their regular and bold files.
struct sFallbackFace
{
    const wchar_t* name;
    const wchar_t* regularFile;
    const wchar_t* boldFile;
};
constexpr sFallbackFace kFallbackFaces[] = {
    {L"Tahoma", L"tahoma.ttf", L"tahomabd.ttf"},
    {L"Segoe UI", L"segoeui.ttf", L"segoeuib.ttf"},
    {L"Arial", L"arial.ttf", L"arialbd.ttf"},
};

std::wstring FontFolder()
{
    const UINT length = GetWindowsDirectoryW(nullptr, 0);
    std::wstring folder(length, L'\0');
    folder.resize(GetWindowsDirectoryW(folder.data(), length));
    return folder + L"\\Fonts";
}

bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// One registry value: "Cambria & Cambria Math (TrueType)" = "cambria.ttc" names two faces of one file.
void AddRegistryEntry(const std::wstring& value, const std::wstring& file, std::vector<sInstalledFont>& fonts)
{
    std::wstring names = value.substr(0, value.rfind(L" ("));
    int index = 0;
    for (size_t start = 0; start <= names.size(); ++index)
    {
        const size_t end = std::min(names.find(L" & ", start), names.size());
        fonts.push_back({names.substr(start, end - start), file, index});
        start = end + 3;
    }
}

void ReadRegistryFonts(HKEY root, std::vector<sInstalledFont>& fonts)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, kFontsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
    {
        return;
    }
    DWORD count = 0;
    DWORD longestName = 0;
    DWORD largestData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                         &largestData, nullptr, nullptr) == ERROR_SUCCESS)
    {
        std::vector<wchar_t> name(longestName + 1);
        std::vector<wchar_t> data(largestData / sizeof(wchar_t) + 1);
        for (DWORD i = 0; i < count; ++i)
        {
            DWORD nameLength = static_cast<DWORD>(name.size());
            DWORD dataSize = static_cast<DWORD>((data.size() - 1) * sizeof(wchar_t));
            DWORD type = 0;
            if (RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type,
                              reinterpret_cast<BYTE*>(data.data()), &dataSize) == ERROR_SUCCESS &&
                type == REG_SZ)
            {
                data[dataSize / sizeof(wchar_t)] = L'\0';
                AddRegistryEntry(std::wstring(name.data(), nameLength), data.data(), fonts);
            }
        }
    }
    RegCloseKey(key);
}

// The installed fonts: the machine's, then the user's own (which the registry names by their full path).
const std::vector<sInstalledFont>& InstalledFonts()
{
    static const std::vector<sInstalledFont> fonts = []
    {
        std::vector<sInstalledFont> all;
        ReadRegistryFonts(HKEY_LOCAL_MACHINE, all);
        ReadRegistryFonts(HKEY_CURRENT_USER, all);
        return all;
    }();
    return fonts;
}

// A file name of the registry is relative to the font folder unless it is a full path.
std::string FontPath(const std::wstring& file)
{
    const bool full = file.size() > 2 && (file[1] == L':' || (file[0] == L'\\' && file[1] == L'\\'));
    return Utf8FromWide(full ? file : FontFolder() + L"\\" + file);
}

bool FindInstalled(const std::wstring& name, sFontFile& file)
{
    for (const sInstalledFont& font : InstalledFonts())
    {
        if (EqualsIgnoringCase(font.name, name) && FileExists(FontPath(font.file)))
        {
            file.path = FontPath(font.file);
            file.index = font.index;
            return true;
        }
    }
    return false;
}

// The face by name, its bold style when one is asked for and installed (otherwise the regular one, which the
// renderer thickens).
bool FindFace(const std::wstring& face, int weight, sFontFile& file)
{
    return (weight >= kBoldWeight && FindInstalled(face + L" Bold", file)) || FindInstalled(face, file);
}

bool FindFallbackFile(int weight, sFontFile& file)
{
    for (const sFallbackFace& fallback : kFallbackFaces)
    {
        for (const wchar_t* name :
             {weight >= kBoldWeight ? fallback.boldFile : fallback.regularFile, fallback.regularFile})
        {
            const std::string path = FontPath(name);
            if (FileExists(path))
            {
                file.path = path;
                file.index = 0;
                return true;
            }
        }
    }
    return false;
}
} // namespace

bool AddSystemFontFile(const std::string&)
{
    // The game reads its private files itself; Windows needs to know nothing of them.
    return true;
}

bool FindSystemFont(const std::string& face, int weight, sFontFile& file)
{
    if (FindFace(WideFromUtf8(face), weight, file))
    {
        return true;
    }
    for (const sFallbackFace& fallback : kFallbackFaces)
    {
        if (FindFace(fallback.name, weight, file))
        {
            return true;
        }
    }
    return FindFallbackFile(weight, file);
}
} // namespace plat
