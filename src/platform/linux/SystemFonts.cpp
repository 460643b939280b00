/*
 * Answers font lookups through one fontconfig configuration shared by the whole process.
 * FindSystemFont builds a scalable pattern for the face and weight and lets fontconfig apply its
 * substitutions and defaults. It then copies the path and face index of the best match.
 */
#include "platform/SystemFonts.h"

#include <algorithm>
#include <fontconfig/fontconfig.h>

// Fonts through fontconfig, which also substitutes a similar face for a missing one ("Tahoma" finds a free
// sans-serif face).
namespace plat
{
namespace
{
// Fontconfig is set up on first use and torn down when the process ends.
FcConfig* Config()
{
    struct sLibrary
    {
        // The static's initialiser runs only once, and FcFini is skipped at exit when FcInit
        // failed.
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

int FontconfigWeight(int weight)
{
    // A non-positive weight becomes 400 and a weight above 1000 is capped before mapping to
    // fontconfig's scale: 0 gives regular and 1200 gives the value for 1000.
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
        // A file without an index entry keeps face 0.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path string belongs to the match, so it is copied before the match is destroyed.
        file.path = reinterpret_cast<const char*>(path);
        file.index = index;
    }
    FcPatternDestroy(match);
    return found;
}
} // namespace

bool AddSystemFontFile(const std::string& path)
{
    FcConfig* config = Config();
    return config != nullptr &&
           FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str())) == FcTrue;
}

bool FindSystemFont(const std::string& face, int weight, sFontFile& file)
{
    FcConfig* config = Config();
    return config != nullptr && BestSystemMatch(config, face, weight, file);
}
} // namespace plat
