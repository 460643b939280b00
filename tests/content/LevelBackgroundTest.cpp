// The level backgrounds the generator painted: one per level, named by the level file, and with the runways
// where the game's loader puts them.

#include "../../tools/texgen/LevelFiles.h"
#include "content/ConfigEntries.h"
#include "content/OtherRunway.h"
#include "data/LevelConfigResource.h"
#include "math/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

constexpr int kWidth = 1366, kHeight = 768;

struct Pixel
{
    int r = 0, g = 0, b = 0;
};

// A 1366 x 768 uncompressed 32-bit TGA with its origin at the top left, as the generator writes it.
class Background
{
public:
    explicit Background(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in)
        {
            return;
        }
        bytes.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    bool Valid() const
    {
        return bytes.size() == 18u + 4u * kWidth * kHeight && bytes[2] == 2 && Word(12) == kWidth &&
               Word(14) == kHeight && bytes[16] == 32 && (bytes[17] & 0x20) != 0;
    }

    // Black outside the picture.
    Pixel At(float x, float y) const
    {
        if (!(x >= 0 && y >= 0 && x < kWidth && y < kHeight))
        {
            return {};
        }
        const size_t i = 18 + 4 * (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x));
        return {bytes[i + 2], bytes[i + 1], bytes[i]};
    }

private:
    int Word(size_t at) const { return bytes[at] | (bytes[at + 1] << 8); }

    std::vector<uint8_t> bytes;
};

// The runway's grey: dark and hardly coloured. Grass, sand, water and roofs are all far from it.
bool Asphalt(const Pixel& p)
{
    const int low = std::min({p.r, p.g, p.b}), high = std::max({p.r, p.g, p.b});
    return low >= 0x28 && high <= 0x78 && high - low <= 26;
}

struct LoadedLevel
{
    LevelSetup setup;
    std::string background;
};

LoadedLevel Load(int level)
{
    LoadedLevel loaded;
    cLevelConfigResource resource;
    LoadContent(resource, loaded.setup, texgen::LevelFileName(level));
    loaded.background = resource.BackgroundName().value_or("NULL");
    return loaded;
}

cVector2 Lerp(const cVector2& a, const cVector2& b, float t)
{
    return a + (b - a) * t;
}

} // namespace

// Every background is the file the game will load, of screen size, and its picture agrees with the level's
// geometry: asphalt along the middle of each runway (off the centre line, clear of the end markings), and
// no asphalt just beyond both of its long edges, except where another runway crosses. A runway painted
// elsewhere, turned or scaled fails.
TEST(LevelBackgrounds, RunwaysArePaintedWhereTheLevelFilesPutThem)
{
    for (int level = 0; level < texgen::kLevelCount; ++level)
    {
        const LoadedLevel loaded = Load(level);
        SCOPED_TRACE("level " + std::to_string(level) + ", background " + loaded.background);
        ASSERT_NE(loaded.background, "NULL");
        const Background picture(std::string(AEROVINTA_GAME_DIR) + "/textures/" +
                                 texgen::BackgroundFile(loaded.background));
        ASSERT_TRUE(picture.Valid());
        ASSERT_FALSE(loaded.setup.landingZones.empty());
        for (size_t z = 0; z < loaded.setup.landingZones.size(); ++z)
        {
            SCOPED_TRACE("landing zone " + std::to_string(z));
            const auto& p = loaded.setup.landingZones[z].runwayCorners;
            const cVector2 approachLeft = p[0], approachRight = p[3], farLeft = p[1], farRight = p[2];
            for (const float t : {0.4f, 0.45f, 0.5f, 0.55f, 0.6f})
                for (const float across : {0.2f, 0.8f})
                {
                    const cVector2 at =
                        Lerp(Lerp(approachLeft, farLeft, t), Lerp(approachRight, farRight, t), across);
                    if (OnOtherRunway(loaded.setup.landingZones, z, at))
                        continue;
                    const Pixel pixel = picture.At(at.x, at.y);
                    EXPECT_TRUE(Asphalt(pixel)) << "at (" << at.x << ", " << at.y << "): " << pixel.r << " "
                                                << pixel.g << " " << pixel.b;
                }
            const cVector2 left = Lerp(approachLeft, farLeft, 0.45f),
                           right = Lerp(approachRight, farRight, 0.45f);
            const cVector2 outward = (left - right) * (1.0f / (left - right).Length());
            for (const cVector2& beyond : {left + outward * 8.0f, right - outward * 8.0f})
            {
                if (!OnOtherRunway(loaded.setup.landingZones, z, beyond))
                {
                    EXPECT_FALSE(Asphalt(picture.At(beyond.x, beyond.y)))
                        << "beside the runway at (" << beyond.x << ", " << beyond.y << ")";
                }
            }
        }
    }
}

// The generator reads copies of the level files; nothing may leave scrambled twins in the source tree.
TEST(LevelBackgrounds, SourceLevelFilesGetNoScrambledTwins)
{
    for (int level = 0; level < texgen::kLevelCount; ++level)
        EXPECT_FALSE(std::filesystem::exists(std::string(AEROVINTA_SOURCE_DIR) + "/content/" +
                                             texgen::LevelFileName(level) + ".dat"));
}
