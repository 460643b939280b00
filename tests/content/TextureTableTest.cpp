// The texture table and the textures the generator wrote into the game folder.

#include "gfx/TextureTable.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using atlas::cTexRect;
using atlas::cTextureEntry;
using atlas::kTextures;

// Each rectangle is checked against the width and height of the texture it is listed under, and
// failures are reported by the rectangle's use name. The far edge is exclusive, so a 64-wide
// rectangle at x 960 in a 1024-wide texture ends exactly on the border and passes.
TEST(TextureTable, EveryRectangleLiesInsideItsTexture)
{
    for (const cTextureEntry& texture : kTextures)
        for (const cTexRect& r : texture.rects)
        {
            EXPECT_GE(r.x, 0) << r.use;
            EXPECT_GE(r.y, 0) << r.use;
            EXPECT_GT(r.w, 0) << r.use;
            EXPECT_GT(r.h, 0) << r.use;
            EXPECT_LE(r.x + r.w, texture.width) << r.use << " in " << texture.file;
            EXPECT_LE(r.y + r.h, texture.height) << r.use << " in " << texture.file;
        }
}

TEST(TextureTable, NamesAreUniqueAndRectanglesNameTheirTexture)
{
    std::set<std::string> files, uses;
    for (const cTextureEntry& texture : kTextures)
    {
        EXPECT_TRUE(files.insert(texture.file).second) << "duplicate texture " << texture.file;
        // The stem is the file name up to its last dot, so "hud.tga" gives "hud"; a name without a
        // dot keeps its whole text as the stem.
        const std::string stem = std::string(texture.file).substr(0, std::string(texture.file).rfind('.'));
        for (const cTexRect& r : texture.rects)
        {
            EXPECT_TRUE(uses.insert(r.use).second) << "duplicate rectangle " << r.use;
            // rfind starting at position 0 can only match at the very start, so it returns 0
            // exactly when the use name begins with the stem and a dot, and npos otherwise.
            EXPECT_EQ(std::string(r.use).rfind(stem + ".", 0), 0u)
                << r.use << " listed under " << texture.file;
        }
    }
}

// The lookup must match the whole file name: neither the bare stem nor a longer name with an extra
// suffix may find the entry.
TEST(TextureTable, LookupFindsExactNamesOnly)
{
    ASSERT_NE(atlas::FindTexture("hud.tga"), nullptr);
    EXPECT_EQ(atlas::FindTexture("hud.tga")->width, 1024);
    EXPECT_EQ(atlas::FindTexture("hud"), nullptr);
    EXPECT_EQ(atlas::FindTexture("hud.tgax"), nullptr);
}

// The airplane's light frames lie exactly on the 4 x 4 grid of 64 x 64 frames the animation walks through.
TEST(TextureTable, PlaneLightFramesFollowTheAnimationGrid)
{
    const cTextureEntry* texture = atlas::FindTexture("planeLight.tga");
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->rects.size(), 16u);
    for (int frame = 0; frame < 16; ++frame)
    {
        // Frames are laid out row by row, four per row: frame 6 is at x 128 and y 64.
        EXPECT_EQ(texture->rects[frame].x, (frame % 4) * 64);
        EXPECT_EQ(texture->rects[frame].y, (frame / 4) * 64);
    }
}

namespace
{

// read stays false when the file cannot be opened or holds fewer than 18 bytes; every other field
// then stays 0.
struct cTgaHeader
{
    bool read = false;
    int imageType = 0, width = 0, height = 0, bits = 0, descriptor = 0;
    std::uintmax_t fileSize = 0;
};

cTgaHeader ReadHeader(const std::string& path)
{
    cTgaHeader h;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return h;
    // The stream was opened at its end, so tellg gives the file size before the stream is rewound
    // to read the header.
    h.fileSize = static_cast<std::uintmax_t>(in.tellg());
    in.seekg(0);
    unsigned char b[18] = {};
    if (!in.read(reinterpret_cast<char*>(b), sizeof b))
        return h;
    h.read = true;
    h.imageType = b[2];
    // Width and height are little-endian 16-bit fields at bytes 12 and 14.
    h.width = b[12] | (b[13] << 8);
    h.height = b[14] | (b[15] << 8);
    h.bits = b[16];
    h.descriptor = b[17];
    return h;
}

} // namespace

TEST(GeneratedTextures, EveryTableEntryIsAnUncompressed32BitTgaOfItsSize)
{
    for (const cTextureEntry& texture : kTextures)
    {
        const std::string path = std::string(AEROVINTA_GAME_DIR) + "/textures/" + texture.file;
        const cTgaHeader h = ReadHeader(path);
        ASSERT_TRUE(h.read) << path;
        EXPECT_EQ(h.imageType, 2) << texture.file;
        EXPECT_EQ(h.bits, 32) << texture.file;
        EXPECT_EQ(h.descriptor, 0x28) << texture.file << ": 8 alpha bits, top-left origin";
        EXPECT_EQ(h.width, texture.width) << texture.file;
        EXPECT_EQ(h.height, texture.height) << texture.file;
        // There is no image ID, colour map or footer: an 18-byte header plus 4 bytes per pixel, so
        // a 1024 x 1024 texture is 4194322 bytes.
        EXPECT_EQ(h.fileSize, 18u + 4u * texture.width * texture.height) << texture.file;
    }
}

namespace
{
// The alpha of every pixel of a generated texture, row by row from the top.
std::vector<int> ReadAlpha(const cTextureEntry& texture)
{
    // The 18-byte header is skipped; pixels are stored as blue, green, red, alpha, so alpha is
    // every fourth byte from offset 3, and the result is indexed by y times width plus x.
    std::ifstream in(std::string(AEROVINTA_GAME_DIR) + "/textures/" + texture.file, std::ios::binary);
    in.seekg(18);
    std::vector<char> bgra(static_cast<size_t>(4 * texture.width * texture.height));
    in.read(bgra.data(), static_cast<std::streamsize>(bgra.size()));
    std::vector<int> alpha;
    for (size_t i = 3; i < bgra.size(); i += 4)
    {
        alpha.push_back(static_cast<unsigned char>(bgra[i]));
    }
    return alpha;
}

// An alpha above this counts as visible; a value of 32 or lower counts as clear.
constexpr int kVisible = 32;
} // namespace

// A call sign is drawn on its plate 27 pixels above the airplane's centre, its letters no lower than 21
// above it. The lights turn with the airplane, so they must stay inside that radius; the markers do not turn,
// so they must stay off the plate.
TEST(GeneratedTextures, LightsAndMarkersLeaveTheCallSignClear)
{
    const cTextureEntry* lights = atlas::FindTexture("planeLight.tga");
    ASSERT_NE(lights, nullptr);
    const std::vector<int> lightAlpha = ReadAlpha(*lights);
    for (const cTexRect& frame : lights->rects)
    {
        for (int y = 0; y < frame.h; ++y)
        {
            for (int x = 0; x < frame.w; ++x)
            {
                // Offsets are taken from the frame's centre to each pixel's centre: in a 64-pixel
                // frame, pixel 0 lies at -31.5.
                const double dx = x + 0.5 - frame.w / 2.0;
                const double dy = y + 0.5 - frame.h / 2.0;
                // Frame pixels are found in the whole texture, row by row: row frame.y + y, column
                // frame.x + x.
                const int a = lightAlpha[static_cast<size_t>((frame.y + y) * lights->width + frame.x + x)];
                ASSERT_FALSE(a > kVisible && dx * dx + dy * dy > 21.0 * 21.0)
                    << frame.use << " lit at " << dx << ", " << dy;
            }
        }
    }
    const cTexRect& plate = atlas::numberBck::callSignPanel;
    for (const char* file : {"over.tga", "selection.tga"})
    {
        const cTextureEntry* marker = atlas::FindTexture(file);
        ASSERT_NE(marker, nullptr);
        const std::vector<int> alpha = ReadAlpha(*marker);
        const int centreX = marker->width / 2;
        const int centreY = marker->height / 2;
        // The test window is the plate's size, centred 27 rows above the marker's centre; with a
        // 128-high marker and a 20-high plate, rows 27 to 46 are checked.
        for (int y = centreY - 27 - plate.h / 2; y < centreY - 27 + plate.h / 2; ++y)
        {
            for (int x = centreX - plate.w / 2; x < centreX + plate.w / 2; ++x)
            {
                ASSERT_LE(alpha[static_cast<size_t>(y * marker->width + x)], kVisible)
                    << file << " over the call sign at " << x - centreX << ", " << y - centreY;
            }
        }
    }
}
