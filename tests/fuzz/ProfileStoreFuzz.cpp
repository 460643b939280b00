// Any bytes as gamedata.dat: loading, the operations of the menu and the game, and saving. A file that is not
// loaded whole is moved aside untouched, never overwritten.
#include "FuzzFolder.h"
#include "data/ProfileStore.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
std::vector<uint8_t> ReadFuzzFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder of its own for every input: files moved aside must not pile up.
    const std::string folder = FuzzFolder() + "/save";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    WriteFuzzFile(folder + "/gamedata.dat", data, size);

    cProfileStore store;
    store.SetSaveFolder(folder);
    store.Load();
    if (store.ProfileCount() != store.Profiles().size() || store.ProfileCount() > kMaxProfileCount ||
        store.effectsVolumeSetting > 100 || store.musicVolumeSetting > 100 || store.fullScreen > 1)
    {
        std::abort();
    }
    const std::vector<sSaveNotice> notices = store.TakeNotices();
    std::string kept;
    if (!notices.empty())
    {
        kept = folder + "/" + notices[0].keptAs;
        if (notices.size() != 1 || notices[0].keptAs.empty() ||
            ReadFuzzFile(kept) != std::vector<uint8_t>(data, data + size) ||
            std::filesystem::exists(folder + "/gamedata.dat"))
        {
            std::abort();
        }
    }
    for (const Profile& profile : store.Profiles())
    {
        if (profile.difficulty > 3 || profile.name.back() != '\0')
        {
            std::abort();
        }
    }

    // What was read saves and loads back whole and unchanged.
    const std::vector<uint8_t> saved = store.Serialise();
    cProfileStore again;
    if (again.Deserialise(saved) != eSaveFileCondition::Intact || again.Serialise() != saved)
    {
        std::abort();
    }

    // The operations of the menu and the game on whatever was loaded; the last input byte picks a level.
    const uint8_t pick = size > 0 ? data[size - 1] : 0;
    store.SelectProfile(pick % 8);
    store.CompleteLevel(pick % 20, static_cast<int64_t>(pick) * 1000 - 100000, pick & 1);
    store.AddHallOfFameEntry("fuzz name longer than eleven", pick % 17, pick);
    store.DeleteCurrentProfile();
    store.CreateProfile("new");
    if (!store.Save() || (!kept.empty() && ReadFuzzFile(kept) != std::vector<uint8_t>(data, data + size)))
    {
        std::abort();
    }
    return 0;
}
