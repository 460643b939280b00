/*
 * Tests the TGA and DDS decoders on in-memory files built byte by byte by the ImageFiles.h
 * helpers, and LoadImageFile, which reads a file from disk and picks a decoder for it. Each
 * decoder returns a status code and fills an sImage with width, height and ARGB pixels, top row
 * first. Broken content gives kErrBadImage, while a file that cannot be read gives
 * kErrInvalidData. The fixture writes the byte files into a fresh temporary folder for each test.
 */
#include "platform/ImageLoader.h"

#include "platform/DdsDecoder.h"
#include "platform/ImageFiles.h"
#include "platform/portable/FileSystem.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>

namespace
{
class TempFolder : public ::testing::Test
{
protected:
    std::string Write(const std::string& name, const Bytes& bytes)
    {
        std::string path = folder.File(name);
        // EXPECT rather than ASSERT, so a failed write is reported and the path is still returned
        // to the caller.
        EXPECT_TRUE(plat::WriteWholeFile(path, bytes.data(), bytes.size()));
        return path;
    }
    cTempFolder folder{"aerovinta-images"};
};
} // namespace

TEST(TgaDecoding, EveryStorageVariantGivesTheSamePicture)
{
    // Eight combinations: plain or run-length, 24 or 32 bits, and bottom or top origin; each must
    // decode to the same four pixels.
    for (bool rle : {false, true})
    {
        for (int bits : {24, 32})
        {
            for (bool topOrigin : {false, true})
            {
                const Bytes file = MakeTga(rle, bits, topOrigin);
                plat::sImage image;
                ASSERT_EQ(plat::DecodeTga(file.data(), file.size(), image), plat::kOk);
                ASSERT_EQ(image.width, 2);
                ASSERT_EQ(image.height, 2);
                for (int i = 0; i < 4; ++i)
                {
                    // A 24-bit file stores no alpha, so the decoder must fill it in as opaque;
                    // 0x80FFFFFF then reads back as 0xFFFFFFFF.
                    const uint32_t expected = bits == 24 ? (kPicture[i] | 0xFF000000u) : kPicture[i];
                    EXPECT_EQ(image.argb[i], expected)
                        << "rle " << rle << " bits " << bits << " top " << topOrigin << " pixel " << i;
                }
            }
        }
    }
}

TEST(TgaDecoding, HeaderPromisingMorePixelsThanTheFileHoldsIsRefusedBeforeAllocating)
{
    // Found by fuzzing: 21 bytes declaring a run-length image of 19460 x 19460 made the loader allocate
    // gigabytes and fill them with zeros.
    Bytes huge = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x4C, 0x04, 0x4C, 32, 0x28, 0x81, 0, 0};
    Bytes shortRaw = MakeTga(false, 32, true);
    // Dropping the last byte leaves the raw pixel data one byte short of what the header declares.
    shortRaw.pop_back();
    Bytes headerOnly = MakeTga(true, 24, true);
    // The first 18 bytes are the whole header as MakeTga writes it, so this file holds no pixel
    // data at all.
    headerOnly.resize(18);
    Bytes wide = MakeTga(true, 32, true);
    wide[12] = 0x01;
    wide[13] = 0x40; // 16385 wide: over the largest side even if the file held it
    for (const Bytes* file : {&huge, &shortRaw, &headerOnly, &wide})
    {
        plat::sImage image;
        EXPECT_EQ(plat::DecodeTga(file->data(), file->size(), image), plat::kErrBadImage) << file->size();
        // Each case uses a fresh image, so an empty argb shows that a refused file leaves nothing
        // allocated.
        EXPECT_TRUE(image.argb.empty());
    }
}

TEST(DdsDecoding, BlockCompressedFormats)
{
    // Colour end points red (0xF800) and blue (0x001F); indices 0, 1, 2, 3 on the first four texels.
    const std::initializer_list<uint8_t> fourColour = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0, 0, 0};
    const struct
    {
        const char* name;
        Bytes file;
        uint32_t expected[4];
    } cases[] = {
        {"DXT1 four colours",
         MakeDxt("DXT1", fourColour),
         {0xFFFF0000u, 0xFF0000FFu, 0xFFAA0055u, 0xFF5500AAu}},
        // End points in the other order select three colours and transparent black.
        {"DXT1 three colours",
         MakeDxt("DXT1", {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0, 0, 0}),
         {0xFF0000FFu, 0xFFFF0000u, 0xFF7F007Fu, 0x00000000u}},
        {"DXT3 explicit alpha",
         MakeDxt("DXT3", {0x0F, 0x08, 0, 0, 0, 0, 0, 0, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0, 0, 0}),
         {0xFFFF0000u, 0x000000FFu, 0x88AA0055u, 0x005500AAu}},
        {"DXT5 interpolated alpha",
         MakeDxt("DXT5", {255, 0, 0x88, 0x0E, 0, 0, 0, 0, 0x00, 0xF8, 0x1F, 0x00, 0xE4, 0, 0, 0}),
         {0xFFFF0000u, 0x000000FFu, 0xDAAA0055u, 0x245500AAu}},
    };
    for (const auto& c : cases)
    {
        plat::sImage image;
        ASSERT_EQ(plat::DecodeDds(c.file.data(), c.file.size(), image), plat::kOk) << c.name;
        // One 4 x 4 block always gives 16 texels.
        ASSERT_EQ(image.argb.size(), 16u) << c.name;
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(image.argb[i], c.expected[i]) << c.name << " texel " << i;
        }
        // Only the first four texels have non-zero indices, so texel 15 takes the same colour as
        // texel 0. Alpha is masked off because, in the DXT3 and DXT5 cases, the alpha data for
        // texel 15 differs from texel 0's.
        EXPECT_EQ(image.argb[15] & 0xFFFFFFu, image.argb[0] & 0xFFFFFFu) << c.name; // index 0 elsewhere
    }
}

TEST(DdsDecoding, ImageSmallerThanOneBlockTakesItsCorner)
{
    // Texels 0 and 1 of the first row, 4 and 5 of the second (index 3 on texel 4).
    const Bytes file = MakeDxt("DXT1", {0x00, 0xF8, 0x1F, 0x00, 0x04, 0x03, 0, 0}, 2);
    plat::sImage image;
    ASSERT_EQ(plat::DecodeDds(file.data(), file.size(), image), plat::kOk);
    ASSERT_EQ(image.argb.size(), 4u);
    EXPECT_EQ(image.argb[0], 0xFFFF0000u);
    EXPECT_EQ(image.argb[1], 0xFF0000FFu);
    EXPECT_EQ(image.argb[2], 0xFF5500AAu);
    EXPECT_EQ(image.argb[3], 0xFFFF0000u);
}

// Uncompressed pixels are found through the channel masks. Flag 0x40 marks RGB data, and 0x41 also
// turns on the alpha mask. Without the alpha flag, the X8 case turns out opaque even though its
// alpha byte is zero.
TEST(DdsDecoding, UncompressedFormatsByChannelMasks)
{
    const struct
    {
        const char* name;
        uint32_t flags;
        uint32_t bits;
        std::initializer_list<uint32_t> masks;
        Bytes pixel;
        uint32_t expected;
    } cases[] = {
        {"A8R8G8B8", 0x41, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000u}, {0x56, 0x34, 0x12, 0x80}, 0x80123456u},
        {"X8R8G8B8", 0x40, 32, {0xFF0000, 0xFF00, 0xFF, 0}, {0x56, 0x34, 0x12, 0x00}, 0xFF123456u},
        {"R8G8B8", 0x40, 24, {0xFF0000, 0xFF00, 0xFF, 0}, {0x56, 0x34, 0x12}, 0xFF123456u},
        {"R5G6B5", 0x40, 16, {0xF800, 0x07E0, 0x1F, 0}, {0xE0, 0x07}, 0xFF00FF00u},
        {"A1R5G5B5", 0x41, 16, {0x7C00, 0x03E0, 0x1F, 0x8000}, {0x00, 0x7C}, 0x00FF0000u},
    };
    for (const auto& c : cases)
    {
        // A 1 x 1 image: the pixel's bytes, least significant first, follow directly after the
        // 128-byte header.
        Bytes file = MakeDdsHeader(1, 1, c.flags, 0, c.bits, c.masks);
        file.insert(file.end(), c.pixel.begin(), c.pixel.end());
        plat::sImage image;
        ASSERT_EQ(plat::DecodeDds(file.data(), file.size(), image), plat::kOk) << c.name;
        ASSERT_EQ(image.argb.size(), 1u) << c.name;
        EXPECT_EQ(image.argb[0], c.expected) << c.name;
    }
}

TEST_F(TempFolder, MissingFileIsToldApartFromABadOne)
{
    plat::sImage image;
    // A missing file gives kErrInvalidData whatever its extension, unlike the kErrBadImage of a
    // file that exists but is broken.
    EXPECT_EQ(plat::LoadImageFile(folder.File("absent.dds"), image), plat::kErrInvalidData);
    EXPECT_EQ(plat::LoadImageFile(folder.File("absent.tga"), image), plat::kErrInvalidData);

    // A DXT5 block needs 16 bytes, and this file gives only two.
    Bytes truncated = MakeDxt("DXT5", {255, 0});
    // A DX10 four-character code is expected to be refused, even with a full block after the
    // header.
    const Bytes dx10 = MakeDxt("DX10", {0, 0, 0, 0, 0, 0, 0, 0});
    const Bytes garbage = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_EQ(plat::LoadImageFile(Write("truncated.dds", truncated), image), plat::kErrBadImage);
    EXPECT_EQ(plat::LoadImageFile(Write("dx10.dds", dx10), image), plat::kErrBadImage);
    EXPECT_EQ(plat::LoadImageFile(Write("garbage.dds", garbage), image), plat::kErrBadImage);
    // The text has no valid header for either format, so both decoders refuse it.
    EXPECT_EQ(plat::LoadImageFile(Write("garbage.tga", garbage), image), plat::kErrBadImage);
}

TEST_F(TempFolder, LoadsByExtensionThroughEitherSeparator)
{
    Write("pic.tga", MakeTga(false, 32, true));
    Write("pic.DDS", MakeDxt("DXT1", {0x00, 0xF8, 0x1F, 0x00, 0, 0, 0, 0}));
    plat::sImage image;
    // The backslash separator must work, and the extension must be matched whatever its case; the
    // second file ends in upper-case DDS.
    ASSERT_EQ(plat::LoadImageFile(folder.path + "\\pic.tga", image), plat::kOk);
    // Pixel 3 is the half-transparent white, so the 32-bit alpha survives loading from disk.
    EXPECT_EQ(image.argb[3], kPicture[3]);
    ASSERT_EQ(plat::LoadImageFile(folder.path + "\\pic.DDS", image), plat::kOk);
    // MakeDxt defaults to a side of 4, so the header declares a 4 x 4 image.
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.argb[0], 0xFFFF0000u);
}
