#include "platform/FontCatalog.h"

#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fontconfig/fontconfig.h>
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
    static std::vector<sPrivateFace> faces;
    return faces;
}

// Fontconfig is set up on first use and torn down when the process ends.
FcConfig* Config()
{
    struct sLibrary
    {
        bool initialised = FcInit() == FcTrue;
        ~sLibrary()
        {
            if (initialised)
            {
                FcFini();
            }
        }
    };
    static const sLibrary library;
    return library.initialised ? FcConfigGetCurrent() : nullptr;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) {
                          return std::tolower(static_cast<unsigned char>(x)) ==
                                 std::tolower(static_cast<unsigned char>(y));
                      });
}

int FontconfigWeight(int weight)
{
    return FcWeightFromOpenType(weight > 0 ? std::min(weight, 1000) : 400);
}

bool BestSystemMatch(FcConfig* config, const std::string& face, int weight, sFontFile& file)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(weight));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr)
    {
        return false;
    }
    FcChar8* path = nullptr;
    int index = 0;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
    if (found)
    {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        file.path = reinterpret_cast<const char*>(path);
        file.index = index;
    }
    FcPatternDestroy(match);
    return found;
}
} // namespace

bool RegisterPrivateFont(const std::string& path, const std::string& face)
{
    FcConfig* config = Config();
    std::error_code error;
    const std::string fullPath = std::filesystem::absolute(NormalisePath(path), error).string();
    if (config == nullptr || error || !FileExists(fullPath) ||
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(fullPath.c_str())) != FcTrue)
    {
        return false;
    }
    std::vector<sPrivateFace>& faces = PrivateFaces();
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
    for (const sPrivateFace& entry : PrivateFaces())
    {
        if (EqualsIgnoringCase(entry.face, face))
        {
            file.path = entry.path;
            file.index = 0;
            return true;
        }
    }
    FcConfig* config = Config();
    return config != nullptr && BestSystemMatch(config, face, weight, file);
}
} // namespace plat
