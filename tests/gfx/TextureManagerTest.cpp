/*
 * Checks the texture manager against real image files written on the fly. Each test runs in a new
 * temporary folder holding an empty textures subfolder, and WriteTga and WriteDds put
 * single-colour images there before a cTextureManager is made. The tests pin down three things:
 * the built-in error texture at entry 0, a lookup that tries the DDS before the TGA of the same
 * name, and a cache that keeps a failed load until a reload or a removal. Relative paths such as
 * textures/both.dds resolve only because SetUp moves the working folder.
 */
#include "gfx/TextureManager.h"

#include "GfxTestSupport.h"
#include "platform/portable/FileSystem.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace
{
// Appends the low 8 bits and then the next 8, so values are stored little-endian; bits above 16
// are dropped.
void PutU16(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& b, uint32_t v)
{
    // Low half first, which keeps the little-endian order across all four bytes.
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

// An uncompressed 32-bit TGA of one colour.
void WriteTga(const std::string& path, int width, int height, uint32_t argb)
{
    // Twelve header bytes come first, then the 16-bit width and height and the two single bytes
    // pushed below, so pixels start at byte 18; a 2 x 2 image is 18 + 4 * 4 = 34 bytes.
    std::vector<uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    PutU16(b, static_cast<uint32_t>(width));
    PutU16(b, static_cast<uint32_t>(height));
    b.push_back(32);
    b.push_back(0x28);
    for (int i = 0; i < width * height; ++i)
    {
        PutU32(b, argb);
    }
    // ASSERT_TRUE returns from this helper only; the calling test goes on running.
    ASSERT_TRUE(plat::WriteWholeFile(path, b.data(), b.size()));
}

// An uncompressed 32-bit DDS of one colour; `corrupt` cuts the pixel data short.
void WriteDds(const std::string& path, int width, int height, uint32_t argb, bool corrupt = false)
{
    // Height is written before width. The two resizes pad with zeros to byte 76 and to byte 128,
    // which puts the eight format values at bytes 76 to 107 and the pixels at byte 128.
    std::vector<uint8_t> b = {'D', 'D', 'S', ' '};
    PutU32(b, 124);
    PutU32(b, 0x1007);
    PutU32(b, static_cast<uint32_t>(height));
    PutU32(b, static_cast<uint32_t>(width));
    b.resize(76, 0);
    for (uint32_t v : {32u, 0x41u, 0u, 32u, 0xFF0000u, 0xFF00u, 0xFFu, 0xFF000000u})
    {
        PutU32(b, v);
    }
    b.resize(128, 0);
    // With corrupt set only one pixel is written, so a 4 x 4 file ends 60 bytes short of the 64
    // bytes of pixels that a whole one holds.
    for (int i = 0; i < (corrupt ? 1 : width * height); ++i)
    {
        PutU32(b, argb);
    }
    ASSERT_TRUE(plat::WriteWholeFile(path, b.data(), b.size()));
}

// Runs each test in a fresh folder with an empty textures folder.
class TextureManagerTest : public GfxTest
{
protected:
    void SetUp() override
    {
        // The previous folder is saved first so TearDown can return to it, and the textures folder
        // is made before moving in.
        previous = std::filesystem::current_path();
        std::filesystem::create_directories(folder.File("textures"));
        std::filesystem::current_path(folder.path);
    }
    // Going back keeps later tests in the same process from running inside the temporary folder.
    void TearDown() override { std::filesystem::current_path(previous); }
    std::filesystem::path previous;
    cTempFolder folder{"aerovinta-textures"};
};
} // namespace

TEST_F(TextureManagerTest, ErrorTextureIsEntryZeroWithDiagonalStripes)
{
    cTextureManager manager;
    // A new manager already holds one entry, the error texture.
    ASSERT_EQ(manager.GetCount(), 1);
    plat::cTexture* error = manager.GetTexture("errorTexture", false);
    ASSERT_NE(error, nullptr);
    ASSERT_EQ(error->Width(), 128);
    ASSERT_EQ(error->Height(), 128);
    const std::vector<uint32_t>& pixels = error->Pixels();
    const uint32_t orange = 0xFFFF8000u;
    const uint32_t black = 0xFF000000u;
    // Pixel numbers run on across rows, so row 1 starts 128 mod 26 = 24 pixels into the pattern.
    const struct
    {
        int index;
        uint32_t colour;
    } cases[] = {{0, orange},  {13, orange},  {14, black},
                 {25, black},  {26, orange},  {128, black},
                 {129, black}, {130, orange}, {16383, 16383 % 26 <= 13 ? orange : black}};
    // The stripes repeat every 26 pixels: 14 orange (0 to 13), then 12 black (14 to 25). So 130 is
    // at position 0 of the pattern, and 16383 % 26 = 3 makes the last pixel orange.
    for (const auto& c : cases)
    {
        EXPECT_EQ(pixels[c.index], c.colour) << c.index;
    }
    EXPECT_EQ(manager.GetCount(), 1); // asking for it by name finds entry 0
    // Removing the error texture by name leaves it in place; the same pointer comes back.
    manager.RemoveTexture("errorTexture");
    EXPECT_EQ(manager.GetTexture("errorTexture", false), error);
}

TEST_F(TextureManagerTest, DdsFirstAndTgaOnlyWhenTheDdsIsMissing)
{
    // The two "both" files differ in width, so the width tells which file was read. "broken" pairs
    // a short DDS with a valid TGA.
    WriteDds("textures/both.dds", 4, 4, 0xFF00FF00u);
    WriteTga("textures/both.tga", 2, 2, 0xFFFF0000u);
    WriteTga("textures/tgaOnly.tga", 2, 2, 0xFFFF0000u);
    WriteTga("textures/noExtension.tga", 8, 2, 0xFFFF0000u);
    WriteDds("textures/broken.dds", 4, 4, 0xFF00FF00u, true);
    WriteTga("textures/broken.tga", 2, 2, 0xFFFF0000u);

    cTextureManager manager;
    plat::cTexture* error = manager.GetTexture("errorTexture", false);
    const struct
    {
        const char* name;
        int width; // 0: the error texture
    } cases[] = {
        {"both.tga", 4}, {"tgaOnly.tga", 2}, {"noExtension", 8}, {"broken.tga", 0}, {"absent.tga", 0}};
    // both.tga gives the 4-wide DDS, and noExtension finds noExtension.tga. broken.tga gives the
    // error texture even though its TGA is valid, so a DDS that exists but fails to load does not
    // fall back to the TGA.
    for (const auto& c : cases)
    {
        plat::cTexture* texture = manager.GetTexture(c.name, false);
        ASSERT_NE(texture, nullptr) << c.name;
        if (c.width == 0)
        {
            EXPECT_EQ(texture, error) << c.name;
        }
        else
        {
            EXPECT_EQ(texture->Width(), c.width) << c.name;
        }
    }
}

TEST_F(TextureManagerTest, FailureIsCachedUntilReloadWhichKeepsThePosition)
{
    cTextureManager manager;
    plat::cTexture* error = manager.GetTexture("errorTexture", false);
    // The failed name still takes an entry, which points at the error texture. Another name is
    // added after it, so the reload below is checked at a position other than the last.
    EXPECT_EQ(manager.GetTexture("late.tga", false), error);
    manager.GetTexture("other.tga", false);
    const int count = manager.GetCount();

    WriteTga("textures/late.tga", 4, 2, 0xFFFFFFFFu);
    EXPECT_EQ(manager.GetTexture("late.tga", false), error); // cached, the disk is not read again

    // Passing true forces a fresh read. The entry is replaced where it stands, so the count does
    // not change.
    plat::cTexture* reloaded = manager.GetTexture("late.tga", true);
    ASSERT_NE(reloaded, error);
    EXPECT_EQ(reloaded->Width(), 4);
    EXPECT_EQ(manager.GetCount(), count);
    EXPECT_EQ(manager.GetTexture("late.tga", false), reloaded);

    // Removing forgets the name; the next request loads it again as a new last entry.
    manager.RemoveTexture("late.tga");
    EXPECT_EQ(manager.GetCount(), count - 1);
    // Removing a name that is no longer held changes nothing.
    manager.RemoveTexture("late.tga");
    EXPECT_EQ(manager.GetCount(), count - 1);
    EXPECT_EQ(manager.GetTexture("late.tga", false)->Width(), 4);
    EXPECT_EQ(manager.GetCount(), count);
}
