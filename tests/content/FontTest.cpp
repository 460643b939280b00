#include <fstream>
#include <gtest/gtest.h>
#include <string>

TEST(DisplayFont, IsInTheGameFolderAsAnOpenTypeFile)
{
    std::ifstream in(std::string(AEROVINTA_GAME_DIR) + "/data/accid.ttf", std::ios::binary);
    ASSERT_TRUE(in) << "data/accid.ttf missing";
    std::string tag(4, '\0');
    in.read(tag.data(), 4);
    // TrueType outlines start with 00 01 00 00, PostScript outlines with "OTTO"; FreeType reads both.
    EXPECT_TRUE(tag == std::string("\0\1\0\0", 4) || tag == "OTTO");
}
