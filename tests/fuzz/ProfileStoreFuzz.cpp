// Any bytes as gamedata.dat: loading, the operations of the menu and the game, and saving.
#include "FuzzFolder.h"
#include "data/ProfileStore.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = FuzzFolder();
    WriteFuzzFile(folder + "/gamedata.dat", data, size);

    cProfileStore store;
    store.SetSaveFolder(folder);
    store.Load();
    if (store.ProfileCount() != store.Profiles().size() || store.effectsVolumeSetting > 100 ||
        store.musicVolumeSetting > 100 || store.fullScreen > 1)
    {
        std::abort();
    }
    for (const Profile& profile : store.Profiles())
    {
        if (profile.difficulty > 3 || profile.name.back() != '\0')
        {
            std::abort();
        }
    }

    // What was read saves and loads back unchanged.
    const std::vector<uint8_t> saved = store.Serialise();
    cProfileStore again;
    again.Deserialise(saved);
    if (again.Serialise() != saved)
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
    return store.Save() ? 0 : (std::abort(), 0);
}
