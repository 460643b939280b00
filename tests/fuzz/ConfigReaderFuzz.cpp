// Any bytes as a configuration file: the reader, its scrambled twin and both configuration resources.
#include "FuzzFolder.h"
#include "data/ConfigReader.h"
#include "data/GameConfigResource.h"
#include "data/LevelConfigResource.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = FuzzFolder() + "/fuzz.ini";
    std::filesystem::remove(name + ".dat");
    WriteFuzzFile(name, data, size);

    cConfigReader plain;
    plain.Load(name);
    if (!plain.Text())
    {
        std::abort();
    }
    // A key taken from the input itself, so that look-ups also find what is there.
    const std::string key(plain.Text()->substr(0, std::min<size_t>(plain.Text()->find('='), 12)));
    for (const std::string& k : {key, std::string("a"), std::string("levelBackground")})
    {
        plain.GetInt(k);
        plain.GetFloat(k);
        if (plain.GetString(k).size() > cConfigReader::kMaxTokenLength)
        {
            std::abort();
        }
    }

    // The twin holds the text; reading it passes the text through the comment passes once more. An input that
    // is already scrambled writes no twin and reads the same again.
    cConfigReader twin;
    twin.Load(name);
    if (size >= 7 && std::memcmp(data, "VLT_INI", 7) == 0)
    {
        if (twin.OpenedName() != name || twin.Text() != plain.Text())
        {
            std::abort();
        }
        return 0;
    }
    std::string expected = cConfigReader::RemoveComments(*plain.Text(), "/*", "*/");
    expected = cConfigReader::RemoveComments(expected, "//", "\n");
    expected = cConfigReader::RemoveComments(expected, "#", "\n");
    if (twin.OpenedName() != name + ".dat" || twin.Text() != expected)
    {
        std::abort();
    }

    std::srand(1);
    LevelSetup level;
    cLevelConfigResource levelResource;
    levelResource.SetTarget(&level);
    levelResource.SetFileName(name);
    levelResource.Load();
    GameTuning tuning;
    cGameConfigResource gameResource;
    gameResource.SetTarget(&tuning);
    gameResource.SetFileName(name);
    gameResource.Load();
    return 0;
}
