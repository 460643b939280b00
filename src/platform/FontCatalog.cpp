/*
 * Keeps a process-wide list of font files the game registers under its own face names, and answers
 * face lookups from that list before asking the system. RegisterPrivateFont turns the path into an
 * absolute one, checks that the file exists, hands it to the system font machinery and only then
 * records the (face, path) pair, once per pair. ResolveFontFace scans the list case-insensitively
 * and falls back to FindSystemFont for every other name.
 */
#include "platform/FontCatalog.h"

#include "platform/SystemFonts.h"
#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plat
{
namespace
{
struct sPrivateFace
{
    std::string face;
    std::string path;
};

std::vector<sPrivateFace>& PrivateFaces()
{
    // A function-local static is built on first use, so registration works even when called during
    // another file's static initialisation.
    static std::vector<sPrivateFace> faces;
    return faces;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    // The four-iterator std::equal returns false when the lengths differ; the unsigned char cast
    // keeps std::tolower away from negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) {
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}
} // namespace

bool RegisterPrivateFont(const std::string& path, const std::string& face)
{
    std::error_code error;
    const std::string fullPath = std::filesystem::absolute(NormalisePath(path), error).string();
    // Short-circuiting means AddSystemFontFile only sees a path that resolved and exists.
    if (error || !FileExists(fullPath) || !AddSystemFontFile(fullPath))
    {
        return false;
    }
    std::vector<sPrivateFace>& faces = PrivateFaces();
    // The same file under a second face name gets a second entry; only an identical pair is
    // skipped.
    const bool known = std::any_of(faces.begin(), faces.end(),
                                   [&](const sPrivateFace& entry) {
                                       return entry.path == fullPath && EqualsIgnoringCase(entry.face, face);
                                   });
    if (!known)
    {
        faces.push_back({face, fullPath});
    }
    return true;
}

bool ResolveFontFace(const std::string& face, int weight, sFontFile& file)
{
    // The first registered match wins, and the requested weight is not used for private faces.
    for (const sPrivateFace& entry : PrivateFaces())
    {
        if (EqualsIgnoringCase(entry.face, face))
        {
            file.path = entry.path;
            file.index = 0;
            return true;
        }
    }
    return FindSystemFont(face, weight, file);
}
} // namespace plat
