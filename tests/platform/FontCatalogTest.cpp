/*
 * Tests font lookup by family name and weight. System faces must resolve to files that exist, with
 * a different file for each weight. A private font file registered under a chosen name must then
 * be found under that name, and registering it twice must also succeed.
 */
#include "platform/FontCatalog.h"

#include "platform/portable/FileSystem.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(FontCatalog, SystemFacesResolveByNameAndWeight)
{
    plat::sFontFile regular;
    plat::sFontFile bold;
    ASSERT_TRUE(plat::ResolveFontFace("Tahoma", 400, regular));
    // Weights 400 and 700 must give different files, so the lookup chooses a face by weight and
    // does not just take the family's first file.
    ASSERT_TRUE(plat::ResolveFontFace("Tahoma", 700, bold));
    EXPECT_TRUE(plat::FileExists(regular.path));
    EXPECT_TRUE(plat::FileExists(bold.path));
    EXPECT_NE(regular.path, bold.path);
}

TEST(FontCatalog, PrivateFileAnswersToTheNameItWasRegisteredUnder)
{
    plat::sFontFile system;
    ASSERT_TRUE(plat::ResolveFontFace("DejaVu Sans Mono", 400, system));
    const cTempFolder folder("aerovinta-fonts");
    const std::filesystem::path copy = folder.File("accid.ttf");
    // Overwriting lets a copy left in the folder from an earlier run stay out of the way.
    std::filesystem::copy_file(system.path, copy, std::filesystem::copy_options::overwrite_existing);

    EXPECT_FALSE(plat::RegisterPrivateFont(folder.File("missing.ttf"), "Nowhere Face"));
    ASSERT_TRUE(plat::RegisterPrivateFont(copy.string(), "Accidental Presidency"));
    ASSERT_TRUE(plat::RegisterPrivateFont(copy.string(), "Accidental Presidency")); // again: harmless

    plat::sFontFile resolved;
    // The name is given in lower case and at weight 300, yet the registered file is expected, so
    // the lookup ignores case and still finds the face at a weight it was not registered with.
    ASSERT_TRUE(plat::ResolveFontFace("accidental presidency", 300, resolved));
    // Both paths are made canonical so that different spellings of the same file compare equal.
    EXPECT_EQ(std::filesystem::canonical(resolved.path), std::filesystem::canonical(copy));
}
