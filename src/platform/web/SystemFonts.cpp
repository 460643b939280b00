#include "platform/SystemFonts.h"

// The browser has no fonts to offer a program: the page ships a sans-serif face in two weights, which stands
// in for every face the game asks for by name.
namespace plat
{
namespace
{
constexpr int kBoldWeight = 600;
} // namespace

bool AddSystemFontFile(const std::string& path)
{
    // The font catalogue remembers private faces itself; the file only has to be there.
    return !path.empty();
}

bool FindSystemFont(const std::string& /*face*/, int weight, sFontFile& file)
{
    file.path = weight >= kBoldWeight ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
    file.index = 0;
    return true;
}
} // namespace plat
